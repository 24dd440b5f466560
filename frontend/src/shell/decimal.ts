// Numbers typed by a person: a comma or a point as the decimal separator, and the
// other one as a thousands separator when both appear ("1.234,5", "1,234.5").

const PLAIN = /^[+-]?(\d+([.,]\d*)?|[.,]\d+)$/;
const DOT_GROUPS = /^[+-]?\d{1,3}(\.\d{3})+(,\d*)?$/;
const COMMA_GROUPS = /^[+-]?\d{1,3}(,\d{3})+(\.\d*)?$/;

/** The number in a typed text; null when the text is empty; NaN when it cannot be read. */
export function readDecimal(text: string | null | undefined): number | null {
  const trimmed = (text ?? "").trim().replace(/[\s\u00a0\u202f]/g, "");
  if (trimmed === "") return null;
  let normal: string;
  if (DOT_GROUPS.test(trimmed) && trimmed.includes(",")) normal = trimmed.replace(/\./g, "").replace(",", ".");
  else if (COMMA_GROUPS.test(trimmed) && trimmed.includes(".")) normal = trimmed.replace(/,/g, "");
  else if (PLAIN.test(trimmed)) normal = trimmed.replace(",", ".");
  else if (DOT_GROUPS.test(trimmed)) normal = trimmed.replace(/\./g, "");
  else if (COMMA_GROUPS.test(trimmed)) normal = trimmed.replace(/,/g, "");
  else return Number.NaN;
  const value = Number(normal);
  return Number.isFinite(value) ? value : Number.NaN;
}

/** True when the text holds something that is not a number. */
export function isUnreadableDecimal(text: string | null | undefined): boolean {
  const value = readDecimal(text);
  return value !== null && Number.isNaN(value);
}

/** The typed number, or null when the text is empty or cannot be read. */
export function decimalOrNull(text: string | null | undefined): number | null {
  const value = readDecimal(text);
  return value === null || Number.isNaN(value) ? null : value;
}
