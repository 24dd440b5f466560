// What the live workout's controls do: loading, starting, finishing.
import { markSyncUpdateRequested } from "../../../shell/syncRequests";
import { errorText } from "../../../shell/errorText";
import type { AppLanguage } from "../../../shell/i18n/language";
import type { Translate } from "../../../shell/i18n/translator";
import { restartRestClock, setLiveWorkout, liveWorkoutStore } from "../../live/liveStore";
import { IDLE_WORKOUT, hasUnreadableActuals, openSetup, routineUpdate, saveInput, startRoutine, toggleSet, type FinishChoice } from "../../live/liveWorkout";
import {
  createWorkoutRoutine,
  DEFAULT_ROUTINE_COLOR,
  loadExerciseCatalog,
  loadRoutineExercises,
  loadRoutineSetsOf,
  loadWorkoutRoutines,
  replaceRoutineExercises,
  saveActiveWorkout,
} from "../../repository";
import { reloadWorkoutData } from "../../store";

/** The routine chooser; lists that fail to load stay empty. */
export async function openLiveSetup(): Promise<void> {
  setLiveWorkout(() => openSetup([], []));
  const [routines, catalog] = await Promise.all([
    loadWorkoutRoutines().catch(() => []),
    loadExerciseCatalog().catch(() => []),
  ]);
  setLiveWorkout((state) => (state.phase === "setup" ? { ...state, routines, catalog } : state));
}

export async function startLiveRoutine(routineId: string, t: Translate, language: AppLanguage): Promise<void> {
  try {
    const [exercises, sets, catalog] = await Promise.all([loadRoutineExercises(routineId), loadRoutineSetsOf(routineId), loadExerciseCatalog()]);
    setLiveWorkout((state) => startRoutine(state, routineId, { exercises, sets, catalog }, new Date().toISOString(), language));
  } catch (error) {
    console.error("Loading the routine failed", error);
    setLiveWorkout((state) => ({ ...state, phase: "setup", error: t("desktop.routine.load.error") }));
  }
}

/** Toggles a set; a completed one starts its rest from now. */
export function toggleLiveSet(setId: string): void {
  const before = liveWorkoutStore.get().restTimer;
  const after = setLiveWorkout((state) => toggleSet(state, setId)).restTimer;
  if (after && after !== before) restartRestClock();
}

/** Loads what a restored workout needs that is not kept across a reload. */
export async function refreshLiveLists(): Promise<void> {
  const state = liveWorkoutStore.get();
  if (state.phase === "idle" || state.catalog.length > 0) return;
  const [routines, catalog] = await Promise.all([loadWorkoutRoutines().catch(() => []), loadExerciseCatalog().catch(() => [])]);
  setLiveWorkout((current) => (current.phase === "idle" ? current : { ...current, routines, catalog }));
}

export async function finishLiveWorkout(choice: FinishChoice, t: Translate, language: AppLanguage): Promise<void> {
  if (choice === "discard") {
    setLiveWorkout(() => IDLE_WORKOUT);
    return;
  }
  if (liveWorkoutStore.get().phase !== "active") return;
  if (hasUnreadableActuals(liveWorkoutStore.get(), language)) {
    setLiveWorkout((current) => ({ ...current, error: t("common.number.fixBeforeSaving"), finishOpen: false }));
    return;
  }
  const state = setLiveWorkout((current) => ({ ...current, phase: "saving", error: null, finishOpen: false }));
  try {
    await saveActiveWorkout(saveInput(state, new Date().toISOString(), language));
    if (choice === "save-update" && state.routineId) {
      const routine = state.routines.find((candidate) => candidate.id === state.routineId);
      await createWorkoutRoutine({ id: state.routineId, name: state.title, color: routine?.color ?? DEFAULT_ROUTINE_COLOR });
      await replaceRoutineExercises(state.routineId, routineUpdate(state, language));
    }
    setLiveWorkout(() => IDLE_WORKOUT);
    markSyncUpdateRequested("workout");
    await reloadWorkoutData().catch((error: unknown) => console.error("Reloading the workouts failed", error));
  } catch (error) {
    console.error("Saving the workout failed", error);
    setLiveWorkout((current) => ({ ...current, phase: "active", error: t("desktop.workout.save.error", { message: errorText(error) }) }));
  }
}
