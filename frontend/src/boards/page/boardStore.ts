// The board data while the program runs: loaded by the shell's loader, read by the
// board page (and by other modules that show board records).
import { useSyncExternalStore } from "react";
import { ALL_WORKSPACES_ID } from "../constants";
import { loadBoardData } from "../repository";
import { reportBoardsLoaded } from "../../shell/guidanceSignals";
import { EMPTY_BOARD_DATA, type BoardData } from "../types";
import {
  loadAggregateColumnOrder,
  loadHiddenChildWorkspaces,
  saveAggregateColumnOrder,
  saveHiddenChildWorkspaces,
} from "./boardPreferences";

export interface BoardState {
  data: BoardData;
  /** True while a load runs. */
  loading: boolean;
  /** True once a load has succeeded. */
  loaded: boolean;
  /** The selected workspace id, ALL_WORKSPACES_ID, or null before the first load. */
  selectedProjectId: string | null;
  hiddenChildIds: readonly string[];
  aggregateOrder: readonly string[];
  /** The task open in the detail panel (the page clears it when it closes). */
  selectedTaskId: string | null;
}

let state: BoardState | null = null;
const listeners = new Set<() => void>();

function current(): BoardState {
  state ??= {
    data: EMPTY_BOARD_DATA,
    loading: false,
    loaded: false,
    selectedProjectId: null,
    hiddenChildIds: loadHiddenChildWorkspaces(),
    aggregateOrder: loadAggregateColumnOrder(),
    selectedTaskId: null,
  };
  return state;
}

export function getBoardState(): BoardState {
  return current();
}

export function updateBoardState(patch: Partial<BoardState> | ((state: BoardState) => Partial<BoardState>)): void {
  const base = current();
  state = { ...base, ...(typeof patch === "function" ? patch(base) : patch) };
  for (const listener of listeners) listener();
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function useBoardState(): BoardState {
  return useSyncExternalStore(subscribe, current, current);
}

/** Replaces the board copy with the stored records; the first load also selects the newest workspace. */
export async function reloadBoards(): Promise<void> {
  updateBoardState({ loading: true });
  try {
    const data = await loadBoardData();
    updateBoardState((before) => {
      const known = new Set(data.projects.map((project) => project.id));
      const hiddenChildIds = before.hiddenChildIds.filter((id) => known.has(id));
      if (hiddenChildIds.length !== before.hiddenChildIds.length) saveHiddenChildWorkspaces(hiddenChildIds);
      return {
        data,
        loaded: true,
        hiddenChildIds,
        selectedProjectId:
          before.selectedProjectId === ALL_WORKSPACES_ID || (before.selectedProjectId !== null && known.has(before.selectedProjectId))
            ? before.selectedProjectId
            : (data.projects[0]?.id ?? null),
      };
    });
  } finally {
    updateBoardState({ loading: false });
    reportBoardsLoaded();
  }
}

export function setHiddenChildIds(ids: readonly string[]): void {
  saveHiddenChildWorkspaces(ids);
  updateBoardState({ hiddenChildIds: ids });
}

export function setAggregateOrder(names: readonly string[]): void {
  saveAggregateColumnOrder(names);
  updateBoardState({ aggregateOrder: names });
}

/** Changes the page's copy of the records (an update shown before it is stored). */
export function patchBoardData(change: (data: BoardData) => BoardData): BoardData {
  const before = current().data;
  updateBoardState({ data: change(before) });
  return before;
}
