// The catalogue checker: proves the counts, value sets and references of the built-in catalogue.
import { describe, expect, it } from "vitest";
import { EXERCISE_CATALOG } from "./catalog";
import { CATALOG_EQUIPMENT } from "./equipment";
import { CATALOG_MUSCLES } from "./muscles";
import { CATALOG_PLAN, CATALOG_SLICES } from "./plan";
import { britishSpellings } from "../../testing/spelling";
import { SLICE_TEXTS } from "./texts";
import {
  BODY_PARTS,
  DIFFICULTIES,
  EQUIPMENT_KEYS,
  EXERCISE_CATEGORIES,
  EXERCISE_TYPES,
  FORCE_TYPES,
  MECHANICS,
  MUSCLE_KEYS,
  type ExerciseTexts,
} from "./types";

/** Slices whose texts are finished; a writer adds the slice here when its file is complete. */
const WRITTEN_SLICES: readonly string[] = ["chest", "shoulders", "back", "arms", "full-body", "legs", "hips", "core"];

const PRESET_HEVY_IDS = [
  "527DA061", "392887AA", "79D0BB3A", "07B38369", "651F844C", "93A552C6", "21310F5F", "68F8A292", "1B2B1E7C", "4E5257DE",
  "D82EA543", "55E6546F", "B09A1304", "DE68C825", "8BAB2735", "37FCC2BB", "7E3BC8B6", "DCF3B31B", "7952B5CD", "99D5F10E",
];

function tally(values: readonly string[]): Record<string, number> {
  const counts: Record<string, number> = {};
  for (const value of values) counts[value] = (counts[value] ?? 0) + 1;
  return counts;
}

function within(list: readonly unknown[], min: number, max: number): boolean {
  return list.length >= min && list.length <= max;
}

describe("catalogue muscles and equipment", () => {
  it("has the 30 muscles with their fields and 27 distinct pictures", () => {
    expect(Object.keys(CATALOG_MUSCLES).sort()).toEqual([...MUSCLE_KEYS].sort());
    for (const [key, muscle] of Object.entries(CATALOG_MUSCLES)) {
      expect(muscle.nameIt && muscle.nameEn && muscle.scientificName, key).toBeTruthy();
      expect(BODY_PARTS, key).toContain(muscle.region);
      expect(within(muscle.searchAliases, 3, 7), key).toBe(true);
      expect(muscle.image, key).toMatch(/^[a-z]+(-[a-z]+)*\.webp$/);
    }
    expect(new Set(Object.values(CATALOG_MUSCLES).map((muscle) => muscle.image)).size).toBe(27);
  });

  it("has the 60 kinds of equipment, each picture named after its key", () => {
    expect(Object.keys(CATALOG_EQUIPMENT).sort()).toEqual([...EQUIPMENT_KEYS].sort());
    expect(EQUIPMENT_KEYS).toHaveLength(60);
    for (const [key, item] of Object.entries(CATALOG_EQUIPMENT)) {
      expect(item.nameIt && item.nameEn, key).toBeTruthy();
      expect(item.searchAliases.length, key).toBeGreaterThan(0);
      expect(item.image).toBe(`${key.replaceAll("_", "-")}.webp`);
    }
  });
});

describe("catalogue plan", () => {
  const plan = CATALOG_PLAN;

  it("lists 601 exercises with unique slug keys, ordered by key", () => {
    expect(plan).toHaveLength(601);
    const keys = plan.map((exercise) => exercise.key);
    expect(new Set(keys).size).toBe(601);
    expect(keys).toEqual([...keys].sort());
    for (const exercise of plan) {
      expect(exercise.sourceId).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/);
      expect(exercise.key).toBe(`repdb:${exercise.sourceId}`);
    }
  });

  it("hits the category and exercise-type counts", () => {
    expect(tally(plan.map((exercise) => exercise.category))).toEqual({
      strength: 491,
      stretching: 76,
      cardio: 16,
      olympic: 14,
      plyometrics: 4,
    });
    expect(tally(plan.map((exercise) => exercise.exerciseType))).toEqual({
      weight_reps: 360,
      reps_only: 141,
      duration: 93,
      distance_duration: 6,
      weight_duration: 1,
    });
  });

  it("uses only the value sets and list sizes of the record", () => {
    for (const exercise of plan) {
      const where = exercise.key;
      expect(EXERCISE_CATEGORIES, where).toContain(exercise.category);
      expect(FORCE_TYPES, where).toContain(exercise.forceType);
      expect(MECHANICS, where).toContain(exercise.mechanic);
      expect(DIFFICULTIES, where).toContain(exercise.difficulty);
      expect(BODY_PARTS, where).toContain(exercise.bodyPart);
      expect(EXERCISE_TYPES, where).toContain(exercise.exerciseType);
      expect(within(exercise.primaryMuscles, 1, 4), where).toBe(true);
      expect(within(exercise.equipment, 0, 2), where).toBe(true);
      expect(within(exercise.equipmentAlternatives, 0, 4), where).toBe(true);
      expect(within(exercise.legacyKeys, 0, 2), where).toBe(true);
      expect(within(exercise.hevyIds, 0, 2), where).toBe(true);
      for (const id of exercise.hevyIds) expect(id, where).toMatch(/^[0-9A-F]{8}$/);
      const muscles = [...exercise.primaryMuscles, ...exercise.secondaryMuscles];
      expect(new Set(muscles).size, where).toBe(muscles.length);
      for (const muscle of muscles) expect(MUSCLE_KEYS, where).toContain(muscle);
      const equipment = [...exercise.equipment, ...exercise.equipmentAlternatives];
      expect(new Set(equipment).size, where).toBe(equipment.length);
      for (const item of equipment) expect(EQUIPMENT_KEYS, where).toContain(item);
    }
  });

  it("names 1056 distinct pictures: 467 start and peak pairs, 134 main, six shared with a sister", () => {
    const pairs = plan.filter((exercise) => exercise.images.length === 2);
    const mains = plan.filter((exercise) => exercise.images.length === 1);
    expect(pairs).toHaveLength(467);
    expect(mains).toHaveLength(134);
    const own = (exercise: (typeof plan)[number]) => exercise.images[0].startsWith(`${exercise.sourceId}-`);
    for (const exercise of mains) expect(exercise.images).toEqual([`${exercise.sourceId}-main.webp`]);
    const shared = pairs.filter((exercise) => !own(exercise));
    expect(shared).toHaveLength(6);
    const bySlug = new Map(plan.map((exercise) => [exercise.sourceId, exercise]));
    for (const exercise of shared) {
      const sister = bySlug.get(exercise.images[0].replace(/-start\.webp$/, ""));
      expect(sister && own(sister) && sister.images, exercise.key).toEqual(exercise.images);
    }
    for (const exercise of pairs.filter(own)) {
      expect(exercise.images).toEqual([`${exercise.sourceId}-start.webp`, `${exercise.sourceId}-peak.webp`]);
    }
    const references = plan.flatMap((exercise) => exercise.images);
    expect(references).toHaveLength(1068);
    const files = new Set(references);
    expect(files.size).toBe(1056);
    expect([...files].filter((file) => file.endsWith("-start.webp"))).toHaveLength(461);
    expect([...files].filter((file) => file.endsWith("-peak.webp"))).toHaveLength(461);
  });

  it("has legacy keys and Hevy ids that are unique and never current keys", () => {
    const current = new Set(plan.flatMap((exercise) => [exercise.key, exercise.sourceId]));
    const old = plan.flatMap((exercise) => [...exercise.legacyKeys, ...exercise.hevyIds]);
    expect(new Set(old).size).toBe(old.length);
    for (const key of old) expect(current.has(key), key).toBe(false);
    expect(old).toHaveLength(520);
    expect(plan.flatMap((exercise) => exercise.hevyIds).sort()).toEqual([...PRESET_HEVY_IDS].sort());
  });
});

describe("assembled catalogue", () => {
  it("carries the version, time, source and the maps of the record", () => {
    expect(EXERCISE_CATALOG.catalogVersion).toBe(2026082405);
    expect(EXERCISE_CATALOG.generatedAt).toBe("2026-08-24T10:04:55Z");
    expect(EXERCISE_CATALOG.source).toBe("repdb-free");
    expect(EXERCISE_CATALOG.attribution.label).toMatch(/^Exercise data by RepDB( \(.+\))?$/);
    expect(Object.keys(EXERCISE_CATALOG.muscles)).toHaveLength(30);
    expect(Object.keys(EXERCISE_CATALOG.equipment)).toHaveLength(60);
    expect(EXERCISE_CATALOG.exercises.map((exercise) => exercise.key)).toEqual(CATALOG_PLAN.map((exercise) => exercise.key));
  });

  it("has every field in every exercise record", () => {
    const fields = Object.keys(EXERCISE_CATALOG.exercises[0]).sort();
    expect(fields).toHaveLength(24);
    for (const exercise of EXERCISE_CATALOG.exercises) expect(Object.keys(exercise).sort(), exercise.key).toEqual(fields);
  });

  it("maps exactly the legacy keys and Hevy ids to the exercise that lists them", () => {
    const expected = EXERCISE_CATALOG.exercises.flatMap((exercise) =>
      [...exercise.legacyKeys, ...exercise.hevyIds].map((old) => [old, exercise.key]),
    );
    expect([...EXERCISE_CATALOG.legacyMappings]).toEqual(expected);
    expect(EXERCISE_CATALOG.legacyMappings.size).toBe(520);
    const perTarget = tally([...EXERCISE_CATALOG.legacyMappings.values()]);
    // 500 earlier keys (two per exercise) and the 20 given Hevy ids (one per exercise).
    expect(tally(Object.values(perTarget).map(String))).toEqual({ "2": 230, "3": 20 });
  });

  it("has unique Italian names", () => {
    const names = EXERCISE_CATALOG.exercises.map((exercise) => exercise.nameIt.toLowerCase());
    expect(names.filter((name, index) => names.indexOf(name) !== index)).toEqual([]);
  });
});

const TEXT_RULES: [keyof ExerciseTexts | "English spelling", (texts: ExerciseTexts) => boolean][] = [
  ["nameIt", (t) => t.nameIt.trim() !== ""],
  ["nameEn", (t) => t.nameEn.trim() !== ""],
  [
    "searchAliases",
    (t) => within(t.searchAliases, 3, 8) && t.searchAliases.every((a) => a.trim() !== "" && a !== t.nameIt && a !== t.nameEn),
  ],
  ["descriptionIt", (t) => /^[^.!?]{60,219}[.]$/u.test(t.descriptionIt.replace(/\b(ecc|es)\./g, "$1"))],
  ["descriptionEn", (t) => /^[^.!?]{60,219}[.]$/u.test(t.descriptionEn.replace(/\b(etc|e\.g)\./g, "$1"))],
  ["instructionsIt", (t) => within(t.instructionsIt, 4, 7) && t.instructionsIt.length === t.instructionsEn.length],
  ["instructionsEn", (t) => t.instructionsEn.every((step) => step.trim() !== "")],
  ["tipsIt", (t) => within(t.tipsIt, 2, 4) && t.tipsIt.length === t.tipsEn.length],
  ["tipsEn", (t) => t.tipsEn.every((tip) => tip.trim() !== "") && t.tipsIt.every((tip) => tip.trim() !== "")],
  ["English spelling", (t) => britishSpellings([t.nameEn, t.descriptionEn, ...t.instructionsEn, ...t.tipsEn].join("\n")).length === 0],
];

describe("catalogue texts", () => {
  const planned = new Map(CATALOG_PLAN.map((exercise) => [exercise.key, exercise.slice]));

  it("keeps every written entry in the slice file of its exercise and follows the writing rules", () => {
    for (const slice of CATALOG_SLICES) {
      for (const [key, texts] of Object.entries(SLICE_TEXTS[slice])) {
        expect(planned.get(key), key).toBe(slice);
        for (const [field, rule] of TEXT_RULES) expect(rule(texts), `${key} ${field}`).toBe(true);
      }
    }
  });

  it("has unique Italian names", () => {
    const names = CATALOG_SLICES.flatMap((slice) => Object.values(SLICE_TEXTS[slice]).map((t) => t.nameIt.toLowerCase()));
    const repeated = names.filter((name, index) => names.indexOf(name) !== index);
    expect(repeated).toEqual([]);
  });

  it("has every exercise of the finished slices written", () => {
    for (const slice of WRITTEN_SLICES) {
      const missing = CATALOG_PLAN.filter((e) => e.slice === slice && !SLICE_TEXTS[slice][e.key]).map((e) => e.key);
      expect(missing, slice).toEqual([]);
    }
  });

  // Pending until every slice is written: then WRITTEN_SLICES lists them all and this runs.
  it.skipIf(WRITTEN_SLICES.length < CATALOG_SLICES.length)("has every slice written", () => {
    expect([...WRITTEN_SLICES].sort()).toEqual([...CATALOG_SLICES].sort());
  });
});
