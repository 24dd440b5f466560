import type { SqlDatabase } from "../../host";

// The schema routine brings the exercise catalogue table up to the built-in catalogue
// right after the workout indexes. The catalogue module owns that step and registers
// it here (registerExerciseCatalogSync(syncExerciseCatalog)); until it does, the
// routine leaves the table as it is.
export type ExerciseCatalogSync = (database: SqlDatabase) => Promise<void>;

let catalogSync: ExerciseCatalogSync | null = null;

export function registerExerciseCatalogSync(sync: ExerciseCatalogSync | null): void {
  catalogSync = sync;
}

export async function runExerciseCatalogSync(database: SqlDatabase): Promise<void> {
  await catalogSync?.(database);
}
