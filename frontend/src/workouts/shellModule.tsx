import { lazy } from "react";
import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { HEVY_SYNC_AT_START, HEVY_SYNC_FAILED, RELOAD_WORKOUT_CATALOG, RELOAD_WORKOUT_DATA, RELOAD_WORKOUT_SETTINGS } from "./loaderNames";

export default defineShellModule({
  id: "workouts",
  sections: ["workout"],
  headerEntry: "workout",
  View: lazyView(() => import("./page/WorkoutsPage")),
  // The live workout stays above every section while it runs.
  layers: [{ id: "liveWorkout", View: lazy(() => import("./page/live/LiveWorkoutLayer")) }],
  loaders: [
    // The Hevy key and the start-up switch; failures are only logged.
    { name: RELOAD_WORKOUT_SETTINGS, order: 14, load: () => import("./store").then((store) => store.reloadWorkoutSettings()) },
    {
      name: RELOAD_WORKOUT_DATA,
      order: 15,
      load: () => import("./store").then((store) => store.reloadWorkoutData()),
      reloadOnSync: ["workout"],
      reloadAfterImport: ["workout"],
    },
    // The catalogue's rows the pages show (custom exercises are in the backup).
    {
      name: RELOAD_WORKOUT_CATALOG,
      order: 15.2,
      load: () => import("./page/catalogStore").then((store) => store.reloadCatalogIfLoaded()),
      atStart: false,
      reloadAfterImport: ["workout"],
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
