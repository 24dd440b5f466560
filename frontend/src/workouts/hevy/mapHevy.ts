// Raw workouts of the Hevy log mapped to import records.
import { isPlainObject } from "../../shell/isPlainObject";

export interface HevySetRecord {
  reps: number | null;
  weightKg: number | null;
  distanceMeters: number | null;
  durationSeconds: number | null;
  setType: string | null;
  rawPayload: null;
}

export interface HevyExerciseRecord {
  exerciseTitle: string;
  exerciseTemplateId: string | null;
  notes: string;
  sets: HevySetRecord[];
}

export interface HevyWorkoutRecord {
  externalId: string;
  title: string;
  startedAt: string | null;
  endedAt: string | null;
  performedOn: string | null;
  durationSeconds: number | null;
  notes: string;
  ignored: boolean;
  rawPayload: null;
  exercises: HevyExerciseRecord[];
}

type RawObject = Record<string, unknown>;


/** The value of the first listed key that is present and not null. */
export function pickFirstField(raw: RawObject, keys: readonly string[]): unknown {
  for (const key of keys) {
    const value = raw[key];
    if (value !== undefined && value !== null) return value;
  }
  return undefined;
}

/** A finite number, or a non-blank text that reads as one; else null. */
export function toFiniteNumber(value: unknown): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value === "string" && value.trim() !== "") {
    const parsed = Number(value.trim());
    return Number.isFinite(parsed) ? parsed : null;
  }
  return null;
}

/** An ISO-8601 UTC time, or null for an empty or unreadable text. */
export function toIsoTime(value: unknown): string | null {
  if (typeof value !== "string" || value.trim() === "") return null;
  const time = new Date(value.trim());
  return Number.isNaN(time.getTime()) ? null : time.toISOString();
}

export function toIsoDate(value: unknown): string | null {
  return toIsoTime(value)?.slice(0, 10) ?? null;
}

export function hevyDurationSeconds(given: unknown, startedAt: string | null, endedAt: string | null): number | null {
  const duration = toFiniteNumber(given);
  if (duration !== null) return Math.max(0, Math.round(duration));
  if (startedAt && endedAt) return Math.max(0, Math.floor((Date.parse(endedAt) - Date.parse(startedAt)) / 1000));
  return null;
}

function idText(value: unknown): string | null {
  if (typeof value === "string") return value.trim() === "" ? null : value.trim();
  if (typeof value === "number" && Number.isFinite(value)) return String(value);
  return null;
}

const trimmedText = (value: unknown): string => (typeof value === "string" ? value.trim() : "");

function objectsOf(value: unknown): RawObject[] {
  return Array.isArray(value) ? value.filter(isPlainObject) : [];
}

export function mapHevySet(raw: RawObject): HevySetRecord {
  const setType = pickFirstField(raw, ["type", "set_type", "kind"]);
  return {
    reps: toFiniteNumber(pickFirstField(raw, ["reps", "rep_count", "repetitions"])),
    weightKg: toFiniteNumber(pickFirstField(raw, ["weight_kg", "weightKg", "weight", "kg"])),
    distanceMeters: toFiniteNumber(pickFirstField(raw, ["distance_meters", "distance_m", "distance", "meters"])),
    durationSeconds: toFiniteNumber(pickFirstField(raw, ["duration_seconds", "durationSeconds", "seconds", "duration"])),
    setType: typeof setType === "string" ? setType : null,
    rawPayload: null,
  };
}

export function mapHevyExercise(raw: RawObject): HevyExerciseRecord {
  return {
    exerciseTitle: trimmedText(pickFirstField(raw, ["title", "name", "exercise_title"])) || "Esercizio",
    exerciseTemplateId: idText(pickFirstField(raw, ["exercise_template_id", "exerciseTemplateId", "template_id", "exercise_id"])),
    notes: "",
    sets: objectsOf(pickFirstField(raw, ["sets", "exercise_sets"])).map(mapHevySet),
  };
}

/** The import record of a raw workout; null when it has no id. */
export function mapHevyWorkout(raw: unknown): HevyWorkoutRecord | null {
  if (!isPlainObject(raw)) return null;
  const externalId = idText(pickFirstField(raw, ["id", "workout_id", "uuid"]));
  if (externalId === null) return null;
  const startedAt = toIsoTime(pickFirstField(raw, ["start_time", "startTime"]));
  const endedAt = toIsoTime(pickFirstField(raw, ["end_time", "endTime"]));
  const dated = pickFirstField(raw, ["date", "performed_at", "created_at"]);
  return {
    externalId,
    title: trimmedText(pickFirstField(raw, ["title", "name"])) || "Workout",
    startedAt,
    endedAt,
    performedOn: toIsoDate(startedAt ?? (typeof dated === "string" ? dated : endedAt)),
    durationSeconds: hevyDurationSeconds(pickFirstField(raw, ["duration_seconds", "durationSeconds"]), startedAt, endedAt),
    notes: "",
    ignored: false,
    rawPayload: null,
    exercises: objectsOf(pickFirstField(raw, ["exercises", "items", "workout_exercises"])).map(mapHevyExercise),
  };
}
