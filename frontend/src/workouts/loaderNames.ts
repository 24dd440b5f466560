// The workout module's loader names and the Hevy failure message, which its shellModule names
// without loading the store.
export const RELOAD_WORKOUT_DATA = "reloadWorkoutData";
export const RELOAD_WORKOUT_SETTINGS = "reloadWorkoutSettings";
export const HEVY_SYNC_AT_START = "syncHevyAtStart";
export const HEVY_SYNC_FAILED = "Non sono riuscito a sincronizzare gli allenamenti da Hevy.";
export const RELOAD_WORKOUT_CATALOG = "reloadWorkoutCatalog";
