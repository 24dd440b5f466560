// Copies the built-in catalogue into workout_exercise_catalog and moves stored keys of earlier
// catalogue versions and Hevy template ids to the current keys.
import { ensureSchema, loadActiveDatabase, readAppSettingOn, writeAppSettingOn } from "../../data";
import type { SqlDatabase } from "../../host";
import { serializeKeyList } from "../keyLists";
import { EXERCISES_BY_KEY, EXERCISE_CATALOG } from "./catalog";
import { catalogImageUrl, numberedLines } from "./lookup";
import type { CatalogExercise } from "./types";
import { CATALOG_VERSION_SETTING } from "./version";
import { FAVORITES_SETTING, MANUAL_PROGRESS_SETTING } from "../settingKeys";
import { isPlainObject } from "../../shell/isPlainObject";

export { CATALOG_VERSION_SETTING, FAVORITES_SETTING, MANUAL_PROGRESS_SETTING };

const ROWS_PER_INSERT = 40;

function parseJson(text: string): { ok: true; value: unknown } | { ok: false } {
  try {
    return { ok: true, value: JSON.parse(text) };
  } catch {
    return { ok: false };
  }
}

function mapped(key: string): string {
  return EXERCISE_CATALOG.legacyMappings.get(key) ?? key;
}

const REMAP_CTE =
  "WITH mapping(old_key, new_key, title) AS (SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]'), " +
  "json_extract(value, '$[2]') FROM json_each($1)) ";

async function remapStoredKeys(db: SqlDatabase): Promise<void> {
  const mappings = [...EXERCISE_CATALOG.legacyMappings].map(([oldKey, newKey]) => [
    oldKey,
    newKey,
    EXERCISES_BY_KEY.get(newKey)?.nameIt ?? "",
  ]);
  const json = JSON.stringify(mappings);
  await db.execute(
    REMAP_CTE +
      "UPDATE workout_routine_exercises SET catalog_key = mapping.new_key, exercise_title = CASE WHEN " +
      "mapping.title = '' THEN workout_routine_exercises.exercise_title ELSE mapping.title END " +
      "FROM mapping WHERE workout_routine_exercises.catalog_key = mapping.old_key",
    [json],
  );
  await db.execute(
    REMAP_CTE +
      "UPDATE workout_exercises SET exercise_template_id = mapping.new_key " +
      "FROM mapping WHERE workout_exercises.exercise_template_id = mapping.old_key",
    [json],
  );
}

async function remapFavorites(db: SqlDatabase): Promise<void> {
  const text = await readAppSettingOn(db, FAVORITES_SETTING);
  if (text === "") return;
  const parsed = parseJson(text);
  if (!parsed.ok || !Array.isArray(parsed.value)) return;
  const keys = [...new Set(parsed.value.map((element) => mapped(String(element))))];
  await writeAppSettingOn(db, FAVORITES_SETTING, JSON.stringify(keys));
}


async function remapManualProgress(db: SqlDatabase): Promise<void> {
  const text = await readAppSettingOn(db, MANUAL_PROGRESS_SETTING);
  if (text === "") return;
  const parsed = parseJson(text);
  if (!parsed.ok || !isPlainObject(parsed.value)) return;
  const lists = new Map<string, Record<string, unknown>[]>();
  for (const [oldKey, list] of Object.entries(parsed.value)) {
    const key = mapped(oldKey);
    const entries = Array.isArray(list) ? list.filter(isPlainObject).map((entry) => ({ ...entry, exerciseKey: key })) : [];
    lists.set(key, [...(lists.get(key) ?? []), ...entries]);
  }
  const members = [...lists].map(([key, entries]) => `${JSON.stringify(key)}:${JSON.stringify(entries)}`);
  await writeAppSettingOn(db, MANUAL_PROGRESS_SETTING, `{${members.join(",")}}`);
}

// Removes the built-in rows and rows under keys the catalogue maps, which the copy replaces.
// Rows of other keys (the user's "name:" exercises, exercises of recorded workouts whose
// template ids the catalogue does not know) keep what the user gave them.
async function deleteReplacedRows(db: SqlDatabase): Promise<void> {
  await db.execute(
    "DELETE FROM workout_exercise_catalog WHERE substr(catalog_key, 1, 5) <> 'name:' AND " +
      "(substr(catalog_key, 1, 6) = 'repdb:' OR is_default = 1 OR catalog_key IN (SELECT value FROM json_each($1)))",
    [JSON.stringify([...EXERCISE_CATALOG.legacyMappings.keys()])],
  );
}

const ROW_COLUMNS =
  "catalog_key, exercise_title, exercise_template_id, name_it, name_en, description_it, description_en, " +
  "instructions_it, instructions_en, primary_muscle, secondary_muscles, muscles, equipment, exercise_type, " +
  "image_urls, updated_at";
const UPDATED_COLUMNS = ROW_COLUMNS.split(", ")
  .slice(1)
  .concat("is_default")
  .map((column) => `${column} = excluded.${column}`)
  .join(", ");

function rowValues(exercise: CatalogExercise): (string | null)[] {
  const [primary, ...otherPrimary] = exercise.primaryMuscles;
  return [
    exercise.key,
    exercise.nameIt,
    exercise.hevyIds[0] ?? null,
    exercise.nameIt,
    exercise.nameEn,
    exercise.descriptionIt,
    exercise.descriptionEn,
    numberedLines(exercise.instructionsIt),
    numberedLines(exercise.instructionsEn),
    primary ?? "",
    serializeKeyList([...otherPrimary, ...exercise.secondaryMuscles]),
    serializeKeyList([...exercise.primaryMuscles, ...exercise.secondaryMuscles]),
    serializeKeyList(exercise.equipment),
    exercise.exerciseType,
    JSON.stringify(exercise.images.map((file) => catalogImageUrl("flat", file))),
    EXERCISE_CATALOG.generatedAt,
  ];
}

async function insertBuiltInRows(db: SqlDatabase): Promise<void> {
  const { exercises } = EXERCISE_CATALOG;
  for (let start = 0; start < exercises.length; start += ROWS_PER_INSERT) {
    const values = exercises.slice(start, start + ROWS_PER_INSERT).map(rowValues);
    const width = values[0].length;
    const tuples = values.map(
      (_, row) => `(${Array.from({ length: width }, (_, column) => `$${row * width + column + 1}`).join(", ")}, 1)`,
    );
    await db.execute(
      `INSERT INTO workout_exercise_catalog (${ROW_COLUMNS}, is_default) VALUES ${tuples.join(", ")} ` +
        `ON CONFLICT(catalog_key) DO UPDATE SET ${UPDATED_COLUMNS}`,
      values.flat(),
    );
  }
}

/**
 * Brings the catalogue table of `db` to the built-in catalogue when the stored version is older
 * (or always, when forced), in one transaction. Resolves true when it copied the catalogue.
 */
export async function syncExerciseCatalog(db: SqlDatabase, force = false): Promise<boolean> {
  const stored = Number(await readAppSettingOn(db, CATALOG_VERSION_SETTING));
  if (!force && stored >= EXERCISE_CATALOG.catalogVersion) return false;
  await db.transaction(async (tx) => {
    await remapStoredKeys(tx);
    await remapFavorites(tx);
    await remapManualProgress(tx);
    await deleteReplacedRows(tx);
    await insertBuiltInRows(tx);
    await writeAppSettingOn(tx, CATALOG_VERSION_SETTING, String(EXERCISE_CATALOG.catalogVersion));
  });
  return true;
}

/** Copies the catalogue again into the active database; resolves the number of built-in exercises. */
export async function refreshExerciseCatalog(): Promise<number> {
  const db = await loadActiveDatabase();
  await ensureSchema(db);
  await syncExerciseCatalog(db, true);
  return EXERCISE_CATALOG.exercises.length;
}
