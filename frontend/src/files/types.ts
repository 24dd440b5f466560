// The records of the files module and the values they hold.

export const DEVICE_TYPES = ["PC", "Mac", "NAS", "SSD", "USB", "HDD", "Cloud", "Altro"] as const;
export type DeviceType = (typeof DEVICE_TYPES)[number];
export const BACKUP_TYPES = ["Completo", "Parziale", "Archivio storico"] as const;
export type BackupType = (typeof BACKUP_TYPES)[number];
export const BACKUP_METHODS = ["Manuale", "Automatico"] as const;
export type BackupMethod = (typeof BACKUP_METHODS)[number];
export type BackupStatus = "needs_update" | "updated";

export const DEFAULT_DEVICE_COLOR = "#7f8da3";
/** Stored methods that count as automatic (the older spellings included). */
export const AUTOMATIC_METHODS = ["Automatico", "automatico", "sincronizzazione", "Time Machine", "script"] as const;

export interface FileDevice {
  id: string;
  name: string;
  type: DeviceType;
  color: string;
  notes: string;
  createdAt: string;
  updatedAt: string;
}

export interface FileFolder {
  id: string;
  parentId: string | null;
  name: string;
  primaryDeviceId: string;
  path: string;
  lastModifiedAt: string | null;
  notes: string;
  tags: string[];
  createdAt: string;
  updatedAt: string;
}

export interface FileBackup {
  id: string;
  folderId: string;
  destinationDeviceId: string;
  backupType: BackupType;
  method: BackupMethod;
  path: string;
  lastBackupAt: string | null;
  notes: string;
  status: BackupStatus;
  createdAt: string;
  updatedAt: string;
}

export interface FilesData {
  devices: FileDevice[];
  folders: FileFolder[];
  backups: FileBackup[];
}

export const EMPTY_FILES_DATA: FilesData = { devices: [], folders: [], backups: [] };

const listed = <T extends string>(values: readonly T[], value: unknown): value is T =>
  typeof value === "string" && (values as readonly string[]).includes(value);

export function normalizeDeviceType(value: unknown): DeviceType {
  return listed(DEVICE_TYPES, value) ? value : "Altro";
}

export function normalizeBackupType(value: unknown): BackupType {
  return listed(BACKUP_TYPES, value) ? value : "Completo";
}

export function normalizeBackupMethod(value: unknown): BackupMethod {
  if (listed(AUTOMATIC_METHODS, value)) return "Automatico";
  return listed(BACKUP_METHODS, value) ? value : "Manuale";
}

export function normalizeBackupStatus(value: unknown): BackupStatus {
  return value === "needs_update" ? "needs_update" : "updated";
}

/** The non-blank texts of a stored JSON list, trimmed; anything unreadable gives []. */
export function parseStringList(value: unknown): string[] {
  if (typeof value !== "string") return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(value);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  return parsed.filter((item): item is string => typeof item === "string").map((item) => item.trim()).filter((item) => item !== "");
}

// ---- scan results, as the host answers and stores them ----

export interface ScanDestinationStatus {
  present: number;
  missing: number;
  outdated: number;
  extra: number;
  size?: number;
  modified?: number;
}

export interface ScanTreeNode {
  name: string;
  path: string;
  isDir: boolean;
  size: number;
  modified: number | null;
  fileCount: number;
  dest: ScanDestinationStatus[];
  children?: ScanTreeNode[];
}

export interface ScanDestinationSummary {
  backupId: string;
  path: string;
  reachable: boolean;
  error: string | null;
  fileCount: number;
  latestModified: number | null;
}

export interface FileScanResult {
  folderId: string;
  sourcePath: string;
  scannedAt: number;
  durationMs: number;
  sourceReachable: boolean;
  sourceError: string | null;
  skipped: number;
  destinations: ScanDestinationSummary[];
  root: ScanTreeNode | null;
}

export interface FileScanProgress {
  folderId: string;
  phase: "source" | "backup";
  files: number;
}
