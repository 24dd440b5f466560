// Lookups over the catalogue and the keys, picture addresses and text forms derived from it.
import { EXERCISES_BY_KEY, EXERCISE_CATALOG } from "./catalog";
import type { CatalogEquipment, CatalogExercise, CatalogMuscle } from "./types";

/** The current key of a legacy key or Hevy template id, else the key itself. */
export function resolveCatalogKey(key: string): string {
  return EXERCISE_CATALOG.legacyMappings.get(key) ?? key;
}

export function findCatalogExercise(key: string): CatalogExercise | undefined {
  return EXERCISES_BY_KEY.get(resolveCatalogKey(key));
}

export function findCatalogMuscle(key: string): CatalogMuscle | undefined {
  return Object.hasOwn(EXERCISE_CATALOG.muscles, key)
    ? EXERCISE_CATALOG.muscles[key as keyof typeof EXERCISE_CATALOG.muscles]
    : undefined;
}

export function findCatalogEquipment(key: string): CatalogEquipment | undefined {
  return Object.hasOwn(EXERCISE_CATALOG.equipment, key)
    ? EXERCISE_CATALOG.equipment[key as keyof typeof EXERCISE_CATALOG.equipment]
    : undefined;
}

/** Trimmed, lower-cased, every run of white space turned into one blank. */
export function normalizeExerciseName(name: string): string {
  return name.trim().toLowerCase().replace(/\s+/g, " ");
}

/** The key every view and statistic uses for an exercise of a workout. */
export function exerciseCatalogKey(title: string, templateId?: string | null): string {
  const id = (templateId ?? "").trim();
  return id !== "" ? resolveCatalogKey(id) : `name:${normalizeExerciseName(title)}`;
}

/** Address of a catalogue picture: folder "flat" (exercises), "muscles" or "equipment". */
export function catalogImageUrl(folder: string, fileName: string): string {
  return `/repdb/${folder}/${encodeURIComponent(fileName)}`;
}

/** "1. first\n2. second" … */
export function numberedLines(lines: readonly string[]): string {
  return lines.map((line, index) => `${index + 1}. ${line}`).join("\n");
}
