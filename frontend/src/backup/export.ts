// Export of chosen sections of the active database to one backup object.
import { batchRows } from "../host";
import { openRepositoryDatabase } from "../data/active-database";
import { nowIso } from "../data/clock";
import { BACKUP_FORMAT, BACKUP_SECTIONS, BACKUP_VERSION, backupSectionsOf, type BackupFile, type BackupRow } from "../data/backupSections";
import { BACKUP_TABLES, type BackupTable } from "./tables";

function exportSelect(table: BackupTable): string {
  const columns = table.columns.map((column) => (table.table === "reading_items" && column === "notes" ? "COALESCE(notes, '[]') AS notes" : column));
  return `SELECT ${columns.join(", ")} FROM ${table.table} ORDER BY ${table.order}`;
}

/** The backup object of the given sections (default: all), tables in section order. */
export async function exportBackup(sections: readonly unknown[] = BACKUP_SECTIONS): Promise<BackupFile> {
  const database = await openRepositoryDatabase();
  const chosen = backupSectionsOf(sections);
  const tables = chosen.flatMap((section) => BACKUP_TABLES.filter((table) => table.section === section));
  // One batch: one message, and every table read from the same state of the database. The
  // rows come with their fields in the select's order, which is the file's.
  const answers = await database.batch(tables.map((table) => ({ query: exportSelect(table) })));
  return {
    format: BACKUP_FORMAT,
    version: BACKUP_VERSION,
    exportedAt: nowIso(),
    sections: chosen,
    tables: Object.fromEntries(tables.map((table, index) => [table.key, batchRows<BackupRow>(answers[index])])),
  };
}

/** The file's text: JSON with two-space indentation. */
export const backupJson = (backup: BackupFile): string => JSON.stringify(backup, null, 2);

/** "quorvel-" + the section (one chosen) or "backup" + "-" + the UTC date + ".json". */
export function backupFileName(sections: readonly string[], now: Date = new Date()): string {
  const name = sections.length === 1 ? sections[0] : "backup";
  return `quorvel-${name}-${now.toISOString().slice(0, 10)}.json`;
}
