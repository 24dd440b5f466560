// Fixed values of the boards: seed ids, accents, drag identifiers.
export {
  ARCHIVE_COLUMN_NAME,
  DEFAULT_BOARD_COLUMNS,
  DEFAULT_COLUMN_COLOR,
  PROJECT_ICONS,
  defaultColumnColor,
  defaultColumnIcon,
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

export const WORKSPACE_COLORS: readonly string[] = [
  "#5e6bff",
  "#2f84f6",
  "#00a884",
  "#42a55b",
  "#d7923e",
  "#cc5c3a",
  "#be4f5e",
  "#8d5dd0",
  "#596477",
  "#7f6a56",
];

export function isArchiveColumn(column: { name: string } | null | undefined): boolean {
  return column?.name === ARCHIVE_COLUMN_NAME;
}

export const taskDragId = (taskId: string): string => `task:${taskId}`;
export const columnDropId = (columnId: string): string => `column:${columnId}`;
