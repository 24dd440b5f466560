import { readAppSettingOn } from "../../data";
import type { SqlDatabase } from "../../host";
import { CATALOG_VERSION, CATALOG_VERSION_SETTING } from "./version";

/**
 * The schema routine's catalogue step. The catalogue's code and data load only when the
 * database holds an older copy, so an up-to-date start never waits for them.
 */
export async function catalogSchemaStep(database: SqlDatabase): Promise<void> {
  const stored = Number(await readAppSettingOn(database, CATALOG_VERSION_SETTING));
  if (stored >= CATALOG_VERSION) return;
  const { syncExerciseCatalog } = await import("./sync");
  await syncExerciseCatalog(database);
}
