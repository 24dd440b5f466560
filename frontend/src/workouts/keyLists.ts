// Lists stored as JSON text inside workout rows.

function uniqueKeys(values: readonly unknown[]): string[] {
  const keys: string[] = [];
  for (const value of values) {
    if (typeof value !== "string") continue;
    const key = value.trim().toLowerCase();
    if (key !== "" && !keys.includes(key)) keys.push(key);
  }
  return keys;
}

function parseJsonList(text: string | null | undefined): unknown[] {
  if (!text) return [];
  try {
    const value: unknown = JSON.parse(text);
    return Array.isArray(value) ? value : [];
  } catch {
    return [];
  }
}

/** A key list as stored: trimmed, lower-cased keys without empty ones or repeats, as JSON. */
export function serializeKeyList(keys: readonly string[]): string {
  return JSON.stringify(uniqueKeys(keys));
}

/** A stored key list read back the same way; missing or invalid JSON reads as []. */
export function parseKeyList(text: string | null | undefined): string[] {
  return uniqueKeys(parseJsonList(text));
}

/** A stored picture list: trimmed, non-empty texts in their order, repeats kept. */
export function parseUrlList(text: string | null | undefined): string[] {
  return parseJsonList(text)
    .filter((value): value is string => typeof value === "string")
    .map((value) => value.trim())
    .filter((value) => value !== "");
}
