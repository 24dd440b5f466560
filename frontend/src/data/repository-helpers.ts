// New ids, trimmed texts and whole numbers, as every repository stores them.

/** The trimmed given id, or a new random UUID. */
export function newId(given?: string | null): string {
  const trimmed = given?.trim();
  return trimmed ? trimmed : crypto.randomUUID();
}

/** A trimmed text, or the fallback when that is empty. */
export function trimmedOr(value: string | null | undefined, fallback: string): string {
  const trimmed = (value ?? "").trim();
  return trimmed === "" ? fallback : trimmed;
}

/** A trimmed text, or null when empty. */
export function trimmedOrNull(value: string | null | undefined): string | null {
  const trimmed = (value ?? "").trim();
  return trimmed === "" ? null : trimmed;
}

/** A finite number rounded to a whole one, or null for anything else. */
export function wholeOrNull(value: number | null | undefined): number | null {
  return typeof value === "number" && Number.isFinite(value) ? Math.round(value) : null;
}

/**
 * One INSERT of a whole row that, when the key exists, updates every other column in place
 * (a change, not a delete and insert, so change tracking sees the version it replaces).
 * Placeholders $1.. follow `columns`.
 */
export function wholeRowUpsert(table: string, columns: readonly string[], key: string): string {
  const updates = columns.filter((column) => column !== key).map((column) => `${column} = excluded.${column}`);
  return `INSERT INTO ${table} (${columns.join(", ")}) VALUES (${columns.map((_, i) => `$${i + 1}`).join(", ")}) ON CONFLICT(${key}) DO UPDATE SET ${updates.join(", ")}`;
}
