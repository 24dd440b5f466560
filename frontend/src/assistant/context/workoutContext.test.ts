import { describe, expect, it } from "vitest";
import { catalogToken, catalogTokenList, escapeCatalogField, normalizeCatalogName } from "./catalogText";
import { buildWorkoutAiContext, exerciseCatalogLines, type WorkoutContextInput } from "./workoutContext";
import type { AiCatalogItem } from "./workoutTypes";

const item = (key: string, nameIt: string, fields: Partial<AiCatalogItem> = {}): AiCatalogItem => ({
  key,
  exerciseTitle: nameIt,
  nameIt,
  nameEn: "",
  primaryMuscle: "pectoralis_major",
  secondaryMuscles: [],
  equipment: [],
  exerciseType: "weight_reps",
  ...fields,
});

describe("catalogue text", () => {
  it.each([
    ["  Panca piana, manubri! ", "panca piana manubri"],
    ["Élévation latérale", "elevation laterale"],
    ["Curl--EZ  (bar)", "curl ez bar"],
  ])("normalises the name %j", (name, normalized) => {
    expect(normalizeCatalogName(name)).toBe(normalized);
  });

  it("turns texts into tokens and escapes the line separators of a field", () => {
    expect(catalogToken("  Gran Dorsale (Latissimus) ")).toBe("gran_dorsale_latissimus");
    expect(catalogToken("--:weight_reps:--")).toBe("weight_reps");
    expect(catalogToken("x".repeat(100))).toHaveLength(80);
    expect(catalogTokenList(["Bilanciere", "bilanciere", "", "  ", ...Array.from({ length: 20 }, (_, i) => `a${i}`)])).toEqual([
      "bilanciere",
      ...Array.from({ length: 11 }, (_, i) => `a${i}`),
    ]);
    expect(escapeCatalogField("50% | su\r\ngiù")).toBe("50%25 %7C su%0D%0Agiù");
  });

  it("lists one line per distinct name, sorted without regard to case or accents", () => {
    const catalog = [
      item("repdb:b", "panca piana", { secondaryMuscles: ["triceps_brachii", "anterior_deltoid"], equipment: ["barbell", "flat_bench"] }),
      item("repdb:a", "Àlzate | laterali", { nameEn: "Lateral raise", primaryMuscle: "lateral_deltoid", exerciseType: "Weight Reps" }),
      item("name:panca", "Panca  Piana!"),
      item("name:blank", "", { exerciseTitle: "Crunch" }),
      item("name:none", "", { exerciseTitle: "  " }),
    ];
    expect(exerciseCatalogLines(catalog, "it")).toEqual([
      "0|Àlzate %7C laterali|lateral_deltoid|||weight_reps",
      "1|Crunch|pectoralis_major|||weight_reps",
      "2|panca piana|pectoralis_major|triceps_brachii,anterior_deltoid|barbell,flat_bench|weight_reps",
    ]);
    expect(exerciseCatalogLines(catalog, "en")[1]).toBe("1|Lateral raise|lateral_deltoid|||weight_reps");
  });
});

describe("workout context", () => {
  const input: WorkoutContextInput = {
    sessions: [
      { id: "old", title: " ", performedOn: "2025-12-30", startedAt: null, createdAt: "2025-12-30T08:00:00.000Z", durationSeconds: 3600, ignored: false },
      { id: "new", title: "Petto", performedOn: null, startedAt: "2026-02-03T18:00:00.000Z", createdAt: "2026-02-03T19:00:00.000Z", durationSeconds: 2730, ignored: false },
      { id: "skip", title: "Ignorato", performedOn: "2026-02-04", startedAt: null, createdAt: "2026-02-04T00:00:00.000Z", durationSeconds: 100, ignored: true },
      { id: "undated", title: "x", performedOn: null, startedAt: null, createdAt: "", durationSeconds: null, ignored: false },
    ],
    exercises: [
      { id: "e2", workoutId: "new", exerciseTitle: "Croci", position: 1 },
      { id: "e1", workoutId: "new", exerciseTitle: "Panca", position: 0 },
      { id: "e3", workoutId: "old", exerciseTitle: "Plank", position: 0 },
    ],
    setEntries: [
      { workoutExerciseId: "e1", reps: 10, weightKg: 60 },
      { workoutExerciseId: "e1", reps: 12, weightKg: 60 },
      { workoutExerciseId: "e1", reps: 5, weightKg: 50.5 },
      { workoutExerciseId: "e2", reps: 12, weightKg: null },
      { workoutExerciseId: "e3", reps: null, weightKg: null },
    ],
    routines: [{ id: "r1", name: "Push", color: "#f00" }],
    routineExercises: [
      { id: "re2", routineId: "r1", catalogKey: "name:custom", exerciseTitle: "Mio esercizio", position: 1 },
      { id: "re1", routineId: "r1", catalogKey: "repdb:b", exerciseTitle: "bench", position: 0 },
    ],
    routineSets: [
      { routineExerciseId: "re1", setIndex: 1, targetReps: 8, targetWeightKg: 70, targetDurationSeconds: null, restSeconds: 120 },
      { routineExerciseId: "re1", setIndex: 0, targetReps: 10, targetWeightKg: 60, targetDurationSeconds: null, restSeconds: 90 },
    ],
    exerciseCatalog: null,
    allowRoutineCreation: false,
    language: "it",
  };
  const session = {
    title: "Petto",
    date: "2026-02-03",
    exercises: [
      { title: "Panca", sets: 3, volumeKg: 1573, bestSet: { weightKg: 60, reps: 12 } },
      { title: "Croci", sets: 1, volumeKg: 0, bestSet: { weightKg: 0, reps: 12 } },
    ],
  };

  it("describes recent workouts, years and routines when no routine may be created", () => {
    const context = buildWorkoutAiContext(input);
    expect(context).toMatchObject({
      scope: "workout",
      allowRoutineCreation: false,
      summary: { totalWorkouts: 2, routines: 1, exerciseCatalogItems: 0 },
      exerciseCatalog: [],
      annualStats: [
        { year: 2026, workouts: 1, hours: 0.8, volumeKg: 1573, monthlyWorkouts: [0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0] },
        { year: 2025, workouts: 1, hours: 1, volumeKg: 0, monthlyWorkouts: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1] },
      ],
      latestWorkouts: [
        { ...session, durationMin: 46, volumeKg: 1573, sets: 4 },
        { title: "Workout", date: "2025-12-30", durationMin: 60, volumeKg: 0, sets: 1, exercises: [{ title: "Plank", sets: 1, volumeKg: 0 }] },
      ],
      routines: [
        {
          id: "r1",
          name: "Push",
          color: "#f00",
          exercises: [
            {
              title: "bench",
              catalogKey: "repdb:b",
              sets: [
                { reps: 10, weightKg: 60, durationSec: null, restSec: 90 },
                { reps: 8, weightKg: 70, durationSec: null, restSec: 120 },
              ],
            },
            { title: "Mio esercizio", catalogKey: "name:custom", sets: [] },
          ],
        },
      ],
    });
    expect(context.latestWorkouts[1].exercises[0]).not.toHaveProperty("bestSet");
    expect(context.aiInstructions.routineProposal).toContain('vai nella tab "Schede" e clicca "Crea scheda con l\'IA".');
  });

  it("carries the catalogue, the last three workouts and the routines by name when a routine may be created", () => {
    const context = buildWorkoutAiContext({ ...input, allowRoutineCreation: true, exerciseCatalog: [item("repdb:b", "Panca piana"), item("repdb:c", "Croci")] });
    expect(context).toEqual({
      contextVersion: 4,
      scope: "workout",
      allowRoutineCreation: true,
      exerciseCatalogFormat: "metadata-v4",
      aiInstructions: { routineProposal: expect.stringContaining("metadata-v4: catalogId|titolo localizzato") },
      summary: { totalWorkouts: 2, routines: 1, exerciseCatalogItems: 2 },
      exerciseCatalog: ["0|Croci|pectoralis_major|||weight_reps", "1|Panca piana|pectoralis_major|||weight_reps"],
      latestWorkouts: [
        { title: "Petto", date: "2026-02-03", durationMin: 46, sets: 4, exercises: [{ title: "Panca", sets: 3 }, { title: "Croci", sets: 1 }] },
        { title: "Workout", date: "2025-12-30", durationMin: 60, sets: 1, exercises: [{ title: "Plank", sets: 1 }] },
      ],
      existingRoutines: [{ name: "Push", exercises: ["Panca piana", "Mio esercizio"] }],
    });
  });
});
