import { hexColorOr } from "../data/color";

const FALLBACK_TIMELINE_COLOR = "#5e6bff";

/** A six-digit hex colour as given, a three-digit one expanded, anything else the fallback. */
export function normalizeHexColor(value: string | null | undefined, fallback = FALLBACK_TIMELINE_COLOR): string {
  return hexColorOr(value, fallback);
}

/** rgba() text of a hex colour at an opacity. */
export function hexToRgba(hex: string, alpha: number): string {
  const color = normalizeHexColor(hex);
  const value = Number.parseInt(color.slice(1), 16);
  return `rgba(${(value >> 16) & 255}, ${(value >> 8) & 255}, ${value & 255}, ${alpha})`;
}
