import { readStoredJson, writeStoredJson } from "../../shell/storage";

export const HIDDEN_CHILD_WORKSPACES_KEY = "quorvel.hidden-child-workspaces";
export const AGGREGATE_COLUMN_ORDER_KEY = "quorvel.aggregate-column-order";

function readTextList(key: string): string[] {
  const value = readStoredJson(key);
  return Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : [];
}

export function loadHiddenChildWorkspaces(): string[] {
  return readTextList(HIDDEN_CHILD_WORKSPACES_KEY);
}

export function saveHiddenChildWorkspaces(ids: readonly string[]): void {
  writeStoredJson(HIDDEN_CHILD_WORKSPACES_KEY, ids);
}

export function loadAggregateColumnOrder(): string[] {
  return readTextList(AGGREGATE_COLUMN_ORDER_KEY);
}

export function saveAggregateColumnOrder(names: readonly string[]): void {
  writeStoredJson(AGGREGATE_COLUMN_ORDER_KEY, names);
}
