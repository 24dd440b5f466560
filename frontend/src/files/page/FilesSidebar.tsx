import { useI18n } from "../../shell/i18n/LanguageProvider";
import { folderPendingCount, type FolderView, type NodeStatus, type TreeRow } from "../coverage";
import type { FileDevice } from "../types";
import { DeviceTypeIcon, FolderGlyph, Spinner } from "./icons";
import { deviceTypeLabel } from "./labels";

/** The files page's side column: the folder tree with each folder's state, and the devices. */
export function FilesSidebar({
  treeRows,
  statuses,
  views,
  shownId,
  scanningId,
  devices,
  onChoose,
  onDevice,
}: {
  treeRows: readonly TreeRow[];
  statuses: ReadonlyMap<string, NodeStatus>;
  views: ReadonlyMap<string, FolderView | null>;
  shownId: string | null;
  /** The folder being scanned, if any. */
  scanningId: string | null;
  devices: readonly FileDevice[];
  onChoose: (folderId: string) => void;
  /** Opens a device, or a new one with null. */
  onDevice: (device: FileDevice | null) => void;
}) {
  const { t } = useI18n();
  return (
    <aside className="fx-sidebar">
      <h2 className="fx-sidebar__heading">{t("files.folders")}</h2>
      {treeRows.length === 0 ? (
        <p className="fx-muted">{t("files.x.noFolders")}</p>
      ) : (
        <ul className="fx-tree" aria-label={t("files.tree")}>
          {treeRows.map(({ folder, level }) => {
            const status = statuses.get(folder.id) ?? "none";
            const pending = status === "stale" ? folderPendingCount(views.get(folder.id) ?? null) : 0;
            return (
              <li key={folder.id}>
                <button
                  type="button"
                  className={`fx-tree__item fx-status--${status}${shownId === folder.id ? " is-selected" : ""}`}
                  style={{ paddingLeft: `${0.55 + 0.9 * level}rem` }}
                  title={folder.path || folder.name}
                  aria-current={shownId === folder.id ? "true" : undefined}
                  onClick={() => onChoose(folder.id)}
                >
                  <FolderGlyph />
                  <span className="fx-tree__name">{folder.name}</span>
                  {scanningId === folder.id && <Spinner />}
                  {pending > 0 && <span className="fx-badge">{pending}</span>}
                </button>
              </li>
            );
          })}
        </ul>
      )}
      <h2 className="fx-sidebar__heading">{t("files.devices")}</h2>
      <ul className="fx-devices">
        {devices.map((device) => (
          <li key={device.id}>
            <button type="button" className="fx-device" onClick={() => onDevice(device)}>
              <DeviceTypeIcon type={device.type} color={device.color} />
              <span className="fx-device__name">{device.name}</span>
              <small className="fx-muted">{deviceTypeLabel(device.type, t)}</small>
            </button>
          </li>
        ))}
      </ul>
      <button type="button" className="fx-link" onClick={() => onDevice(null)}>
        + {t("files.x.addDevice")}
      </button>
    </aside>
  );
}
