// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { CatalogRow, RoutineExercise, RoutineSet, WorkoutRoutine } from "../types";
import {
  addExercise,
  addSet,
  changeRest,
  formatElapsed,
  fromStored,
  openSetup,
  removeSet,
  routineUpdate,
  saveInput,
  startRoutine,
  toStored,
  toggleSet,
  updateActual,
  type LiveWorkoutState,
} from "./liveWorkout";

const routine: WorkoutRoutine = { id: "r", name: "Push", color: "#4fd37b", position: 0, createdAt: "" };
const exercises: RoutineExercise[] = [
  { id: "bench", routineId: "r", catalogKey: "repdb:bench-press", exerciseTitle: "Panca", position: 0, createdAt: "" },
  { id: "fly", routineId: "r", catalogKey: "repdb:cable-crossover", exerciseTitle: "Croci", position: 1, createdAt: "" },
];
const set = (id: string, exercise: string, setIndex: number, weight: number | null, rest = 90): RoutineSet => ({
  id,
  routineExerciseId: exercise,
  setIndex,
  targetReps: 8,
  targetWeightKg: weight,
  targetDurationSeconds: null,
  restSeconds: rest,
  createdAt: "",
});
const sets = [set("b1", "bench", 0, 80), set("b2", "bench", 1, 80), set("f1", "fly", 0, null, 0)];

function started(): LiveWorkoutState {
  return startRoutine(openSetup([routine], []), "r", { exercises, sets, catalog: [] }, "2026-03-10T17:00:00.000Z", "it");
}

describe("the live workout", () => {
  it("starts from a routine with the targets as the values to do", () => {
    const state = started();
    expect(state).toMatchObject({ phase: "active", title: "Push", routineId: "r", elapsedSeconds: 0 });
    expect(state.exercises.map((e) => [e.id, e.exerciseTemplateId])).toEqual([
      ["bench", "repdb:bench-press"],
      ["fly", "repdb:cable-crossover"],
    ]);
    expect(state.sets.map((s) => [s.actualWeightKg, s.actualReps, s.completed])).toEqual([
      ["80", "8", false],
      ["80", "8", false],
      ["", "8", false],
    ]);
  });

  it("writes the targets in the interface language and reads them back with its marks", () => {
    const loaded = { exercises, sets: [set("b1", "bench", 0, 62.5)], catalog: [] };
    const italian = startRoutine(openSetup([routine], []), "r", loaded, "2026-03-10T17:00:00.000Z", "it");
    expect(italian.sets[0].actualWeightKg).toBe("62,5");
    expect(startRoutine(openSetup([routine], []), "r", loaded, "2026-03-10T17:00:00.000Z", "en").sets[0].actualWeightKg).toBe("62.5");
    const done = toggleSet(updateActual(italian, "b1", "actualReps", "1.000"), "b1");
    expect(saveInput(done, "2026-03-10T18:00:00.000Z", "it").exercises[0].sets).toEqual([{ reps: 1000, weightKg: 62.5, durationSeconds: null }]);
  });

  it("runs the rest countdown: start on completion, ±15 s, stop when its set is un-completed", () => {
    let state = toggleSet(started(), "b1");
    expect(state.restTimer).toEqual({ setId: "b1", total: 90, remaining: 90 });
    expect(changeRest(state, 15).restTimer).toEqual({ setId: "b1", total: 105, remaining: 105 });
    state = { ...state, restTimer: { setId: "b1", total: 90, remaining: 10 } };
    expect(changeRest(changeRest(state, -15), -15).restTimer).toEqual({ setId: "b1", total: 90, remaining: 1 });
    // A set without rest starts nothing and leaves the running countdown; un-completing another set leaves it too.
    state = toggleSet(state, "f1");
    expect(state.restTimer?.setId).toBe("b1");
    expect(toggleSet(state, "f1").restTimer?.setId).toBe("b1");
    expect(toggleSet(state, "b1").restTimer).toBeNull();
    expect(toggleSet(toggleSet(state, "b2"), "b2").restTimer).toBeNull();
  });

  it("adds sets from the last one, keeps an exercise's last set, renumbers after a removal", () => {
    let state = updateActual(started(), "b2", "actualWeightKg", "85");
    state = addSet(state, "bench", "b3");
    expect(state.sets.find((s) => s.id === "b3")).toMatchObject({ setIndex: 2, targetWeightKg: 80, actualWeightKg: "85", restSeconds: 90, completed: false });
    state = removeSet(state, "b1");
    expect(state.sets.filter((s) => s.exerciseId === "bench").map((s) => [s.id, s.setIndex])).toEqual([
      ["b2", 0],
      ["b3", 1],
    ]);
    expect(removeSet(state, "f1")).toBe(state);
    const row = { key: "repdb:plank", exerciseType: "duration" } as CatalogRow;
    state = addExercise(state, row, { exercise: "plank", set: "p1" }, "Plank");
    expect(state.sets.find((s) => s.id === "p1")).toMatchObject({ targetReps: null, targetWeightKg: null, targetDurationSeconds: 60, restSeconds: 90 });
  });

  it("saves completed sets only and writes today's values back as targets", () => {
    let state = updateActual(started(), "b1", "actualWeightKg", "82,5");
    state = updateActual(state, "b2", "actualWeightKg", "");
    state = toggleSet(state, "b1");
    state = { ...state, elapsedSeconds: 3725 };
    expect(saveInput(state, "2026-03-10T18:02:05.000Z", "it")).toEqual({
      id: state.sessionId,
      title: "Push",
      routineId: "r",
      startedAt: "2026-03-10T17:00:00.000Z",
      endedAt: "2026-03-10T18:02:05.000Z",
      durationSeconds: 3725,
      exercises: [{ exerciseTitle: "Panca", exerciseTemplateId: "repdb:bench-press", sets: [{ reps: 8, weightKg: 82.5, durationSeconds: null }] }],
    });
    expect(saveInput(started(), "x", "it").exercises).toEqual([]);
    const update = routineUpdate(state, "it");
    expect(update[0].sets.map((s) => [s.setIndex, s.targetWeightKg, s.targetReps])).toEqual([
      [0, 82.5, 8],
      [1, 80, 8],
    ]);
    expect(formatElapsed(3725)).toBe("1:02:05");
    expect(formatElapsed(65)).toBe("01:05");
  });

  it("comes back after a restart with the time that passed on both clocks", () => {
    const state = { ...toggleSet(started(), "b1"), elapsedSeconds: 600, view: "minimized" as const };
    const stored = JSON.parse(JSON.stringify(toStored(state, 1_000_000))) as unknown;
    const back = fromStored(stored, 1_000_000 + 30_500);
    expect(back).toMatchObject({ phase: "active", view: "minimized", elapsedSeconds: 630, restTimer: { setId: "b1", remaining: 60 } });
    expect(back.sets).toEqual(state.sets);
    expect(fromStored(stored, 1_000_000 + 120_000).restTimer).toBeNull();
    const interrupted = fromStored({ ...(stored as object), phase: "saving" }, 1_000_000);
    expect(interrupted.phase).toBe("active");
    // Saved again, it is stored under the id it had when the save was interrupted.
    expect(state.sessionId).toMatch(/^[0-9a-f-]{36}$/);
    expect(saveInput(interrupted, "2026-03-01T10:00:00.000Z", "it").id).toBe(state.sessionId);
    for (const broken of [undefined, null, "x", { phase: "idle", exercises: [], sets: [] }, { phase: "active" }]) expect(fromStored(broken, 0).phase).toBe("idle");
  });
});

describe("the live workout's clocks", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    localStorage.clear();
    vi.resetModules();
  });
  afterEach(() => vi.useRealTimers());

  it("tick each second while active, end the countdown before 0 and keep a stored copy until discarded", async () => {
    const { liveWorkoutStore, setLiveWorkout, resetLiveWorkout, LIVE_WORKOUT_KEY } = await import("./liveStore");
    setLiveWorkout(() => started());
    setLiveWorkout((state) => toggleSet({ ...state, sets: state.sets.map((s) => ({ ...s, restSeconds: 3 })) }, "b1"));
    vi.advanceTimersByTime(2000);
    expect(liveWorkoutStore.get()).toMatchObject({ elapsedSeconds: 2, restTimer: { remaining: 1 } });
    vi.advanceTimersByTime(1000);
    expect(liveWorkoutStore.get()).toMatchObject({ elapsedSeconds: 3, restTimer: null });
    expect(JSON.parse(localStorage.getItem(LIVE_WORKOUT_KEY) ?? "{}")).toMatchObject({ phase: "active", elapsedSeconds: 3 });

    setLiveWorkout((state) => ({ ...state, phase: "saving" }));
    vi.advanceTimersByTime(5000);
    expect(liveWorkoutStore.get().elapsedSeconds).toBe(3);
    setLiveWorkout((state) => ({ ...state, phase: "active" }));
    vi.advanceTimersByTime(1000);
    expect(liveWorkoutStore.get().elapsedSeconds).toBe(4);

    resetLiveWorkout();
    vi.advanceTimersByTime(3000);
    expect(liveWorkoutStore.get()).toMatchObject({ phase: "idle", elapsedSeconds: 0 });
    expect(localStorage.getItem(LIVE_WORKOUT_KEY)).toBeNull();
  });

  it("resumes a stored workout on the next page load and keeps its clock going", async () => {
    const { LIVE_WORKOUT_KEY } = await import("./liveStore");
    // What the previous page left, ten seconds ago.
    localStorage.setItem(LIVE_WORKOUT_KEY, JSON.stringify(toStored({ ...started(), elapsedSeconds: 101 }, Date.now() - 10_000)));
    vi.resetModules();
    const { liveWorkoutStore } = await import("./liveStore");
    expect(liveWorkoutStore.get()).toMatchObject({ phase: "active", elapsedSeconds: 111 });
    await Promise.resolve();
    vi.advanceTimersByTime(2000);
    expect(liveWorkoutStore.get().elapsedSeconds).toBe(113);
  });
});
