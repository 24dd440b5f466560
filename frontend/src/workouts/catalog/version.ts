// The built-in catalogue's version and the setting under which a database records the version
// it holds: small enough for the first script, which compares them before loading the catalogue.
export const CATALOG_VERSION = 2026082405;
export const CATALOG_VERSION_SETTING = "workout.exerciseCatalogVersion";
