const FALLBACK_TIMELINE_COLOR = "#5e6bff";

/** A six-digit hex colour as given, a three-digit one expanded, anything else the fallback. */
export function normalizeHexColor(value: string | null | undefined, fallback = FALLBACK_TIMELINE_COLOR): string {
  const text = (value ?? "").trim();
  if (/^#[0-9a-f]{6}$/i.test(text)) return text;
  const short = /^#([0-9a-f])([0-9a-f])([0-9a-f])$/i.exec(text);
  if (short) return `#${short[1]}${short[1]}${short[2]}${short[2]}${short[3]}${short[3]}`;
  return fallback;
}

/** rgba() text of a hex colour at an opacity. */
export function hexToRgba(hex: string, alpha: number): string {
  const color = normalizeHexColor(hex);
  const value = Number.parseInt(color.slice(1), 16);
  return `rgba(${(value >> 16) & 255}, ${(value >> 8) & 255}, ${value & 255}, ${alpha})`;
}
