import { useMemo, type KeyboardEvent } from "react";
import type { Translate } from "../../shell/i18n/translator";
import { nodeStatus, searchTree, type Column } from "../coverage";
import { formatByteSize, formatScanTime } from "../formats";
import type { ScanTreeNode } from "../types";
import { ColumnCell } from "./cells";
import { DeviceTypeIcon, FileGlyph, FolderGlyph } from "./icons";

export type SortKey = "name" | "size" | "modified";
export interface SortState {
  key: SortKey;
  descending: boolean;
}

/** A click on a header: the same key flips; another starts descending, except the name. */
export function nextSort(sort: SortState, key: SortKey): SortState {
  if (sort.key === key) return { key, descending: !sort.descending };
  return { key, descending: key !== "name" };
}

/** The rows of a tree folder: its children or the search results, folders first, then by the key. */
export function listRows(
  node: ScanTreeNode,
  columns: readonly Column[],
  search: string,
  onlyStale: boolean,
  sort: SortState,
  collator: Intl.Collator,
): ScanTreeNode[] {
  const needle = search.trim().toLowerCase();
  let rows = needle ? searchTree(node, (n) => n.name.toLowerCase().includes(needle)) : [...(node.children ?? [])];
  if (onlyStale) rows = rows.filter((n) => nodeStatus(n, columns) === "stale");
  const direction = sort.descending ? -1 : 1;
  const by = (a: ScanTreeNode, b: ScanTreeNode) => {
    if (sort.key === "size") return a.size - b.size;
    if (sort.key === "modified") return (a.modified ?? 0) - (b.modified ?? 0);
    return collator.compare(a.name, b.name);
  };
  return rows.sort((a, b) => (a.isDir !== b.isDir ? (a.isDir ? -1 : 1) : direction * by(a, b)));
}

/** A node's path below the view's root. */
export function pathInView(root: ScanTreeNode, node: ScanTreeNode): string {
  return root.path === "" ? node.path : node.path.slice(root.path.length + 1);
}

const parentPath = (path: string) => (path.includes("/") ? path.slice(0, path.lastIndexOf("/")) : "");

export function FileList({
  root,
  node,
  columns,
  search,
  onlyStale,
  sort,
  onSort,
  onEnter,
  onReveal,
  t,
  locale,
}: {
  root: ScanTreeNode;
  node: ScanTreeNode;
  columns: readonly Column[];
  search: string;
  onlyStale: boolean;
  sort: SortState;
  onSort: (key: SortKey) => void;
  onEnter: (path: string) => void;
  onReveal: (path: string) => void;
  t: Translate;
  locale: string;
}) {
  const collator = useMemo(() => new Intl.Collator(locale, { numeric: true }), [locale]);
  const rows = useMemo(() => listRows(node, columns, search, onlyStale, sort, collator), [node, columns, search, onlyStale, sort, collator]);
  const template = `minmax(0, 1fr) 6.5rem 9.5rem${" 8.5rem".repeat(columns.length)}`;
  const arrow = (key: SortKey) => (sort.key === key ? (sort.descending ? " ↓" : " ↑") : "");
  const searching = search.trim() !== "";

  const activate = (row: ScanTreeNode) => {
    const path = pathInView(root, row);
    if (row.isDir) onEnter(path);
    else onReveal(path);
  };
  const onKey = (event: KeyboardEvent, row: ScanTreeNode) => {
    if (event.key === "Enter") {
      event.preventDefault();
      activate(row);
    }
  };

  return (
    <div className="fx-list" role="table" aria-rowcount={rows.length + 1}>
      <div className="fx-list__head" role="row" style={{ gridTemplateColumns: template }}>
        <button type="button" role="columnheader" onClick={() => onSort("name")}>
          {t("files.field.name")}
          {arrow("name")}
        </button>
        <button type="button" role="columnheader" onClick={() => onSort("size")}>
          {t("files.x.size")}
          {arrow("size")}
        </button>
        <button type="button" role="columnheader" onClick={() => onSort("modified")}>
          {t("files.x.modified")}
          {arrow("modified")}
        </button>
        {columns.map((column) => (
          <span key={column.backup.id} role="columnheader" className="fx-list__device" title={column.backup.path}>
            {column.device ? (
              <>
                <DeviceTypeIcon type={column.device.type} color={column.device.color} />
                <span>{column.device.name}</span>
              </>
            ) : (
              "—"
            )}
          </span>
        ))}
      </div>
      {rows.length === 0 ? (
        <p className="fx-empty">{searching || onlyStale ? t("files.x.noMatches") : t("files.x.emptyFolder")}</p>
      ) : (
        rows.map((row) => {
          const status = nodeStatus(row, columns);
          const where = searching ? parentPath(pathInView(root, row)) : "";
          return (
            <div
              key={row.path}
              role="row"
              tabIndex={0}
              className={`fx-row fx-status--${status}${row.isDir ? " fx-row--dir" : ""}`}
              style={{ gridTemplateColumns: template }}
              onClick={() => row.isDir && onEnter(pathInView(root, row))}
              onDoubleClick={() => !row.isDir && onReveal(pathInView(root, row))}
              onKeyDown={(event) => onKey(event, row)}
            >
              <span className="fx-row__name" role="cell">
                {row.isDir ? <FolderGlyph /> : <FileGlyph />}
                <span className="fx-row__label">{row.name}</span>
                {where && <small className="fx-row__where">{where}</small>}
                {row.isDir && <span className="fx-row__chevron">›</span>}
              </span>
              <span role="cell" className="fx-row__size">
                {formatByteSize(row.size, locale)}
              </span>
              <span role="cell" className="fx-row__time">
                {formatScanTime(row.modified, locale, t)}
              </span>
              {columns.map((column) => (
                <span role="cell" key={column.backup.id}>
                  <ColumnCell node={row} column={column} t={t} locale={locale} />
                </span>
              ))}
            </div>
          );
        })
      )}
    </div>
  );
}
