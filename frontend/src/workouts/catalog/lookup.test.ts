import { describe, expect, it } from "vitest";
import { EXERCISE_CATALOG, catalogAttribution } from "./catalog";
import {
  catalogImageUrl,
  exerciseCatalogKey,
  findCatalogEquipment,
  findCatalogExercise,
  findCatalogMuscle,
  normalizeExerciseName,
  numberedLines,
  resolveCatalogKey,
} from "./lookup";
import { muscleGroupOf } from "./muscleGroups";

describe("catalogue keys", () => {
  it.each([
    ["bench-press-barbell", "repdb:bench-press"],
    ["79D0BB3A", "repdb:bench-press"],
    ["ab-wheel", "repdb:ab-wheel-rollout"],
    ["99D5F10E", "repdb:ab-wheel-rollout"],
    ["repdb:bench-press", "repdb:bench-press"],
    ["79d0bb3a", "79d0bb3a"],
    ["name:squat libero", "name:squat libero"],
    ["constructor", "constructor"],
  ])("resolves %j to %j", (key, expected) => {
    expect(resolveCatalogKey(key)).toBe(expected);
  });

  it("finds exercises through current, legacy and Hevy keys, and nothing else", () => {
    expect(findCatalogExercise("bench-press-barbell")?.nameIt).toBe("Panca piana con bilanciere");
    expect(findCatalogExercise("99D5F10E")?.key).toBe("repdb:ab-wheel-rollout");
    expect(findCatalogExercise("name:panca")).toBeUndefined();
    expect(findCatalogExercise("__proto__")).toBeUndefined();
  });

  it("finds muscles and equipment by key only", () => {
    expect(findCatalogMuscle("quadriceps")?.nameIt).toBe("Quadricipiti");
    expect(findCatalogEquipment("barbell")?.image).toBe("barbell.webp");
    for (const key of ["toString", "__proto__", "quads", "Barbell"]) {
      expect(findCatalogMuscle(key)).toBeUndefined();
      expect(findCatalogEquipment(key)).toBeUndefined();
    }
  });

  it.each([
    ["  Squat \t Libero  ", null, "name:squat libero"],
    ["Panca", "  ", "name:panca"],
    ["Panca", " 79D0BB3A ", "repdb:bench-press"],
    ["Something", "ABCDEF12", "ABCDEF12"],
  ])("keys %j with template id %j as %j", (title, templateId, expected) => {
    expect(exerciseCatalogKey(title, templateId)).toBe(expected);
  });

  it("normalises names by trimming, lower-casing and collapsing white space", () => {
    expect(normalizeExerciseName("\n Curl  CON\u00a0Manubri ")).toBe("curl con manubri");
  });

  it("resolves every Hevy id of the preset exercise order to an exercise", () => {
    const hevyIds = EXERCISE_CATALOG.exercises.flatMap((exercise) => exercise.hevyIds);
    expect(hevyIds).toHaveLength(20);
    for (const id of hevyIds) expect(findCatalogExercise(id)?.hevyIds, id).toContain(id);
  });
});

describe("catalogue texts and addresses", () => {
  it("builds picture addresses with the file name percent-encoded", () => {
    expect(catalogImageUrl("flat", "bench-press-start.webp")).toBe("/repdb/flat/bench-press-start.webp");
    expect(catalogImageUrl("muscles", "a b/ü?.webp")).toBe("/repdb/muscles/a%20b%2F%C3%BC%3F.webp");
  });

  it("numbers lines from one", () => {
    expect(numberedLines(["Lie down.", "Press."])).toBe("1. Lie down.\n2. Press.");
    expect(numberedLines([])).toBe("");
  });

  it("labels the attribution with the domain of its link", () => {
    expect(catalogAttribution("https://kelvara.app/exercise-catalogue")).toEqual({
      label: "Exercise data by RepDB (kelvara.app)",
      url: "https://kelvara.app/exercise-catalogue",
    });
    expect(catalogAttribution("").label).toBe("Exercise data by RepDB");
  });
});

describe("muscleGroupOf", () => {
  it.each([
    ["pectoralis_major", "petto"],
    [" Trapezi ", "schiena"],
    ["supraspinatus", "spalle"],
    ["forearm_flexors", "braccia"],
    ["hip_flexors", "addome"],
    ["soleus", "gambe"],
    ["CALVES", "gambe"],
    ["neck", undefined],
    ["", undefined],
    ["toString", undefined],
  ])("puts %j in %j", (muscle, group) => {
    expect(muscleGroupOf(muscle)).toBe(group);
  });
});
