// The files page's write handlers: repository, then the reload of the module's records.
// The tables are not synchronised, so no sync request follows.
import { useMemo } from "react";
import { useShell } from "../../shell/ShellContext";
import * as repository from "../repository";
import { RELOAD_FILES } from "../constants";

export interface FilesActions {
  saveDevice: (device: repository.FileDeviceInput) => Promise<string>;
  deleteDevice: (id: string) => Promise<void>;
  saveFolder: (folder: repository.FileFolderInput) => Promise<string>;
  deleteFolder: (id: string) => Promise<void>;
  saveBackup: (backup: repository.FileBackupInput) => Promise<string>;
  deleteBackup: (id: string) => Promise<void>;
  markFolderModified: (id: string) => Promise<void>;
  markBackupUpdated: (id: string) => Promise<void>;
}

export function useFilesActions(): FilesActions {
  const { runWrite, reload: runLoader } = useShell();
  return useMemo(() => {
    // The shell's loader: a failed reload shows its message and keeps the previous records.
    const reload = () => runLoader(RELOAD_FILES);
    // Failures reach the banner and are passed on, so the dialog shows its own text too.
    const write =
      <A, T>(run: (arg: A) => Promise<T>, failureMessage: string) =>
      async (arg: A): Promise<T> =>
        (await runWrite({ write: () => run(arg), after: reload, failureMessage, rethrow: true })) as T;
    return {
      saveDevice: write(repository.saveFileDevice, "Non sono riuscito a salvare il dispositivo."),
      deleteDevice: write(repository.deleteFileDevice, "Non sono riuscito a eliminare il dispositivo."),
      saveFolder: write(repository.saveFileFolder, "Non sono riuscito a salvare la cartella."),
      deleteFolder: write(repository.deleteFileFolder, "Non sono riuscito a eliminare la cartella."),
      saveBackup: write(repository.saveFileBackup, "Non sono riuscito a salvare il backup."),
      deleteBackup: write(repository.deleteFileBackup, "Non sono riuscito a eliminare il backup."),
      markFolderModified: write(repository.markFolderModified, "Non sono riuscito a segnare la cartella come modificata."),
      markBackupUpdated: write(repository.markBackupUpdated, "Non sono riuscito ad aggiornare il backup."),
    };
  }, [runWrite, runLoader]);
}
