import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { HEVY_SYNC_AT_START, HEVY_SYNC_FAILED, RELOAD_WORKOUT_DATA, RELOAD_WORKOUT_SETTINGS } from "./loaderNames";

export default defineShellModule({
  id: "workouts",
  sections: ["workout"],
  headerEntry: "workout",
  View: lazyView(() => import("./page/WorkoutsPage")),
  loaders: [
    // The Hevy key and the start-up switch; failures are only logged.
    { name: RELOAD_WORKOUT_SETTINGS, order: 14, load: () => import("./store").then((store) => store.reloadWorkoutSettings()) },
    {
      name: RELOAD_WORKOUT_DATA,
      order: 15,
      load: () => import("./store").then((store) => store.reloadWorkoutData()),
      reloadOnSync: ["workout"],
    },
    // Once per page session, after the settings above; a failed import reaches the banner.
    {
      name: HEVY_SYNC_AT_START,
      order: 15.5,
      load: () => import("./hevy/syncHevy").then((hevy) => hevy.syncHevyAtStart()),
      failureMessage: HEVY_SYNC_FAILED,
    },
  ],
  assistant: {
    workout: {
      records: () => import("./store").then((store) => store.workoutStore.get().data),
      loadExerciseCatalog: () => import("./assistantRoutines").then((routines) => routines.loadAiCatalog()),
      saveRoutine: (routine) => import("./assistantRoutines").then((routines) => routines.saveAiRoutine(routine)),
      reload: () => import("./store").then((store) => store.reloadWorkoutData()),
    },
  },
  settingsSections: [{ id: "workout", View: lazyView(() => import("./settings/WorkoutSettingsSection")) }],
});
