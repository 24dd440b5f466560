// Reading values out of the bridge's rows.
export type Row = Record<string, unknown>;

// SQLite hands back text, numbers or null.
// eslint-disable-next-line @typescript-eslint/no-base-to-string -- a scalar column value
export const text = (value: unknown): string => (typeof value === "string" ? value : value == null ? "" : String(value));
// eslint-disable-next-line @typescript-eslint/no-base-to-string -- a scalar column value
export const textOrNull = (value: unknown): string | null => (value == null || value === "" ? null : String(value));
export const numberOrNull = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;
export const flag = (value: unknown): boolean => typeof value === "number" && value !== 0;

/** A number rounded and clamped into [min, max]; null for anything that is not a finite number. */
export function clampedInteger(value: number | null | undefined, min: number, max: number): number | null {
  if (typeof value !== "number" || !Number.isFinite(value)) return null;
  return Math.min(max, Math.max(min, Math.round(value)));
}

/** A trimmed text cut to at most `max` characters. */
export function trimmedTo(value: string | null | undefined, max: number): string {
  return Array.from((value ?? "").trim()).slice(0, max).join("");
}
