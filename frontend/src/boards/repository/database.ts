import { openRepositoryDatabase } from "../../data";
import type { SqlDatabase } from "../../host";

// The active profile's database with the schema in place.
export const boardDatabase = openRepositoryDatabase;

// Runs related statements as one unit, so a failure half-way leaves nothing half written.
export async function inBoardTransaction<T>(work: (database: SqlDatabase) => Promise<T>): Promise<T> {
  return (await boardDatabase()).transaction(work);
}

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
