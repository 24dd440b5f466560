import { useMemo, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import {
  folderStatus,
  folderTreeRows,
  folderView,
  indexFiles,
  scanAllFolders,
  scanRootOf,
  topLevelFolders,
  type FolderView,
  type NodeStatus,
} from "../coverage";
import { formatScanTime } from "../formats";
import { revealPath } from "../hostCommands";
import { filesStore } from "../store";
import type { FileBackup, FileDevice, FileFolder } from "../types";
import { BackupDialog } from "./dialogs/BackupDialog";
import { ConfirmDeleteDialog } from "./dialogs/ConfirmDeleteDialog";
import { DeviceDialog } from "./dialogs/DeviceDialog";
import { FilesGuide } from "./dialogs/FilesGuide";
import { FolderDialog } from "./dialogs/FolderDialog";
import { nextSort, type SortState } from "./FileList";
import { useFilesActions } from "./filesActions";
import { FolderPane } from "./FolderPane";
import { FilesSidebar } from "./FilesSidebar";
import { Spinner } from "./icons";
import { useFileScans } from "./useFileScans";
import "../styles/files.css";

type Dialog =
  | { kind: "device"; device: FileDevice | null }
  | { kind: "folder"; folder: FileFolder | null; parentId: string | null }
  | { kind: "backup"; backup: FileBackup | null; folder: FileFolder };

interface Confirmation {
  label: string;
  run: () => Promise<void>;
}

export default function FilesPage() {
  const { t, locale } = useI18n();
  const { data } = filesStore.use();
  const actions = useFilesActions();

  const [chosenId, setChosenId] = useState<string | null>(null);
  const [currentPath, setCurrentPath] = useState("");
  const [search, setSearch] = useState("");
  const [onlyStale, setOnlyStale] = useState(false);
  const [sort, setSort] = useState<SortState>({ key: "name", descending: false });
  const [dialog, setDialog] = useState<Dialog | null>(null);
  const [confirmation, setConfirmation] = useState<Confirmation | null>(null);
  const [guideOpen, setGuideOpen] = useState(false);
  const { home, scans, progress, notice, startRun, cancelRun, forgetScan } = useFileScans(actions);

  const compareNames = useMemo(() => new Intl.Collator(locale, { numeric: true }).compare, [locale]);
  const index = useMemo(() => indexFiles(data, home), [data, home]);
  const views = useMemo(() => new Map(data.folders.map((f) => [f.id, folderView(f, index, scans)])), [data.folders, index, scans]);
  const statuses = useMemo(
    () => new Map<string, NodeStatus>(data.folders.map((f) => [f.id, folderStatus(f, views.get(f.id) ?? null, index)])),
    [data.folders, views, index],
  );
  const treeRows = useMemo(() => folderTreeRows(index, compareNames), [index, compareNames]);
  const scanAll = useMemo(() => scanAllFolders(index), [index]);

  const shown: FileFolder | null = useMemo(() => {
    const chosen = chosenId ? index.folders.get(chosenId) : undefined;
    if (chosen) return chosen;
    const tops = topLevelFolders(index, compareNames);
    return tops.find((f) => statuses.get(f.id) === "stale") ?? tops[0] ?? null;
  }, [chosenId, index, compareNames, statuses]);

  const counts = useMemo(() => {
    const c = { ok: 0, stale: 0, none: 0 };
    for (const status of statuses.values()) {
      if (status === "ok") c.ok += 1;
      else if (status === "stale") c.stale += 1;
      else c.none += 1;
    }
    return c;
  }, [statuses]);
  const latestScan = useMemo(() => Math.max(0, ...[...scans.values()].map((s) => s.scannedAt || 0)), [scans]);

  const choose = (id: string) => {
    setChosenId(id);
    setCurrentPath("");
    setSearch("");
  };

  const scanFolder = (folder: FileFolder) => void startRun([scanRootOf(folder, index)]);

  const confirmDelete = (label: string, run: () => Promise<void>) => setConfirmation({ label, run });
  const deleteDevice = (device: FileDevice) =>
    confirmDelete(device.name, async () => {
      await actions.deleteDevice(device.id);
      setDialog(null);
    });
  const deleteFolder = (folder: FileFolder) =>
    confirmDelete(folder.name, async () => {
      await actions.deleteFolder(folder.id);
      await forgetScan(folder.id);
      setDialog(null);
    });
  const deleteBackup = (backup: FileBackup) => {
    const folder = index.folders.get(backup.folderId);
    confirmDelete(folder ? t("files.backupOf", { name: folder.name }) : t("files.thisBackup"), async () => {
      await actions.deleteBackup(backup.id);
      setDialog(null);
    });
  };

  const shownView: FolderView | null = shown ? (views.get(shown.id) ?? null) : null;
  const shownScan = shown ? scans.get(shown.id) : undefined;

  return (
    <div className="fx-page">
      <header className="fx-header">
        <div>
          <h1 className="fx-title">{t("files.title")}</h1>
          {data.folders.length > 0 ? (
            <p className="fx-summary">
              <span className="fx-status--stale">{t("files.x.summaryStale", { count: counts.stale })}</span>
              <span className="fx-status--ok">{t("files.x.summaryOk", { count: counts.ok })}</span>
              {counts.none > 0 && <span className="fx-status--none">{t("files.x.summaryNone", { count: counts.none })}</span>}
              {latestScan > 0 && <span className="fx-muted">{t("files.x.lastScan", { date: formatScanTime(latestScan, locale, t) })}</span>}
            </p>
          ) : (
            <p className="fx-summary fx-muted">{t("files.x.subtitle")}</p>
          )}
        </div>
        <div className="fx-header__actions">
          {progress ? (
            <div className="fx-progress" role="status" aria-live="polite">
              <Spinner />
              <div>
                <strong>
                  {t(progress.phase === "backup" ? "files.x.scanningBackup" : "files.x.scanningSource", { name: progress.folderName })}
                </strong>
                <small>
                  {t("files.x.filesRead", { count: progress.files.toLocaleString(locale) })}
                  {progress.remaining > 0 && ` · ${t("files.x.remaining", { count: progress.remaining })}`}
                </small>
              </div>
              <button type="button" className="fx-link" onClick={cancelRun}>
                {t("common.cancel")}
              </button>
            </div>
          ) : (
            <button type="button" className="fx-button fx-button--primary" disabled={scanAll.length === 0} onClick={() => void startRun(scanAll)}>
              {t("files.x.scanAll")}
            </button>
          )}
          <button type="button" className="fx-button" onClick={() => setDialog({ kind: "folder", folder: null, parentId: null })}>
            + {t("files.x.addFolder")}
          </button>
          <button type="button" className="fx-icon-button" aria-label={t("files.guide.open")} title={t("files.guide.open")} onClick={() => setGuideOpen(true)}>
            ?
          </button>
        </div>
      </header>

      {notice && (
        <p className="fx-page__notice" role="alert">
          {notice}
        </p>
      )}

      <div className="fx-body">
        <FilesSidebar
          treeRows={treeRows}
          statuses={statuses}
          views={views}
          shownId={shown?.id ?? null}
          scanningId={progress?.folderId ?? null}
          devices={data.devices}
          onChoose={choose}
          onDevice={(device) => setDialog({ kind: "device", device })}
        />

        <main className="fx-main">
          {shown ? (
            <FolderPane
              folder={shown}
              view={shownView}
              unreachableScan={shownScan && !shownScan.root ? shownScan : null}
              index={index}
              currentPath={currentPath}
              search={search}
              onlyStale={onlyStale}
              sort={sort}
              scanning={progress !== null}
              onPath={(path) => {
                setCurrentPath(path);
                setSearch("");
              }}
              onSearch={setSearch}
              onOnlyStale={setOnlyStale}
              onSort={(key) => setSort((before) => nextSort(before, key))}
              onScan={() => scanFolder(shown)}
              onEditFolder={() => setDialog({ kind: "folder", folder: shown, parentId: shown.parentId })}
              onAddSubfolder={() => setDialog({ kind: "folder", folder: null, parentId: shown.id })}
              onReveal={(path) => void revealPath(path)}
              onMarkModified={() => void actions.markFolderModified(shown.id).catch(() => undefined)}
              onMarkBackupUpdated={(backup) => void actions.markBackupUpdated(backup.id).catch(() => undefined)}
              onEditBackup={(backup) => setDialog({ kind: "backup", backup, folder: shown })}
            />
          ) : (
            <section className="fx-intro">
              <h2>{t("files.x.introTitle")}</h2>
              <ol>
                <li>{t("files.x.introStep1")}</li>
                <li>{t("files.x.introStep2")}</li>
                <li>{t("files.x.introStep3")}</li>
              </ol>
              <div className="fx-intro__actions">
                {data.devices.length === 0 && (
                  <button type="button" className="fx-button fx-button--primary" onClick={() => setDialog({ kind: "device", device: null })}>
                    + {t("files.x.addDevice")}
                  </button>
                )}
                <button type="button" className="fx-button" onClick={() => setDialog({ kind: "folder", folder: null, parentId: null })}>
                  + {t("files.x.addFolder")}
                </button>
                <button type="button" className="fx-link" onClick={() => setGuideOpen(true)}>
                  {t("files.guide.open")}
                </button>
              </div>
            </section>
          )}
        </main>
      </div>

      {dialog?.kind === "device" && (
        <DeviceDialog device={dialog.device && (data.devices.find((entry) => entry.id === dialog.device?.id) ?? dialog.device)} onSave={actions.saveDevice} onDelete={deleteDevice} onClose={() => setDialog(null)} />
      )}
      {dialog?.kind === "folder" && (
        <FolderDialog
          folder={dialog.folder && (data.folders.find((entry) => entry.id === dialog.folder?.id) ?? dialog.folder)}
          parentId={dialog.parentId}
          devices={data.devices}
          folders={data.folders}
          onSave={async (input) => {
            const id = await actions.saveFolder(input);
            if (!dialog.folder) choose(id);
            return id;
          }}
          onDelete={deleteFolder}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "backup" && (
        <BackupDialog
          backup={dialog.backup && (data.backups.find((entry) => entry.id === dialog.backup?.id) ?? dialog.backup)}
          folder={data.folders.find((entry) => entry.id === dialog.folder.id) ?? dialog.folder}
          devices={data.devices}
          onSave={actions.saveBackup}
          onDelete={deleteBackup}
          onClose={() => setDialog(null)}
        />
      )}
      {confirmation && <ConfirmDeleteDialog label={confirmation.label} onConfirm={confirmation.run} onClose={() => setConfirmation(null)} />}
      {guideOpen && <FilesGuide onClose={() => setGuideOpen(false)} />}
    </div>
  );
}
