import { nowIso, openRepositoryDatabase, recordDeletions } from "../../data";
import type { SymptomEntry } from "../model/types";
import { periodRange } from "./period";
import { clampedInteger, numberOrNull, text, trimmedTo, type Row } from "./rows";

export const MAX_SYMPTOMS_PER_DAY = 3;
export const SYMPTOM_NOTE_MAX_LENGTH = 160;

export const symptomId = (date: string, slot: number) => `tracker-symptom:${date}:${slot}`;

const toSymptom = (row: Row): SymptomEntry => ({
  id: text(row.id),
  date: text(row.date),
  slot: numberOrNull(row.slot) ?? 0,
  symptomKey: text(row.symptom_key),
  intensity: numberOrNull(row.intensity) ?? 1,
  note: text(row.note),
});

export async function loadSymptomEntries(year: number, month?: number | null): Promise<SymptomEntry[]> {
  const database = await openRepositoryDatabase();
  const { from, to } = periodRange(year, month);
  const rows = await database.select<Row>(
    `SELECT id, date, slot, symptom_key, intensity, note FROM tracker_symptom_entries
     WHERE date BETWEEN $1 AND $2 ORDER BY date, slot`,
    [from, to],
  );
  return rows.map(toSymptom);
}

export interface SymptomInput {
  slot: number;
  symptomKey: string;
  intensity: number;
  note?: string;
}

/** The entries a day keeps: valid slots and keys, the first of any repeated slot or key, at most three. */
export function keptSymptoms(entries: readonly SymptomInput[]): Array<Required<SymptomInput>> {
  const kept: Array<Required<SymptomInput>> = [];
  for (const entry of entries) {
    const key = entry.symptomKey.trim();
    if (!Number.isInteger(entry.slot) || entry.slot < 0 || entry.slot >= MAX_SYMPTOMS_PER_DAY || key === "") continue;
    if (kept.some((other) => other.slot === entry.slot || other.symptomKey === key)) continue;
    kept.push({
      slot: entry.slot,
      symptomKey: key,
      intensity: clampedInteger(entry.intensity, 1, 5) ?? 1,
      note: trimmedTo(entry.note, SYMPTOM_NOTE_MAX_LENGTH),
    });
    if (kept.length === MAX_SYMPTOMS_PER_DAY) break;
  }
  return kept;
}

/** Replaces the day's symptoms with the kept entries; rows of dropped slots are deleted (and recorded). */
export async function saveDaySymptoms(date: string, entries: readonly SymptomInput[]): Promise<void> {
  const kept = keptSymptoms(entries);
  const database = await openRepositoryDatabase();
  await database.transaction(async (transaction) => {
    const existing = await transaction.select<{ id: string; slot: number }>(
      "SELECT id, slot FROM tracker_symptom_entries WHERE date = $1",
      [date],
    );
    const dropped = existing.filter((row) => !kept.some((entry) => entry.slot === row.slot)).map((row) => row.id);
    if (dropped.length > 0) {
      await recordDeletions(transaction, "tracker_symptom_entries", dropped);
      await transaction.execute(
        `DELETE FROM tracker_symptom_entries WHERE id IN (${dropped.map((_, i) => `$${i + 1}`).join(", ")})`,
        dropped,
      );
    }
    const now = nowIso();
    for (const entry of kept) {
      await transaction.execute(
        `INSERT INTO tracker_symptom_entries (id, date, slot, symptom_key, intensity, note, created_at, updated_at)
         VALUES ($1, $2, $3, $4, $5, $6, $7, $7)
         ON CONFLICT(id) DO UPDATE SET symptom_key = excluded.symptom_key, intensity = excluded.intensity,
           note = excluded.note, updated_at = excluded.updated_at`,
        [symptomId(date, entry.slot), date, entry.slot, entry.symptomKey, entry.intensity, entry.note, now],
      );
    }
  });
}
