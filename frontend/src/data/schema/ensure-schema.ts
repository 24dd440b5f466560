import type { SqlDatabase } from "../../host";
import { migrateSchema } from "./migrate-schema";

let schemaReady = false;
let running: Promise<void> | null = null;

// Runs the schema routine at most once successfully per page load. Callers that
// arrive while it runs wait for that run (and share its failure); after a failure
// the next call starts again from the beginning.
export function ensureSchema(database: SqlDatabase): Promise<void> {
  if (schemaReady) return Promise.resolve();
  running ??= migrateSchema(database)
    .then(() => {
      schemaReady = true;
    })
    .finally(() => {
      running = null;
    });
  return running;
}
