import { SqlDatabase } from "../host";
import { getActiveDatabaseProfile } from "./profiles";

let activeDatabase: Promise<SqlDatabase> | null = null;

// The active profile's database, opened once per page load. A failed open stays
// failed until the page is reloaded.
export function loadActiveDatabase(): Promise<SqlDatabase> {
  activeDatabase ??= SqlDatabase.load(getActiveDatabaseProfile().url);
  return activeDatabase;
}
