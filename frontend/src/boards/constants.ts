// Fixed values of the boards: seed ids, accents, drag identifiers.
export {
  ARCHIVE_COLUMN_NAME,
  DEFAULT_BOARD_COLUMNS,
  DEFAULT_COLUMN_COLOR,
  defaultProjectIcon,
} from "../data/schema/board-defaults";
import { ARCHIVE_COLUMN_NAME } from "../data/schema/board-defaults";

export const PROJECT_ACCENTS: readonly string[] = ["#80614d", "#6d7d63", "#a1644c", "#6c5f86"];
export const DEFAULT_PROJECT_ACCENT = "#80614d";
export const DEFAULT_COLUMN_ICON = "circle-solid";

export const SEED_TIMESTAMP = "2026-01-01T00:00:00.000Z";
export const SEED_PROJECT_ID = "00000000-0000-4000-8000-000000000101";
export const SEED_COLUMN_IDS: readonly string[] = [
  "00000000-0000-4000-8000-000000000102",
  "00000000-0000-4000-8000-000000000103",
  "00000000-0000-4000-8000-000000000104",
];
export const SEED_TASK_ID = "00000000-0000-4000-8000-000000000105";

export const ALL_WORKSPACES_ID = "__all__";
export const AGGREGATE_COLUMN_PREFIX = "all:";

/** The workspace colour picker's colours, each with the key of its name. */
export const WORKSPACE_COLOR_NAME_KEYS: Readonly<Record<string, string>> = {
  "#5e6bff": "board.colorName.indigo",
  "#2f84f6": "board.colorName.blue",
  "#00a884": "board.colorName.teal",
  "#42a55b": "board.colorName.green",
  "#d7923e": "board.colorName.amber",
  "#cc5c3a": "board.colorName.terracotta",
  "#be4f5e": "board.colorName.raspberry",
  "#8d5dd0": "board.colorName.violet",
  "#596477": "board.colorName.slate",
  "#7f6a56": "board.colorName.brown",
};

export const WORKSPACE_COLORS: readonly string[] = Object.keys(WORKSPACE_COLOR_NAME_KEYS);

export function isArchiveColumn(column: { name: string } | null | undefined): boolean {
  return column?.name === ARCHIVE_COLUMN_NAME;
}

export const taskDragId = (taskId: string): string => `task:${taskId}`;
export const columnDropId = (columnId: string): string => `column:${columnId}`;
