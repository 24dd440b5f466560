/** Relative luminance of an sRGB colour "#rrggbb" (0 when it is not one). */
export function relativeLuminance(hex: string): number {
  const match = /^#?([0-9a-f]{6})$/i.exec(hex.trim());
  if (!match) return 0;
  const channel = (offset: number) => {
    const c = Number.parseInt(match[1].slice(offset, offset + 2), 16) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * channel(0) + 0.7152 * channel(2) + 0.0722 * channel(4);
}

export const LIGHT_INK = "#ffffff";
export const DARK_INK = "#14121a";

/** The text colour, white or near-black, that stands out more on `background`. */
export function readableInk(background: string): string {
  const luminance = relativeLuminance(background);
  const onWhite = 1.05 / (luminance + 0.05);
  const onDark = (luminance + 0.05) / (relativeLuminance(DARK_INK) + 0.05);
  return onDark > onWhite ? DARK_INK : LIGHT_INK;
}
