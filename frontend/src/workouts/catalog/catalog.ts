// The built-in exercise catalogue, assembled once from the plan and the written texts.
import { CATALOG_ATTRIBUTION_URL } from "../../build-settings";
import { CATALOG_EQUIPMENT } from "./equipment";
import { CATALOG_MUSCLES } from "./muscles";
import { CATALOG_PLAN, type PlannedExercise } from "./plan";
import { SLICE_TEXTS } from "./texts";
import type { CatalogAttribution, CatalogExercise, ExerciseCatalog, ExerciseTexts } from "./types";
import { CATALOG_VERSION } from "./version";

export { CATALOG_VERSION };
export const CATALOG_GENERATED_AT = "2026-08-24T10:04:55Z";
export const CATALOG_SOURCE = "repdb-free";

/** "Exercise data by RepDB (<domain>)" with the link of the build's attribution setting. */
export function catalogAttribution(url: string): CatalogAttribution {
  let domain: string;
  try {
    domain = new URL(url).hostname;
  } catch {
    domain = "";
  }
  return { label: domain ? `Exercise data by RepDB (${domain})` : "Exercise data by RepDB", url };
}

function titleOf(sourceId: string): string {
  return sourceId
    .split("-")
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(" ");
}

// Stands in for the texts of an exercise whose slice is not written yet.
function unwrittenTexts(sourceId: string): ExerciseTexts {
  const name = titleOf(sourceId);
  return {
    nameIt: name,
    nameEn: name,
    searchAliases: [],
    descriptionIt: "",
    descriptionEn: "",
    instructionsIt: [],
    instructionsEn: [],
    tipsIt: [],
    tipsEn: [],
  };
}

function assemble({ slice, ...structure }: PlannedExercise): CatalogExercise {
  const texts = SLICE_TEXTS[slice][structure.key] ?? unwrittenTexts(structure.sourceId);
  return { ...structure, ...texts };
}

function legacyMappings(exercises: readonly CatalogExercise[]): Map<string, string> {
  const mappings = new Map<string, string>();
  for (const exercise of exercises) {
    for (const old of [...exercise.legacyKeys, ...exercise.hevyIds]) mappings.set(old, exercise.key);
  }
  return mappings;
}

const exercises = CATALOG_PLAN.map(assemble);

export const EXERCISE_CATALOG: ExerciseCatalog = {
  catalogVersion: CATALOG_VERSION,
  generatedAt: CATALOG_GENERATED_AT,
  source: CATALOG_SOURCE,
  attribution: catalogAttribution(CATALOG_ATTRIBUTION_URL),
  muscles: CATALOG_MUSCLES,
  equipment: CATALOG_EQUIPMENT,
  exercises,
  legacyMappings: legacyMappings(exercises),
};

/** Exercise records by key, built once. */
export const EXERCISES_BY_KEY: ReadonlyMap<string, CatalogExercise> = new Map(
  exercises.map((exercise) => [exercise.key, exercise]),
);
