// The local data layer: what every repository needs.
export { activeDatabaseUnavailable, loadActiveDatabase, openRepositoryDatabase } from "./active-database";
export { nowIso } from "./clock";
export { ensureSchema } from "./schema/ensure-schema";
export { migrateSchema } from "./schema/migrate-schema";
export { registerExerciseCatalogSync } from "./schema/exercise-catalog-hook";
export { readAppSetting, writeAppSetting, readAppSettingOn, writeAppSettingOn } from "./settings";
export {
  recordDeletion,
  recordDeletions,
  recordDeletionsForQuery,
  selectIds,
  purgeSyncDeletions,
  DELETION_RECORD_RETENTION_DAYS,
} from "./deletions";
export { runDatabaseMaintenance, pruneSyncHistory, LAST_VACUUM_SETTING_KEY } from "./maintenance";
export * from "./profiles";
