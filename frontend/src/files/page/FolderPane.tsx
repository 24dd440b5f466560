import { OverflowMenu, type OverflowMenuItem } from "../../shell/OverflowMenu";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { findTreeNode, joinScanPath, type FilesIndex, type FolderView } from "../coverage";
import { formatByteSize, formatScanTime } from "../formats";
import type { FileBackup, FileFolder, FileScanResult } from "../types";
import { StatusChip } from "./cells";
import { FileList, type SortKey, type SortState } from "./FileList";
import { DeviceTypeIcon } from "./icons";
import { backupMethodLabel, backupTypeLabel } from "./labels";

export interface FolderPaneProps {
  folder: FileFolder;
  view: FolderView | null;
  /** The folder's stored result when its last scan could not read the source. */
  unreachableScan: FileScanResult | null;
  index: FilesIndex;
  currentPath: string;
  search: string;
  onlyStale: boolean;
  sort: SortState;
  scanning: boolean;
  onPath: (path: string) => void;
  onSearch: (text: string) => void;
  onOnlyStale: (on: boolean) => void;
  onSort: (key: SortKey) => void;
  onScan: () => void;
  onEditFolder: () => void;
  onAddSubfolder: () => void;
  onReveal: (path: string) => void;
  onMarkModified: () => void;
  onMarkBackupUpdated: (backup: FileBackup) => void;
  onEditBackup: (backup: FileBackup | null) => void;
}

function DeviceName({ index, id }: { index: FilesIndex; id: string }) {
  const { t } = useI18n();
  const device = index.devices.get(id);
  if (!device) return <span className="fx-route__device fx-muted">{t("files.deviceMissing")}</span>;
  return (
    <span className="fx-route__device">
      <DeviceTypeIcon type={device.type} color={device.color} />
      {device.name}
    </span>
  );
}

export function FolderPane(props: FolderPaneProps) {
  const { folder, view, index, currentPath, scanning } = props;
  const { t, locale } = useI18n();
  const hasPath = folder.path.trim() !== "";
  const node = view ? (findTreeNode(view.root, currentPath) ?? view.root) : null;
  const shownPath = view && node ? (node === view.root ? "" : currentPath) : "";
  const crumbs = shownPath === "" ? [] : shownPath.split("/");
  const ownBackups = index.backupsOf.get(folder.id) ?? [];

  const menu: OverflowMenuItem[] = [
    { id: "edit", label: t("files.editFolder"), onSelect: props.onEditFolder },
    { id: "sub", label: t("files.x.addTrackedSubfolder"), onSelect: props.onAddSubfolder },
    hasPath
      ? { id: "reveal", label: t("files.x.revealInFinder"), onSelect: () => props.onReveal(joinScanPath(folder.path, shownPath)) }
      : { id: "modified", label: t("files.markModified"), onSelect: props.onMarkModified },
  ];

  return (
    <section className="fx-pane" aria-label={folder.name}>
      <div className="fx-pane__head">
        <nav className="fx-crumbs" aria-label={t("files.x.breadcrumbs")}>
          <button type="button" onClick={() => props.onPath("")} aria-current={crumbs.length === 0 ? "location" : undefined}>
            {folder.name}
          </button>
          {crumbs.map((name, i) => (
            <span key={`${i}-${name}`} className="fx-crumbs__step">
              <span aria-hidden="true">›</span>
              <button
                type="button"
                onClick={() => props.onPath(crumbs.slice(0, i + 1).join("/"))}
                aria-current={i === crumbs.length - 1 ? "location" : undefined}
              >
                {name}
              </button>
            </span>
          ))}
        </nav>
        <div className="fx-pane__tools">
          {view && (
            <>
              <input
                type="search"
                className="fx-search"
                value={props.search}
                placeholder={t("files.x.searchHere")}
                aria-label={t("files.x.searchHere")}
                onChange={(event) => props.onSearch(event.target.value)}
              />
              <label className="fx-check">
                <input type="checkbox" checked={props.onlyStale} onChange={(event) => props.onOnlyStale(event.target.checked)} />
                {t("files.x.onlyStale")}
              </label>
            </>
          )}
          {hasPath && (
            <button type="button" className="fx-button" disabled={scanning} onClick={props.onScan}>
              {t("files.x.scan")}
            </button>
          )}
          <OverflowMenu label={t("files.moreActionsAria", { name: folder.name })} items={menu} />
        </div>
      </div>

      <ul className="fx-route">
        <li className="fx-route__row fx-route__row--source">
          <DeviceName index={index} id={folder.primaryDeviceId} />
          <span className="fx-route__path">{hasPath ? folder.path : t("files.x.noPath")}</span>
          <span className="fx-route__tag">{t("files.x.original")}</span>
        </li>
        {view?.inheritedFrom && node
          ? view.columns.map((column) => (
              <li key={column.backup.id} className="fx-route__row">
                <span aria-hidden="true">↳</span>
                <DeviceName index={index} id={column.backup.destinationDeviceId} />
                <span className="fx-route__path">{t("files.inheritedFrom", { name: view.inheritedFrom!.name })}</span>
                <span className="fx-route__tag">{backupTypeLabel(column.backup.backupType, t)}</span>
                <StatusChip node={node} column={column} t={t} />
              </li>
            ))
          : ownBackups.map((backup) => {
              const column = view?.columns.find((c) => c.backup.id === backup.id);
              const backupPath = backup.path.trim() !== "";
              return (
                <li key={backup.id} className="fx-route__row">
                  <span aria-hidden="true">↳</span>
                  <DeviceName index={index} id={backup.destinationDeviceId} />
                  <span className="fx-route__path">{backupPath ? backup.path : t("files.x.noPath")}</span>
                  <span className="fx-route__tag">
                    {backupTypeLabel(backup.backupType, t)} · {backupMethodLabel(backup.method, t)}
                  </span>
                  {column && node ? (
                    <StatusChip node={node} column={column} t={t} />
                  ) : backupPath && hasPath ? (
                    <span className="fx-chip fx-status--none">{t("files.x.notScanned")}</span>
                  ) : (
                    <span className={`fx-chip fx-status--${backup.status === "needs_update" ? "stale" : "ok"}`}>
                      {t(backup.status === "needs_update" ? "files.status.needsUpdate" : "files.status.updated")}
                    </span>
                  )}
                  {backup.status === "needs_update" && !backupPath && !column && (
                    <button type="button" className="fx-link" onClick={() => props.onMarkBackupUpdated(backup)}>
                      {t("files.markUpdated")}
                    </button>
                  )}
                  <button
                    type="button"
                    className="fx-link"
                    aria-label={t("files.editBackupAria", { name: index.devices.get(backup.destinationDeviceId)?.name ?? "" })}
                    onClick={() => props.onEditBackup(backup)}
                  >
                    {t("files.x.edit")}
                  </button>
                </li>
              );
            })}
        {!view?.inheritedFrom && (
          <li className="fx-route__row fx-route__row--add">
            <button type="button" className="fx-link" onClick={() => props.onEditBackup(null)}>
              + {t("files.x.addBackupDestination")}
            </button>
          </li>
        )}
      </ul>

      {view?.configChanged && <p className="fx-notice">{t("files.x.configChanged")}</p>}

      {!hasPath && !view ? (
        <p className="fx-empty">{t("files.x.emptyNoPath")}</p>
      ) : !view || !node ? (
        <div className="fx-empty">
          <p>{t("files.x.emptyNotScanned")}</p>
          {props.unreachableScan && <p className="fx-notice">{t("files.x.sourceUnreachable", { path: props.unreachableScan.sourcePath })}</p>}
          <button type="button" className="fx-button fx-button--primary" disabled={scanning} onClick={props.onScan}>
            {t("files.x.scanNow")}
          </button>
        </div>
      ) : (
        <>
          <FileList
            root={view.root}
            node={node}
            columns={view.columns}
            search={props.search}
            onlyStale={props.onlyStale}
            sort={props.sort}
            onSort={props.onSort}
            onEnter={props.onPath}
            onReveal={(path) => props.onReveal(joinScanPath(folder.path, path))}
            t={t}
            locale={locale}
          />
          <footer className="fx-pane__footer">
            <span>
              {t("files.x.footerItems", { count: (node.children ?? []).length })} · {t("files.x.footerFiles", { count: node.fileCount })} ·{" "}
              {formatByteSize(node.size, locale)}
            </span>
            <span>
              {t("files.x.lastScan", { date: formatScanTime(view.scan.scannedAt, locale, t) })}
              {view.scan.skipped > 0 && ` · ${t("files.x.skipped", { count: view.scan.skipped })}`}
            </span>
          </footer>
        </>
      )}
    </section>
  );
}
