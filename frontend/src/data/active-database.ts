import { SqlDatabase } from "../host";
import { getActiveDatabaseProfile } from "./profiles";
import { ensureSchema } from "./schema/ensure-schema";

let activeDatabase: Promise<SqlDatabase> | null = null;

// The active profile's database, opened once per page load. A failed open stays
// failed until the page is reloaded.
export function loadActiveDatabase(): Promise<SqlDatabase> {
  activeDatabase ??= SqlDatabase.load(getActiveDatabaseProfile().url);
  return activeDatabase;
}

// Whether this page load's database could not be opened (it is not opened by asking).
export async function activeDatabaseUnavailable(): Promise<boolean> {
  if (!activeDatabase) return false;
  try {
    await activeDatabase;
    return false;
  } catch {
    return true;
  }
}

// The active profile's database with the schema in place: what every repository opens.
export async function openRepositoryDatabase(): Promise<SqlDatabase> {
  const database = await loadActiveDatabase();
  await ensureSchema(database);
  return database;
}
