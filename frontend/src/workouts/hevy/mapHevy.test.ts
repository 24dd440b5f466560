import { describe, expect, it } from "vitest";
import { findCatalogExercise } from "../catalog/lookup";
import { mapHevyExercise, mapHevySet, mapHevyWorkout } from "./mapHevy";

describe("mapping a raw Hevy workout", () => {
  it("reads ids, titles, times and durations from the fields the service may send", () => {
    expect(
      mapHevyWorkout({ id: 42, title: "  Push ", start_time: "2026-03-01T08:00:00Z", end_time: "2026-03-01T09:15:30Z" }),
    ).toMatchObject({ externalId: "42", title: "Push", performedOn: "2026-03-01", durationSeconds: 4530, startedAt: "2026-03-01T08:00:00.000Z" });

    const cases: [Record<string, unknown>, Record<string, unknown>][] = [
      [{ id: "a", duration_seconds: "3600.4", start_time: "2026-03-01T08:00:00Z", end_time: "2026-03-01T10:00:00Z" }, { durationSeconds: 3600 }],
      [{ id: null, workout_id: " w-7 ", title: "   " }, { externalId: "w-7", title: "Workout", durationSeconds: null, exercises: [] }],
      // Late evening east of UTC: the UTC date counts.
      [{ id: "b", startTime: "2026-03-02T00:30:00+02:00" }, { performedOn: "2026-03-01" }],
      [{ id: "c", date: "2026-04-09", end_time: "2026-05-01T10:00:00Z" }, { performedOn: "2026-04-09", startedAt: null }],
      [{ id: "d", end_time: "2026-05-01T10:00:00Z", durationSeconds: -30 }, { performedOn: "2026-05-01", durationSeconds: 0 }],
      [{ id: "e", start_time: "not a time", exercises: "nope" }, { startedAt: null, performedOn: null, exercises: [] }],
    ];
    for (const [raw, expected] of cases) expect(mapHevyWorkout(raw)).toMatchObject(expected);
  });

  it("drops workouts without an id and elements that are not objects", () => {
    for (const raw of [{ title: "x" }, { id: "  " }, { id: Number.NaN }, null, "text", [1]]) expect(mapHevyWorkout(raw)).toBeNull();
    expect(mapHevyWorkout({ id: "x", exercises: [null, 3, { title: "Squat" }] })?.exercises.map((e) => e.exerciseTitle)).toEqual(["Squat"]);
  });

  it("keeps an exercise's template id, which the catalogue resolves", () => {
    const exercise = mapHevyExercise({ name: " ", exercise_template_id: " 79D0BB3A ", exercise_sets: [{ reps: 5 }] });
    expect(exercise).toMatchObject({ exerciseTitle: "Esercizio", exerciseTemplateId: "79D0BB3A" });
    expect(findCatalogExercise(exercise.exerciseTemplateId ?? "")?.key).toBe("repdb:bench-press");
    expect(mapHevyExercise({ title: "Row", template_id: 1234 }).exerciseTemplateId).toBe("1234");
    expect(mapHevyExercise({ title: "Row", exercise_template_id: "" }).exerciseTemplateId).toBeNull();
  });

  it("reads set values through null fields and unreadable texts", () => {
    expect(mapHevySet({ reps: null, rep_count: "8", weight_kg: "abc", distance_m: 120, seconds: "45", set_type: "warmup" })).toEqual({
      reps: 8,
      weightKg: null,
      distanceMeters: 120,
      durationSeconds: 45,
      setType: "warmup",
      rawPayload: null,
    });
    expect(mapHevySet({ kg: 60, type: 3 })).toMatchObject({ weightKg: 60, setType: null, reps: null });
  });
});
