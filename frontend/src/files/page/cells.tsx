// What one backup column shows for one file or folder of a scan.
import type { Translate } from "../../shell/i18n/translator";
import { backupColumnStatus, pendingFileCount, type Column, type ColumnStatus } from "../coverage";
import { formatByteSize, formatScanTime } from "../formats";
import type { ScanTreeNode } from "../types";

export function columnStatusOf(node: ScanTreeNode, column: Column): ColumnStatus {
  return backupColumnStatus(node.dest[column.index], column.backup.backupType, column.summary.reachable);
}

/** The status chip of a column for the current tree folder. */
export function StatusChip({ node, column, t }: { node: ScanTreeNode; column: Column; t: Translate }) {
  const status = columnStatusOf(node, column);
  const dest = node.dest[column.index];
  let text: string;
  if (status === "ok") text = t("files.x.upToDate");
  else if (status === "stale") {
    const pending = pendingFileCount(dest, column.backup.backupType);
    text = pending === 1 ? t("files.x.pendingOne") : t("files.x.pendingMany", { count: pending });
  } else if (status === "unreachable") text = t("files.x.unreachable");
  else if (status === "archive") text = t("files.x.archivedCount", { count: dest?.present ?? 0 });
  else text = t("files.x.notInPartial");
  return (
    <span className={`fx-chip fx-col--${status}`}>
      {text}
      {dest && dest.extra > 0 && <small className="fx-chip__extra">{t("files.x.extraOnly", { count: dest.extra })}</small>}
    </span>
  );
}

/** One cell of the list. */
export function ColumnCell({ node, column, t, locale }: { node: ScanTreeNode; column: Column; t: Translate; locale: string }) {
  const status = columnStatusOf(node, column);
  const dest = node.dest[column.index];
  if (status === "ok")
    return (
      <span className="fx-cell fx-col--ok" title={t("files.x.upToDate")}>
        ✓
      </span>
    );
  if (status === "stale") {
    const text = node.isDir
      ? t("files.x.pendingShort", { count: pendingFileCount(dest, column.backup.backupType) })
      : dest && dest.missing > 0
        ? t("files.x.missing")
        : t("files.x.outdated");
    const copy =
      dest?.modified !== undefined
        ? t("files.x.backupCopy", { date: formatScanTime(dest.modified, locale, t), size: formatByteSize(dest.size ?? 0, locale) })
        : undefined;
    return (
      <span className="fx-cell fx-col--stale" title={copy}>
        {text}
      </span>
    );
  }
  if (status === "archive") {
    const text = node.isDir ? `${dest?.present ?? 0}/${node.fileCount}` : dest && dest.present > 0 ? t("files.x.inArchive") : "—";
    return <span className="fx-cell fx-col--archive">{text}</span>;
  }
  if (status === "unreachable")
    return (
      <span className="fx-cell fx-col--unreachable" title={t("files.x.unreachable")}>
        ?
      </span>
    );
  return <span className="fx-cell fx-col--absent">—</span>;
}
