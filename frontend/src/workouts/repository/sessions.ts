// Performed workouts: sessions with their exercises and set entries.
import { nowIso, openRepositoryDatabase } from "../../data";
import type { SqlDatabase } from "../../host";
import { dateText } from "../../shell/dates";
import { exerciseCatalogKey } from "../catalog/lookup";
import { insertRows } from "./insertRows";
import type { Row } from "./rows";

export * from "./sessionReads";

export interface ManualWorkoutInput {
  title: string;
  date: string;
  durationMinutes: number;
  exercises: { exerciseTitle: string; sets: { weightKg: number | null; reps: number | null }[] }[];
}

export interface ActiveWorkoutInput {
  /** The session's id, chosen when the workout started: saving it again stores nothing more. */
  id?: string | null;
  title: string;
  routineId: string | null;
  startedAt: string;
  endedAt: string;
  durationSeconds: number;
  exercises: {
    exerciseTitle: string;
    exerciseTemplateId: string | null;
    sets: { reps: number | null; weightKg: number | null; durationSeconds: number | null }[];
  }[];
}

const SESSION_COLUMNS = [
  "id", "source", "external_id", "title", "performed_on", "started_at", "ended_at", "duration_seconds", "notes", "ignored",
  "routine_id", "raw_payload", "created_at", "updated_at",
];
const EXERCISE_COLUMNS = ["id", "workout_id", "exercise_title", "exercise_template_id", "notes", "position", "created_at"];
const SET_COLUMNS = [
  "id", "workout_exercise_id", "set_index", "reps", "weight_kg", "distance_meters", "duration_seconds", "set_type", "raw_payload",
  "created_at",
];

interface SessionRows {
  exercises: (string | number | null)[][];
  sets: (string | number | null)[][];
}

async function writeSession(tx: SqlDatabase, session: (string | number | null)[], rows: SessionRows): Promise<void> {
  await insertRows(tx, "workout_sessions", SESSION_COLUMNS, [session]);
  await insertRows(tx, "workout_exercises", EXERCISE_COLUMNS, rows.exercises);
  await insertRows(tx, "workout_set_entries", SET_COLUMNS, rows.sets);
}

/** A workout logged by hand, written in one transaction; resolves its id. */
export async function createWorkoutSession(input: ManualWorkoutInput): Promise<string> {
  const db = await openRepositoryDatabase();
  const id = crypto.randomUUID();
  const now = nowIso();
  const duration = Math.max(0, Math.round(Number.isFinite(input.durationMinutes) ? input.durationMinutes : 0)) * 60;
  const rows: SessionRows = { exercises: [], sets: [] };
  const named: string[] = [];
  input.exercises.forEach((exercise, position) => {
    const title = exercise.exerciseTitle.trim();
    if (title === "") return;
    const exerciseId = crypto.randomUUID();
    rows.exercises.push([exerciseId, id, title, null, "", position, now]);
    named.push(title);
    exercise.sets.forEach((set, index) => {
      if (set.reps === null && set.weightKg === null) return;
      rows.sets.push([crypto.randomUUID(), exerciseId, index + 1, set.reps, set.weightKg, null, null, null, null, now]);
    });
  });
  const session = [id, "manual", null, input.title.trim() || "Workout", input.date, null, null, duration, "", 0, null, null, now, now];
  await db.transaction(async (tx) => {
    await writeSession(tx, session, rows);
    for (const title of named) {
      await tx.execute(
        `INSERT INTO workout_exercise_catalog (catalog_key, exercise_title, exercise_template_id, muscles, equipment, updated_at)
         VALUES ($1, $2, NULL, '[]', '[]', $3)
         ON CONFLICT(catalog_key) DO UPDATE SET exercise_title = excluded.exercise_title, updated_at = excluded.updated_at`,
        [exerciseCatalogKey(title, null), title, nowIso()],
      );
    }
  });
  return id;
}

/** The local calendar day of a stored time (a workout begun at 00:30 here belongs to that day, not to UTC's). */
function localDay(time: string): string {
  const parsed = new Date(time);
  return Number.isNaN(parsed.getTime()) ? time.slice(0, 10) : dateText(parsed);
}

/**
 * A live workout's result, written in one transaction; resolves its id. A session already
 * stored under the given id is left as it is, so an interrupted save can be tried again.
 */
export async function saveActiveWorkout(input: ActiveWorkoutInput): Promise<string> {
  const db = await openRepositoryDatabase();
  const id = input.id?.trim() || crypto.randomUUID();
  const now = nowIso();
  const rows: SessionRows = { exercises: [], sets: [] };
  const catalogRows: [string, string, string | null][] = [];
  input.exercises.forEach((exercise, position) => {
    const title = exercise.exerciseTitle.trim();
    if (title === "") return;
    const exerciseId = crypto.randomUUID();
    rows.exercises.push([exerciseId, id, title, exercise.exerciseTemplateId, "", position, now]);
    catalogRows.push([exerciseCatalogKey(title, exercise.exerciseTemplateId), title, exercise.exerciseTemplateId]);
    exercise.sets.forEach((set, index) => {
      if (set.reps === null && set.weightKg === null && set.durationSeconds === null) return;
      rows.sets.push([crypto.randomUUID(), exerciseId, index + 1, set.reps, set.weightKg, null, set.durationSeconds, null, null, now]);
    });
  });
  const session = [
    id, "manual", null, input.title.trim() || "Allenamento", localDay(input.startedAt), input.startedAt, input.endedAt,
    Math.max(0, Math.round(input.durationSeconds)), "", 0, input.routineId, null, now, now,
  ];
  await db.transaction(async (tx) => {
    if ((await tx.select<Row>("SELECT id FROM workout_sessions WHERE id = $1", [id])).length > 0) return;
    await writeSession(tx, session, rows);
    for (const [key, title, templateId] of catalogRows) {
      await tx.execute(
        `INSERT INTO workout_exercise_catalog (catalog_key, exercise_title, exercise_template_id, muscles, equipment, exercise_type, updated_at)
         VALUES ($1, $2, $3, '[]', '[]', 'weight_reps', $4) ON CONFLICT(catalog_key) DO NOTHING`,
        [key, title, templateId, now],
      );
    }
  });
  return id;
}

/** Hides a session from the statistics or shows it again; resolves the new state. */
export async function toggleWorkoutSessionIgnored(id: string): Promise<boolean> {
  const db = await openRepositoryDatabase();
  const done = await db.execute(
    "UPDATE workout_sessions SET ignored = CASE WHEN ignored = 0 THEN 1 ELSE 0 END, updated_at = $2 WHERE id = $1",
    [id, nowIso()],
  );
  if (done.rowsAffected === 0) throw new Error(`Workout ${id} not found`);
  const rows = await db.select<Row>("SELECT ignored FROM workout_sessions WHERE id = $1", [id]);
  return Number(rows[0]?.ignored ?? 0) !== 0;
}
