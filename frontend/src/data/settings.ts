import { loadActiveDatabase } from "./active-database";
import { readAppSettingOn, writeAppSettingOn } from "./app-settings";
import { ensureSchema } from "./schema/ensure-schema";

export { readAppSettingOn, writeAppSettingOn } from "./app-settings";

// A setting of the active database: its text, or "" when the key was never written.
export async function readAppSetting(key: string): Promise<string> {
  const database = await loadActiveDatabase();
  await ensureSchema(database);
  return readAppSettingOn(database, key);
}

export async function writeAppSetting(key: string, value: string): Promise<void> {
  const database = await loadActiveDatabase();
  await ensureSchema(database);
  await writeAppSettingOn(database, key, value);
}
