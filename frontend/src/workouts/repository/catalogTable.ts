// The exercise catalogue table: built-in exercises, the user's own and those workouts named.
import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import { normalizeExerciseName } from "../catalog/lookup";
import { serializeKeyList } from "../keyLists";
import type { CatalogRow } from "../types";
import { toCatalogRow, type Row } from "./rows";

export const USER_EXERCISE_PREFIX = "name:";

export interface CatalogExerciseInput {
  key: string;
  exerciseTitle: string;
  exerciseTemplateId?: string | null;
  nameIt?: string;
  nameEn?: string;
  descriptionIt?: string;
  descriptionEn?: string;
  instructionsIt?: string;
  instructionsEn?: string;
  primaryMuscle?: string;
  secondaryMuscles?: readonly string[];
  muscles?: readonly string[];
  equipment?: readonly string[];
  exerciseType?: string;
  imageUrls?: readonly string[];
  isDefault?: boolean;
}

export async function loadExerciseCatalog(): Promise<CatalogRow[]> {
  const db = await openRepositoryDatabase();
  const rows = await db.select<Row>("SELECT * FROM workout_exercise_catalog ORDER BY exercise_title COLLATE NOCASE");
  return rows.map(toCatalogRow);
}

/** Inserts or updates a catalogue row; an empty picture list keeps the stored one, and a built-in row stays built-in. */
export async function upsertCatalogExercise(input: CatalogExerciseInput): Promise<void> {
  const db = await openRepositoryDatabase();
  const given = input.muscles ?? [];
  const primary = input.primaryMuscle ?? given[0] ?? "";
  const secondary = input.secondaryMuscles ?? given.slice(1);
  const templateId = (input.exerciseTemplateId ?? "").trim();
  await db.execute(
    `INSERT INTO workout_exercise_catalog (catalog_key, exercise_title, exercise_template_id, name_it, name_en, description_it,
       description_en, instructions_it, instructions_en, primary_muscle, secondary_muscles, muscles, equipment, exercise_type,
       image_urls, is_default, updated_at)
     VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17)
     ON CONFLICT(catalog_key) DO UPDATE SET exercise_title = excluded.exercise_title,
       exercise_template_id = excluded.exercise_template_id, name_it = excluded.name_it, name_en = excluded.name_en,
       description_it = excluded.description_it, description_en = excluded.description_en,
       instructions_it = excluded.instructions_it, instructions_en = excluded.instructions_en,
       primary_muscle = excluded.primary_muscle, secondary_muscles = excluded.secondary_muscles, muscles = excluded.muscles,
       equipment = excluded.equipment, exercise_type = excluded.exercise_type,
       image_urls = CASE WHEN excluded.image_urls = '[]' THEN workout_exercise_catalog.image_urls ELSE excluded.image_urls END,
       is_default = MAX(workout_exercise_catalog.is_default, excluded.is_default), updated_at = excluded.updated_at`,
    [
      input.key,
      input.exerciseTitle.trim(),
      templateId === "" ? null : templateId,
      input.nameIt ?? "",
      input.nameEn ?? "",
      input.descriptionIt ?? "",
      input.descriptionEn ?? "",
      input.instructionsIt ?? "",
      input.instructionsEn ?? "",
      primary,
      serializeKeyList(secondary),
      serializeKeyList(primary === "" ? secondary : [primary, ...secondary]),
      serializeKeyList(input.equipment ?? []),
      input.exerciseType || "weight_reps",
      JSON.stringify(input.imageUrls ?? []),
      input.isDefault ? 1 : 0,
      nowIso(),
    ],
  );
}

/** The user's own exercise under "name:" + its normalised name; resolves that key. */
export async function createCustomExercise(input: {
  name: string;
  muscles: readonly string[];
  equipment: readonly string[];
  exerciseType: string;
}): Promise<string> {
  const name = input.name.trim();
  if (name === "") throw new Error("Nome esercizio obbligatorio");
  const key = `${USER_EXERCISE_PREFIX}${normalizeExerciseName(name)}`;
  await upsertCatalogExercise({
    key,
    exerciseTitle: name,
    exerciseTemplateId: null,
    muscles: input.muscles,
    equipment: input.equipment,
    exerciseType: input.exerciseType,
  });
  return key;
}

/** Deletes one of the user's own exercises; resolves false (and deletes nothing) for any other key. */
export async function deleteCustomExercise(key: string): Promise<boolean> {
  if (!key.startsWith(USER_EXERCISE_PREFIX)) return false;
  const db = await openRepositoryDatabase();
  const rows = await db.select<Row>("SELECT catalog_key FROM workout_exercise_catalog WHERE catalog_key = $1", [key]);
  if (rows.length === 0) return false;
  await recordDeletion(db, "workout_exercise_catalog", key);
  await db.execute("DELETE FROM workout_exercise_catalog WHERE catalog_key = $1", [key]);
  return true;
}
