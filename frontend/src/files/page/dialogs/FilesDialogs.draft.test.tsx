// @vitest-environment jsdom
import type { ReactNode } from "react";
import { describeDraftForm, dialogUnderTest, fieldValue, labelledFields, typeText, type DraftForm, type FieldName } from "../../../testing/draftTable";
import { click } from "../../../testing/render";
import type { FileBackupInput, FileDeviceInput, FileFolderInput } from "../../repository";
import type { FileBackup, FileDevice, FileFolder } from "../../types";
import { BackupDialog } from "./BackupDialog";
import { DeviceDialog } from "./DeviceDialog";
import { FolderDialog } from "./FolderDialog";

const STAMP = "2026-01-01T00:00:00.000Z";
const DEVICES: FileDevice[] = [
  { id: "mac", name: "Portatile", type: "Mac", color: "#8fa6ff", notes: "", createdAt: STAMP, updatedAt: STAMP },
  { id: "nas", name: "NAS Casa", type: "NAS", color: "#4fd1c5", notes: "In soffitta", createdAt: STAMP, updatedAt: STAMP },
];
const FOLDER: FileFolder = {
  id: "f1",
  parentId: null,
  name: "Lavoro",
  primaryDeviceId: "mac",
  path: "",
  lastModifiedAt: null,
  notes: "Progetti",
  tags: ["ufficio"],
  createdAt: STAMP,
  updatedAt: STAMP,
};
const BACKUP: FileBackup = {
  id: "b1",
  folderId: "f1",
  destinationDeviceId: "nas",
  backupType: "Completo",
  method: "Manuale",
  path: "/Volumes/NAS/Lavoro",
  lastBackupAt: null,
  notes: "Ogni venerdì",
  status: "needs_update",
  createdAt: STAMP,
  updatedAt: STAMP,
};

/**
 * A files dialog over one record: `labels` name its two fields, `keys` the record's fields
 * they show; a save lands what it sent into the record.
 */
function filesRow<R extends { id: string }, S extends object>(
  name: string,
  texts: Record<FieldName, readonly [string, string, string]>,
  initial: R,
  labels: Record<FieldName, string>,
  keys: Record<FieldName, keyof R & keyof S>,
  dialog: (record: R, save: (sent: S) => Promise<string>, close: () => void) => ReactNode,
) {
  return {
    name,
    texts,
    closing: "asks" as const,
    create: (): DraftForm => {
      const { stored, saves, ...view } = dialogUnderTest<R, S>(initial, (record, save, close) => dialog(record, (sent) => save(sent).then(() => record.id), close));
      const root = () => document.querySelector(".fx-dialog")!;
      const field = (which: FieldName) => labelledFields(root(), labels[which])[0] ?? null;
      return {
        ...view,
        type: (which, text) => typeText(field(which), text),
        shown: (which) => fieldValue(field(which)),
        outside: (which, text) => stored.update((record) => ({ ...record, [keys[which]]: text })),
        save: () => click(root().querySelector("button[type=submit]")),
        finishSaves: () => saves.finish((sent) => stored.land((record) => ({ ...record, [keys.a]: sent[keys.a], [keys.b]: sent[keys.b] }))),
        written: (which) => {
          const value = saves.last()?.[keys[which]];
          return value === undefined ? undefined : String(value);
        },
        close: () => click(root().querySelector(".modal-close")),
      };
    },
  };
}

describeDraftForm(
  filesRow<FileDevice, FileDeviceInput>("the device dialog (name and notes)", { a: ["NAS di casa", "NAS di casa, piano terra", "NAS ufficio"], b: ["", "", "Dischi nuovi"] }, DEVICES[1], { a: "Nome", b: "Note" }, { a: "name", b: "notes" }, (device, save, close) => (
    <DeviceDialog device={device} onSave={save} onDelete={() => {}} onClose={close} />
  )),
);

describeDraftForm(
  filesRow<FileFolder, FileFolderInput>("the folder dialog (name and notes)", { a: ["Lavoro 2026", "Lavoro 2026 e archivio", "Ufficio"], b: ["", "", "Clienti"] }, FOLDER, { a: "Nome", b: "Note" }, { a: "name", b: "notes" }, (folder, save, close) => (
    <FolderDialog folder={folder} parentId={null} devices={DEVICES} folders={[folder]} onSave={save} onDelete={() => {}} onClose={close} />
  )),
);

describeDraftForm(
  filesRow<FileBackup, FileBackupInput>(
    "the backup dialog (notes and its folder)",
    { a: ["Ogni lunedì", "Ogni lunedì e giovedì", "Ogni mese"], b: ["", "", "/Volumes/NAS/Archivio"] },
    BACKUP,
    { a: "Note", b: "Cartella del backup" },
    { a: "notes", b: "path" },
    (backup, save, close) => <BackupDialog backup={backup} folder={FOLDER} devices={DEVICES} onSave={save} onDelete={() => {}} onClose={close} />,
  ),
);
