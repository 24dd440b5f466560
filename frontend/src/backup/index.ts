// The JSON backup: export of chosen sections and import merging into the active database.
export { exportBackup, backupFileName, backupJson } from "./export";
export { importBackup, upsertBackupRow } from "./import";
export { BACKUP_TEXT_LIMITS, INVALID_BACKUP_MESSAGE, InvalidBackupError, parseBackupText, validateBackup } from "./validate";
export { BACKUP_TABLES, type BackupTable } from "./tables";
export {
  BACKUP_FORMAT,
  BACKUP_IMPORT_MODES,
  BACKUP_SECTIONS,
  BACKUP_VERSION,
  backupSectionsOf,
  type BackupFile,
  type BackupImportMode,
  type BackupImportResult,
  type BackupRowFailure,
  type BackupSectionId,
} from "../data/backupSections";
