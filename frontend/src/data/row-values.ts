// Reading stored column values defensively: every repository turns rows into records with these.
import type { SqlValue } from "../host";

export type Row = Record<string, SqlValue>;

export const text = (value: SqlValue | undefined): string => {
  if (typeof value === "string") return value;
  if (typeof value === "number" || typeof value === "boolean") return String(value);
  return value == null ? "" : JSON.stringify(value);
};
export const textOrNull = (value: SqlValue | undefined): string | null => (value == null || value === "" ? null : text(value));
/** The value as a finite number; anything else reads as 0. */
export const number = (value: SqlValue | undefined): number => {
  const parsed = typeof value === "number" ? value : typeof value === "string" && value.trim() !== "" ? Number(value) : Number.NaN;
  return Number.isFinite(parsed) ? parsed : 0;
};
export const numberOrNull = (value: SqlValue | undefined): number | null => (value == null || value === "" ? null : number(value));

/** A stored JSON list, unreadable JSON reading as empty. */
export function jsonList(value: SqlValue | undefined): unknown[] {
  if (typeof value !== "string") return [];
  try {
    const parsed = JSON.parse(value) as unknown;
    return Array.isArray(parsed) ? parsed : [];
  } catch {
    return [];
  }
}
