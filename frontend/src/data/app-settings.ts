import type { SqlDatabase } from "../host";
import { nowIso } from "./clock";

// Settings rows on a given handle, without the schema check: used inside the schema
// routine and by code that already holds a migrated handle.
export async function readAppSettingOn(database: SqlDatabase, key: string): Promise<string> {
  const rows = await database.select<{ value: string | null }>("SELECT value FROM app_settings WHERE key = $1", [key]);
  const value = rows[0]?.value;
  return value === undefined || value === null ? "" : String(value);
}

export async function writeAppSettingOn(database: SqlDatabase, key: string, value: string): Promise<void> {
  await database.execute(
    "INSERT INTO app_settings (key, value, updated_at) VALUES ($1, $2, $3) " +
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at",
    [key, value, nowIso()],
  );
}
