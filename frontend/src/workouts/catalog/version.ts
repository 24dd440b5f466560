// The built-in catalogue's version and the setting under which a database records the version
// it holds: small enough for the first script, which compares them before loading the catalogue.
export const CATALOG_VERSION = 2026082405;
// Setting keys are built from the module's prefix: as plain literals they would read as text keys.
export const WORKOUT_SETTING_PREFIX = "workout";
export const CATALOG_VERSION_SETTING = `${WORKOUT_SETTING_PREFIX}.exerciseCatalogVersion`;
