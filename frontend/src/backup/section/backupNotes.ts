// The backup section's notes: fixed Italian texts in both languages, as the rest of the
// data layer's messages.
import type { BackupImportResult } from "..";

export const BACKUP_NOTES = {
  noSection: "Seleziona almeno una sezione da esportare.",
  exported: "Backup esportato con successo.",
  exportFailed: "Esportazione non riuscita.",
  importFailed: "Import non riuscito. Verifica il file selezionato.",
} as const;

export const BACKUP_ERRORS = {
  export: "Non sono riuscito a esportare il backup.",
  import: "Non sono riuscito a importare il backup.",
} as const;

const MAX_REASONS = 4;

/** "Import completato. Inseriti: …, Falliti: N." and, when rows failed, why (by table and reason). */
export function importNote(result: BackupImportResult): string {
  const counts = `Import completato. Inseriti: ${result.inserted}, Aggiornati: ${result.updated}, Saltati: ${result.skipped}, Falliti: ${result.failed}.`;
  if (result.failures.length === 0) return counts;
  const groups = new Map<string, number>();
  for (const failure of result.failures) {
    const group = `${failure.table}: ${failure.reason}`;
    groups.set(group, (groups.get(group) ?? 0) + 1);
  }
  const reasons = [...groups].slice(0, MAX_REASONS).map(([group, count]) => `${count} × ${group}`);
  const more = groups.size > MAX_REASONS ? `; altri ${groups.size - MAX_REASONS} motivi` : "";
  return `${counts} Righe non importate: ${reasons.join("; ")}${more}.`;
}
