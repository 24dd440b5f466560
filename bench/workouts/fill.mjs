// Statements that fill a database with a workout history: 3,000 sessions, one every day or
// two back from today, each with 6 exercises of 4 sets. `execute(query, values)` runs one statement.
export const SESSIONS = 3000;

const EXERCISES = [
  ["Bench Press (Barbell)", "79D0BB3A"],
  ["Incline Bench Press (Dumbbell)", "07B38369"],
  ["Cable Fly Crossovers", "651F844C"],
  ["Triceps Pushdown", "93A552C6"],
  ["Pull Up", "1B2B1E7C"],
  ["Lat Pulldown - Close Grip (Cable)", "4E5257DE"],
  ["Bent Over Row (Barbell)", "55E6546F"],
  ["Bicep Curl (Dumbbell)", "37FCC2BB"],
  ["Hammer Curl (Dumbbell)", "7E3BC8B6"],
  ["Crunch", "DCF3B31B"],
  ["Squat libero", null],
  ["Stacco rumeno", null],
];

export async function fillWorkouts(execute) {
  const values = EXERCISES.map(([title, id], index) => `(${index}, '${title.replace(/'/g, "''")}', ${id ? `'${id}'` : "NULL"})`).join(", ");
  const sessions = `WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM s WHERE n < ${SESSIONS - 1})`;
  await execute(
    `${sessions}
     INSERT INTO workout_sessions (id, source, external_id, title, performed_on, started_at, ended_at, duration_seconds, notes, ignored, routine_id, raw_payload, created_at, updated_at)
     SELECT 'bench-' || n, 'manual', NULL, CASE n % 3 WHEN 0 THEN 'Push' WHEN 1 THEN 'Pull' ELSE 'Legs' END,
       date('now', 'localtime', '-' || (n * 3 / 2) || ' days'),
       date('now', 'localtime', '-' || (n * 3 / 2) || ' days') || 'T07:30:00.000Z',
       date('now', 'localtime', '-' || (n * 3 / 2) || ' days') || 'T08:40:00.000Z',
       2400 + (n * 97) % 3600, '', CASE WHEN n % 50 = 7 THEN 1 ELSE 0 END, NULL, NULL,
       date('now', 'localtime', '-' || (n * 3 / 2) || ' days') || 'T08:40:00.000Z',
       date('now', 'localtime', '-' || (n * 3 / 2) || ' days') || 'T08:40:00.000Z'
     FROM s`,
  );
  await execute(
    `${sessions}, k(k) AS (VALUES (0), (1), (2), (3), (4), (5)), e(i, title, template) AS (VALUES ${values})
     INSERT INTO workout_exercises (id, workout_id, exercise_title, exercise_template_id, notes, position, created_at)
     SELECT 'bench-' || n || ':exercise:' || k, 'bench-' || n, e.title, e.template, '', k, '2026-01-01T00:00:00.000Z'
     FROM s, k JOIN e ON e.i = (n + k * 2) % ${EXERCISES.length}`,
  );
  await execute(
    `WITH j(j) AS (VALUES (0), (1), (2), (3))
     INSERT INTO workout_set_entries (id, workout_exercise_id, set_index, reps, weight_kg, distance_meters, duration_seconds, set_type, raw_payload, created_at)
     SELECT x.id || ':set:' || (j + 1), x.id, j + 1, 6 + (j * 2 + x.position) % 7, 20 + ((CAST(substr(x.workout_id, 7) AS INTEGER) * 7 + x.position * 13 + j * 5) % 120) * 0.5, NULL, NULL, 'normal', NULL, '2026-01-01T00:00:00.000Z'
     FROM workout_exercises x, j WHERE x.id LIKE 'bench-%'`,
  );
}

/** The selects that load the workout records. */
export const WORKOUT_SELECTS = [
  "SELECT * FROM workout_sessions ORDER BY COALESCE(started_at, ended_at, created_at, performed_on) DESC, created_at DESC, id DESC",
  "SELECT * FROM workout_exercises ORDER BY workout_id, position, created_at",
  "SELECT * FROM workout_set_entries ORDER BY workout_exercise_id, set_index, created_at",
  "SELECT * FROM workout_routines ORDER BY position, created_at",
  "SELECT * FROM workout_routine_exercises ORDER BY routine_id, position, created_at",
  "SELECT * FROM workout_routine_sets ORDER BY set_index",
];
