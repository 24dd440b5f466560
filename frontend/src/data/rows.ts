// Reading values out of the bridge's rows: SQLite hands back text, numbers or null.
export type Row = Record<string, unknown>;

// eslint-disable-next-line @typescript-eslint/no-base-to-string -- a scalar column value
export const text = (value: unknown): string => (typeof value === "string" ? value : value == null ? "" : String(value));
// eslint-disable-next-line @typescript-eslint/no-base-to-string -- a scalar column value
export const textOrNull = (value: unknown): string | null => (value == null || value === "" ? null : String(value));
export const numberOrNull = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;
export const flag = (value: unknown): boolean => typeof value === "number" && value !== 0;
