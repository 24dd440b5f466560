// Colours that reach a style: only "#rgb" or "#rrggbb". Anything else a stored, imported,
// synced or proposed colour may hold (url(…), a function, a keyword, stray text) reads as
// the default, so a colour can never make the page fetch something or break its style.

/** The colour as "#rrggbb" ("#rgb" expanded) when it is a hex colour, else `fallback`. */
export function hexColorOr(value: unknown, fallback: string): string {
  const text = typeof value === "string" ? value.trim() : "";
  if (/^#[0-9a-f]{6}$/i.test(text)) return text;
  const short = /^#([0-9a-f])([0-9a-f])([0-9a-f])$/i.exec(text);
  return short ? `#${short[1]}${short[1]}${short[2]}${short[2]}${short[3]}${short[3]}` : fallback;
}

/** The colour when it is a hex colour; null (no colour of its own) otherwise. */
export function hexColorOrNull(value: unknown): string | null {
  const color = hexColorOr(value, "");
  return color === "" ? null : color;
}
