// The backup file's format and its sections, in their fixed order.

export const BACKUP_FORMAT = "quorvel-backup";
export const BACKUP_VERSION = 1;

/** Every section id, in file order; also the default selection. */
export const BACKUP_SECTIONS = [
  "board",
  "tracker",
  "measurements",
  "subscriptions",
  "files",
  "investments",
  "wardrobe",
  "reading",
  "goals",
  "workout",
  "nutrition",
  "recipes",
] as const;
export type BackupSectionId = (typeof BACKUP_SECTIONS)[number];

export const isBackupSection = (value: unknown): value is BackupSectionId =>
  typeof value === "string" && (BACKUP_SECTIONS as readonly string[]).includes(value);

/** The section ids of `sections` in their given order, without repeats or unknown ids. */
export function backupSectionsOf(sections: readonly unknown[]): BackupSectionId[] {
  const chosen: BackupSectionId[] = [];
  for (const section of sections) if (isBackupSection(section) && !chosen.includes(section)) chosen.push(section);
  return chosen;
}

export type BackupImportMode = "keep-existing" | "overwrite-existing";
export const BACKUP_IMPORT_MODES: readonly BackupImportMode[] = ["keep-existing", "overwrite-existing"];

export type BackupRow = Record<string, unknown>;

export interface BackupFile {
  format: typeof BACKUP_FORMAT;
  version: typeof BACKUP_VERSION;
  exportedAt: string;
  sections: BackupSectionId[];
  tables: Record<string, BackupRow[]>;
}

/** A row that could not be written: its table key, its key value and the database's reason. */
export interface BackupRowFailure {
  table: string;
  key: string;
  reason: string;
}

export interface BackupImportResult {
  /** The sections whose tables held rows, in section order: what the import may have changed. */
  sections: BackupSectionId[];
  inserted: number;
  updated: number;
  skipped: number;
  failed: number;
  failures: BackupRowFailure[];
}
