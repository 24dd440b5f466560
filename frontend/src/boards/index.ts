// The boards module's face: what the rest of the front end uses of it. Re-exports only.
export { ARCHIVE_COLUMN_NAME } from "./constants";
export { RELOAD_BOARDS } from "./page/boardMessages";
export { selectBoard } from "./page/boardSelection";
export type { BoardSelection } from "./page/boardSelection";
export { getBoardState, updateBoardState, useBoardState } from "./page/boardStore";
export { PRIORITY_LABELS } from "./priority";
export { createTask } from "./repository";
export type { BoardColumn, BoardData } from "./types";
export { columnOwnerId } from "./workspaces";
