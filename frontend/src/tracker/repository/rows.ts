// Reading values out of the bridge's rows.
export { flag, numberOrNull, text, textOrNull, type Row } from "../../data/rows";

/** A number rounded and clamped into [min, max]; null for anything that is not a finite number. */
export function clampedInteger(value: number | null | undefined, min: number, max: number): number | null {
  if (typeof value !== "number" || !Number.isFinite(value)) return null;
  return Math.min(max, Math.max(min, Math.round(value)));
}

/** A trimmed text cut to at most `max` characters. */
export function trimmedTo(value: string | null | undefined, max: number): string {
  return Array.from((value ?? "").trim()).slice(0, max).join("");
}
