import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { HEVY_SYNC_FAILED, syncHevyAtStart } from "./hevy/syncHevy";
import { HEVY_SYNC_AT_START, RELOAD_WORKOUT_DATA, RELOAD_WORKOUT_SETTINGS, reloadWorkoutData, reloadWorkoutSettings, workoutStore } from "./store";

export default defineShellModule({
  id: "workouts",
  sections: ["workout"],
  headerEntry: "workout",
  View: lazyView(() => import("./page/WorkoutsPage")),
  loaders: [
    // The Hevy key and the start-up switch; failures are only logged.
    { name: RELOAD_WORKOUT_SETTINGS, order: 14, load: reloadWorkoutSettings },
    { name: RELOAD_WORKOUT_DATA, order: 15, load: reloadWorkoutData, reloadOnSync: ["workout"] },
    // Once per page session, after the settings above; a failed import reaches the banner.
    { name: HEVY_SYNC_AT_START, order: 15.5, load: syncHevyAtStart, failureMessage: HEVY_SYNC_FAILED },
  ],
  assistant: {
    workout: {
      records: () => workoutStore.get().data,
      // The catalogue and the writes load with their own chunk.
      loadExerciseCatalog: async () => (await import("./assistantRoutines")).loadAiCatalog(),
      saveRoutine: async (routine) => (await import("./assistantRoutines")).saveAiRoutine(routine),
      reload: reloadWorkoutData,
    },
  },
  settingsSections: [{ id: "workout", View: lazyView(() => import("./settings/WorkoutSettingsSection")) }],
});
