import { openRepositoryDatabase } from "../../data";
import type { SqlDatabase } from "../../host";

export { newId, trimmedOr, trimmedOrNull } from "../../data/repository-helpers";

// The active profile's database with the schema in place.
export const boardDatabase = openRepositoryDatabase;

// Runs related statements as one unit, so a failure half-way leaves nothing half written.
export async function inBoardTransaction<T>(work: (database: SqlDatabase) => Promise<T>): Promise<T> {
  return (await boardDatabase()).transaction(work);
}
