// Writes the workouts fetched from the Hevy log that are not imported yet.
import { nowIso, openRepositoryDatabase } from "../../data";
import type { HevyWorkoutRecord } from "../hevy/mapHevy";
import { chunked, insertRows } from "./insertRows";
import type { Row } from "./rows";

export interface HevyImportResult {
  imported: number;
  skippedExisting: number;
}

const SESSION_UPDATE =
  " ON CONFLICT(id) DO UPDATE SET source = excluded.source, external_id = excluded.external_id, title = excluded.title, " +
  "performed_on = excluded.performed_on, started_at = excluded.started_at, ended_at = excluded.ended_at, " +
  "duration_seconds = excluded.duration_seconds, notes = excluded.notes, ignored = excluded.ignored, " +
  "raw_payload = excluded.raw_payload, updated_at = excluded.updated_at";

/**
 * Inserts every record whose Hevy id no imported session has, in one transaction, and notes the
 * time of the import. Existing sessions are never touched.
 */
export async function importHevyWorkouts(records: readonly HevyWorkoutRecord[]): Promise<HevyImportResult> {
  const db = await openRepositoryDatabase();
  const ids = [...new Set(records.map((record) => record.externalId.trim()).filter((id) => id !== ""))];
  return db.transaction(async (tx) => {
    const now = nowIso();
    const existing = new Set<string>();
    for (const chunk of chunked(ids)) {
      const rows = await tx.select<Row>(
        `SELECT external_id FROM workout_sessions WHERE source = 'hevy' AND external_id IN (${chunk.map((_, i) => `$${i + 1}`).join(", ")})`,
        chunk,
      );
      for (const row of rows) existing.add(String(row.external_id));
    }
    const fresh = records.filter((record) => !existing.has(record.externalId.trim()));
    for (const record of fresh) {
      const externalId = record.externalId.trim();
      const sessionId = `hevy:${externalId}`;
      await insertRows(
        tx,
        "workout_sessions",
        ["id", "source", "external_id", "title", "performed_on", "started_at", "ended_at", "duration_seconds", "notes", "ignored",
          "routine_id", "raw_payload", "created_at", "updated_at"],
        [[
          sessionId, "hevy", externalId, record.title.trim(), record.performedOn, record.startedAt, record.endedAt,
          record.durationSeconds, record.notes.trim(), record.ignored ? 1 : 0, null, record.rawPayload, now, now,
        ]],
        SESSION_UPDATE,
      );
      await tx.execute("DELETE FROM workout_exercises WHERE workout_id = $1", [sessionId]);
      const exerciseRows: (string | number | null)[][] = [];
      const setRows: (string | number | null)[][] = [];
      record.exercises.forEach((exercise, index) => {
        const exerciseId = `${sessionId}:exercise:${index + 1}`;
        exerciseRows.push([exerciseId, sessionId, exercise.exerciseTitle.trim() || "Esercizio", exercise.exerciseTemplateId,
          exercise.notes.trim(), index, now]);
        exercise.sets.forEach((set, setIndex) => {
          setRows.push([`${exerciseId}:set:${setIndex + 1}`, exerciseId, setIndex + 1, set.reps, set.weightKg, set.distanceMeters,
            set.durationSeconds, set.setType, set.rawPayload, now]);
        });
      });
      await insertRows(tx, "workout_exercises",
        ["id", "workout_id", "exercise_title", "exercise_template_id", "notes", "position", "created_at"], exerciseRows);
      await insertRows(tx, "workout_set_entries",
        ["id", "workout_exercise_id", "set_index", "reps", "weight_kg", "distance_meters", "duration_seconds", "set_type",
          "raw_payload", "created_at"], setRows);
    }
    await tx.execute(
      "INSERT INTO workout_sync_state (source_key, last_sync_ts, cursor) VALUES ('hevy', $1, NULL) " +
        "ON CONFLICT(source_key) DO UPDATE SET last_sync_ts = excluded.last_sync_ts, cursor = NULL",
      [now],
    );
    return { imported: fresh.length, skippedExisting: records.length - fresh.length };
  });
}
