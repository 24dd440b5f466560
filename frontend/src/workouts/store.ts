// The workout records while the program runs, the Hevy settings the page needs, and the
// state of a Hevy sync.
import { createExternalStore } from "../shell/externalStore";
import { loadAllRoutineExercises, loadRoutineSets, loadWorkoutRoutines } from "./repository/routines";
import { loadWorkoutExercises, loadWorkoutSessions, loadWorkoutSetEntries } from "./repository/sessionReads";
import { loadHevyApiKey, loadHevySyncOnStartup } from "./repository/settings";
import { EMPTY_WORKOUT_DATA, type WorkoutData } from "./types";

export interface WorkoutState {
  data: WorkoutData;
  loaded: boolean;
  /** Whether a Hevy key is stored. */
  hevyKeyConfigured: boolean;
  hevySyncOnStartup: boolean;
  settingsLoaded: boolean;
  hevySyncing: boolean;
  /** The page's status line (Hevy sync and manual log). */
  status: string;
}

export const workoutStore = createExternalStore<WorkoutState>(() => ({
  data: EMPTY_WORKOUT_DATA,
  loaded: false,
  hevyKeyConfigured: false,
  hevySyncOnStartup: false,
  settingsLoaded: false,
  hevySyncing: false,
  status: "",
}));

export { HEVY_SYNC_AT_START, RELOAD_WORKOUT_DATA, RELOAD_WORKOUT_SETTINGS } from "./loaderNames";

export async function loadWorkoutData(): Promise<WorkoutData> {
  const [sessions, exercises, setEntries, routines, routineExercises, routineSets] = await Promise.all([
    loadWorkoutSessions(),
    loadWorkoutExercises(),
    loadWorkoutSetEntries(),
    loadWorkoutRoutines(),
    loadAllRoutineExercises(),
    loadRoutineSets(),
  ]);
  return { sessions, exercises, setEntries, routines, routineExercises, routineSets };
}

export async function reloadWorkoutData(): Promise<void> {
  workoutStore.update({ data: await loadWorkoutData(), loaded: true });
}

export interface HevySettings {
  key: string;
  syncOnStartup: boolean;
}

let settingsRead: Promise<HevySettings> | null = null;

async function readHevySettings(): Promise<HevySettings> {
  const [key, syncOnStartup] = await Promise.all([loadHevyApiKey(), loadHevySyncOnStartup()]);
  return { key, syncOnStartup };
}

export async function reloadWorkoutSettings(): Promise<void> {
  settingsRead = readHevySettings();
  const { key, syncOnStartup } = await settingsRead;
  workoutStore.update({ hevyKeyConfigured: key.trim() !== "", hevySyncOnStartup: syncOnStartup, settingsLoaded: true });
}

/** The settings as the latest load read them (read now when none ran). */
export function hevySettings(): Promise<HevySettings> {
  return settingsRead ?? readHevySettings();
}
