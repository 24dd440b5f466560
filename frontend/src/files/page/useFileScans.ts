// The scans of the files page: the stored results, the home folder, and runs of scans with
// their progress, whose findings are written into the records.
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { scannedBackupStatus } from "../coverage";
import { cancelFileScan, deleteFileScan, homeFolder, isDesktopHost, loadFileScans, onFileScanProgress, scanBackupFolder } from "../hostCommands";
import { runScans, type ScanProgressState } from "../scanRun";
import { mergeStoredScans, rememberedScans, rememberScans } from "../storedScans";
import { filesStore } from "../store";
import type { FileFolder, FileScanResult } from "../types";
import type { FilesActions } from "./filesActions";

export function useFileScans(actions: FilesActions) {
  const { t } = useI18n();
  const [home, setHome] = useState<string | null>(null);
  // A page opened again starts from the results it read last time, then reads what changed.
  const [scans, setScans] = useState<ReadonlyMap<string, FileScanResult>>(() => rememberedScans()?.results ?? new Map());
  const stampsRef = useRef<Readonly<Record<string, string>> | null>(rememberedScans()?.stamps ?? null);
  // Folders scanned here since the stored results were asked for: their own result is newer.
  const scannedHereRef = useRef(new Set<string>());
  const [progress, setProgress] = useState<ScanProgressState | null>(null);
  const [notice, setNotice] = useState<string | null>(null);

  const progressRef = useRef<ScanProgressState | null>(null);
  const runningRef = useRef(false);
  const cancelRef = useRef(false);

  // Stored scans, the home folder and the progress events, while the page is open. Asked for
  // before the page's first paint, so that the host reads while the window lays the page out.
  useLayoutEffect(() => {
    if (!isDesktopHost()) return;
    let open = true;
    const known = stampsRef.current ?? {};
    scannedHereRef.current = new Set();
    void loadFileScans(known).then((answer) => {
      if (!open || answer === null) return;
      stampsRef.current = answer.stamps;
      setScans((shown) => mergeStoredScans(shown, known, answer, scannedHereRef.current));
    });
    void homeFolder().then((path) => open && setHome(path));
    const listening = onFileScanProgress((event) => {
      const running = progressRef.current;
      if (!open || !running || event.folderId !== running.folderId) return;
      const next = { ...running, files: event.files, phase: event.phase };
      progressRef.current = next;
      setProgress(next);
    }).catch((error: unknown) => {
      console.error("Listening to scan progress failed", error);
      return null;
    });
    return () => {
      open = false;
      void listening.then((stop) => stop?.());
    };
  }, []);

  useEffect(() => {
    if (stampsRef.current !== null) rememberScans({ results: scans, stamps: stampsRef.current });
  }, [scans]);

  // Writes what a scan found into the records, one save after another.
  const applyResult = useCallback(
    async (folderId: string, result: FileScanResult) => {
      if (result.root) {
        for (let i = 0; i < result.destinations.length; i++) {
          const backup = filesStore.get().data.backups.find((b) => b.id === result.destinations[i].backupId);
          if (!backup) continue;
          const status = scannedBackupStatus(result, i, backup);
          if (status && status !== backup.status) await actions.saveBackup({ ...backup, status });
        }
        const modified = result.root.modified;
        const folder = filesStore.get().data.folders.find((f) => f.id === folderId);
        if (folder && modified) {
          const time = new Date(modified).toISOString();
          if (folder.lastModifiedAt?.slice(0, 10) !== time.slice(0, 10)) await actions.saveFolder({ ...folder, lastModifiedAt: time });
        }
      }
    },
    [actions],
  );

  const startRun = useCallback(
    async (folders: readonly FileFolder[]) => {
      if (folders.length === 0 || runningRef.current) return;
      if (!isDesktopHost()) {
        setNotice(t("files.x.scanDesktopOnly"));
        return;
      }
      runningRef.current = true;
      cancelRef.current = false;
      setNotice(null);
      try {
        await runScans(folders, {
          scan: (folder) => {
            const latest = filesStore.get().data;
            const current = latest.folders.find((f) => f.id === folder.id) ?? folder;
            return scanBackupFolder(current, latest.backups.filter((b) => b.folderId === folder.id));
          },
          apply: async (folder, result) => {
            scannedHereRef.current.add(folder.id);
            setScans((before) => new Map(before).set(folder.id, result));
            await applyResult(folder.id, result);
          },
          cancelRequested: () => cancelRef.current,
          setProgress: (next) => {
            progressRef.current = next;
            setProgress(next);
          },
          failed: (folder, error) => {
            console.error(`Scan of ${folder.name} failed`, error);
            setNotice(t("files.x.scanFailed", { name: folder.name }));
          },
        });
      } finally {
        runningRef.current = false;
      }
    },
    [t, applyResult],
  );

  const cancelRun = () => {
    cancelRef.current = true;
    void cancelFileScan().catch((error: unknown) => console.error("Cancelling the scan failed", error));
  };

  /** Forgets the stored scan of a deleted folder. */
  const forgetScan = async (folderId: string) => {
    await deleteFileScan(folderId);
    scannedHereRef.current.delete(folderId);
    setScans((before) => {
      const next = new Map(before);
      next.delete(folderId);
      return next;
    });
  };

  return { home, scans, progress, notice, startRun, cancelRun, forgetScan };
}
