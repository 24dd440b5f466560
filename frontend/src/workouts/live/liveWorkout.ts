// The live workout: a routine run set by set, as pure state changes.
import type { AppLanguage } from "../../shell/i18n/language";
import { isUnreadableNumber, numberText, typedNumber } from "../../shell/numberReader";
import type { ActiveWorkoutInput } from "../repository/sessions";
import type { RoutineExerciseInput } from "../repository/routines";
import { typeFields, type CatalogRow, type RoutineExercise, type RoutineSet, type WorkoutRoutine } from "../types";

export type LivePhase = "idle" | "setup" | "active" | "saving";
export type LiveView = "expanded" | "minimized";
export type FinishChoice = "save-update" | "save-only" | "discard";
export type ActualField = "actualReps" | "actualWeightKg" | "actualDurationSeconds";

export const DEFAULT_TITLE = "Allenamento";
export const DEFAULT_REST = 90;
export const REST_STEP = 15;

export interface LiveExercise {
  id: string;
  catalogKey: string;
  exerciseTitle: string;
  exerciseTemplateId: string | null;
  position: number;
}

export interface LiveSet {
  id: string;
  exerciseId: string;
  setIndex: number;
  targetReps: number | null;
  targetWeightKg: number | null;
  targetDurationSeconds: number | null;
  restSeconds: number;
  completed: boolean;
  actualReps: string;
  actualWeightKg: string;
  actualDurationSeconds: string;
}

export interface RestTimer {
  setId: string;
  total: number;
  remaining: number;
}

export interface LiveWorkoutState {
  phase: LivePhase;
  view: LiveView;
  routines: WorkoutRoutine[];
  catalog: CatalogRow[];
  routineId: string | null;
  title: string;
  exercises: LiveExercise[];
  sets: LiveSet[];
  elapsedSeconds: number;
  restTimer: RestTimer | null;
  startedAt: string | null;
  /** The id the session is stored under, chosen at the start. */
  sessionId: string | null;
  error: string | null;
  finishOpen: boolean;
}

export const IDLE_WORKOUT: LiveWorkoutState = {
  phase: "idle",
  view: "expanded",
  routines: [],
  catalog: [],
  routineId: null,
  title: "",
  exercises: [],
  sets: [],
  elapsedSeconds: 0,
  restTimer: null,
  startedAt: null,
  sessionId: null,
  error: null,
  finishOpen: false,
};

export const isOpen = (state: LiveWorkoutState) => state.phase !== "idle";
export const completedSets = (state: LiveWorkoutState) => state.sets.filter((set) => set.completed).length;

/** "mm:ss", or "h:mm:ss" from one hour on. */
export function formatElapsed(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  const two = (value: number) => String(value).padStart(2, "0");
  const hours = Math.floor(whole / 3600);
  const minutes = Math.floor((whole % 3600) / 60);
  return hours > 0 ? `${hours}:${two(minutes)}:${two(whole % 60)}` : `${two(minutes)}:${two(whole % 60)}`;
}

export function openSetup(routines: WorkoutRoutine[], catalog: CatalogRow[]): LiveWorkoutState {
  return { ...IDLE_WORKOUT, phase: "setup", view: "expanded", routines, catalog };
}

/** The routine as a running session, its targets pre-filled as the values to do. */
export function startRoutine(
  state: LiveWorkoutState,
  routineId: string,
  loaded: { exercises: RoutineExercise[]; sets: RoutineSet[]; catalog: CatalogRow[] },
  now: string,
  language: AppLanguage,
  sessionId: string = crypto.randomUUID(),
): LiveWorkoutState {
  const routine = state.routines.find((candidate) => candidate.id === routineId);
  const exercises = [...loaded.exercises]
    .sort((a, b) => a.position - b.position)
    .map((exercise, position) => ({
      id: exercise.id,
      catalogKey: exercise.catalogKey,
      exerciseTitle: exercise.exerciseTitle,
      exerciseTemplateId: exercise.catalogKey,
      position,
    }));
  const sets: LiveSet[] = loaded.sets.map((set) => ({
    id: set.id,
    exerciseId: set.routineExerciseId,
    setIndex: set.setIndex,
    targetReps: set.targetReps,
    targetWeightKg: set.targetWeightKg,
    targetDurationSeconds: set.targetDurationSeconds,
    restSeconds: set.restSeconds,
    completed: false,
    actualReps: numberText(set.targetReps, language),
    actualWeightKg: numberText(set.targetWeightKg, language),
    actualDurationSeconds: numberText(set.targetDurationSeconds, language),
  }));
  return {
    ...state,
    catalog: loaded.catalog,
    routineId,
    title: routine?.name ?? DEFAULT_TITLE,
    exercises,
    sets,
    startedAt: now,
    sessionId,
    elapsedSeconds: 0,
    restTimer: null,
    phase: "active",
    view: "expanded",
    error: null,
    finishOpen: false,
  };
}

export const tickElapsed = (state: LiveWorkoutState): LiveWorkoutState => ({ ...state, elapsedSeconds: state.elapsedSeconds + 1 });

/** One second of rest gone; the countdown ends instead of reaching 0. */
export function tickRest(state: LiveWorkoutState): LiveWorkoutState {
  const timer = state.restTimer;
  if (!timer) return state;
  return { ...state, restTimer: timer.remaining - 1 <= 0 ? null : { ...timer, remaining: timer.remaining - 1 } };
}

export function toggleSet(state: LiveWorkoutState, setId: string): LiveWorkoutState {
  const set = state.sets.find((candidate) => candidate.id === setId);
  if (!set) return state;
  const completed = !set.completed;
  const sets = state.sets.map((candidate) => (candidate.id === setId ? { ...candidate, completed } : candidate));
  let restTimer = state.restTimer;
  if (completed) restTimer = set.restSeconds > 0 ? { setId, total: set.restSeconds, remaining: set.restSeconds } : restTimer;
  else if (restTimer?.setId === setId) restTimer = null;
  return { ...state, sets, restTimer };
}

export function updateActual(state: LiveWorkoutState, setId: string, field: ActualField, value: string): LiveWorkoutState {
  return { ...state, sets: state.sets.map((set) => (set.id === setId ? { ...set, [field]: value } : set)) };
}

const setsOf = (state: LiveWorkoutState, exerciseId: string) =>
  state.sets.filter((set) => set.exerciseId === exerciseId).sort((a, b) => a.setIndex - b.setIndex);

export function addSet(state: LiveWorkoutState, exerciseId: string, id: string): LiveWorkoutState {
  const own = setsOf(state, exerciseId);
  const last = own.at(-1);
  const set: LiveSet = {
    id,
    exerciseId,
    setIndex: own.length === 0 ? 0 : Math.max(...own.map((candidate) => candidate.setIndex)) + 1,
    targetReps: last?.targetReps ?? null,
    targetWeightKg: last?.targetWeightKg ?? null,
    targetDurationSeconds: last?.targetDurationSeconds ?? null,
    restSeconds: last?.restSeconds ?? DEFAULT_REST,
    completed: false,
    actualReps: last?.actualReps ?? "",
    actualWeightKg: last?.actualWeightKg ?? "",
    actualDurationSeconds: last?.actualDurationSeconds ?? "",
  };
  return { ...state, sets: [...state.sets, set] };
}

/** Removes a set and renumbers its exercise's others; an exercise keeps its last set. */
export function removeSet(state: LiveWorkoutState, setId: string): LiveWorkoutState {
  const set = state.sets.find((candidate) => candidate.id === setId);
  if (!set || setsOf(state, set.exerciseId).length <= 1) return state;
  const renumbered = new Map(
    setsOf(state, set.exerciseId)
      .filter((candidate) => candidate.id !== setId)
      .map((candidate, index) => [candidate.id, index]),
  );
  return {
    ...state,
    restTimer: state.restTimer?.setId === setId ? null : state.restTimer,
    sets: state.sets
      .filter((candidate) => candidate.id !== setId)
      .map((candidate) => (renumbered.has(candidate.id) ? { ...candidate, setIndex: renumbered.get(candidate.id) ?? 0 } : candidate)),
  };
}

export function addExercise(state: LiveWorkoutState, row: CatalogRow, ids: { exercise: string; set: string }, title: string): LiveWorkoutState {
  const fields = typeFields(row.exerciseType);
  const position = state.exercises.length === 0 ? 0 : Math.max(...state.exercises.map((exercise) => exercise.position)) + 1;
  return {
    ...state,
    exercises: [...state.exercises, { id: ids.exercise, catalogKey: row.key, exerciseTitle: title, exerciseTemplateId: row.key, position }],
    sets: [
      ...state.sets,
      {
        id: ids.set,
        exerciseId: ids.exercise,
        setIndex: 0,
        targetReps: fields.reps ? 10 : null,
        targetWeightKg: fields.weight ? 0 : null,
        targetDurationSeconds: fields.duration ? 60 : null,
        restSeconds: DEFAULT_REST,
        completed: false,
        actualReps: "",
        actualWeightKg: "",
        actualDurationSeconds: "",
      },
    ],
  };
}

export function removeExercise(state: LiveWorkoutState, exerciseId: string): LiveWorkoutState {
  const timerSet = state.sets.find((set) => set.id === state.restTimer?.setId);
  return {
    ...state,
    exercises: state.exercises.filter((exercise) => exercise.id !== exerciseId),
    sets: state.sets.filter((set) => set.exerciseId !== exerciseId),
    restTimer: timerSet?.exerciseId === exerciseId ? null : state.restTimer,
  };
}

/** ±15 s on the running countdown: never below 1 s; the total grows with it. */
export function changeRest(state: LiveWorkoutState, delta: number): LiveWorkoutState {
  const timer = state.restTimer;
  if (!timer) return state;
  const remaining = Math.max(1, timer.remaining + delta);
  return { ...state, restTimer: { ...timer, remaining, total: Math.max(timer.total, remaining) } };
}

export const skipRest = (state: LiveWorkoutState): LiveWorkoutState => ({ ...state, restTimer: null });

const orderedExercises = (state: LiveWorkoutState) => [...state.exercises].sort((a, b) => a.position - b.position);

/** True when a set holds a typed value that cannot be read: the workout is not saved then. */
export const hasUnreadableActuals = (state: LiveWorkoutState, language: AppLanguage) =>
  state.sets.some((set) => [set.actualReps, set.actualWeightKg, set.actualDurationSeconds].some((text) => isUnreadableNumber(text, language)));

/** What `saveActiveWorkout` stores: the completed sets of each exercise, exercises without any left out. */
export function saveInput(state: LiveWorkoutState, endedAt: string, language: AppLanguage): ActiveWorkoutInput {
  const decimalOrNull = (text: string) => typedNumber(text, language);
  return {
    id: state.sessionId,
    title: state.title.trim() || DEFAULT_TITLE,
    routineId: state.routineId,
    startedAt: state.startedAt ?? endedAt,
    endedAt,
    durationSeconds: state.elapsedSeconds,
    exercises: orderedExercises(state)
      .map((exercise) => ({
        exerciseTitle: exercise.exerciseTitle,
        exerciseTemplateId: exercise.exerciseTemplateId,
        sets: setsOf(state, exercise.id)
          .filter((set) => set.completed)
          .map((set) => ({
            reps: decimalOrNull(set.actualReps),
            weightKg: decimalOrNull(set.actualWeightKg),
            durationSeconds: decimalOrNull(set.actualDurationSeconds),
          })),
      }))
      .filter((exercise) => exercise.sets.length > 0),
  };
}

/** The routine rewritten from the session: every set, today's values as the new targets. */
export function routineUpdate(state: LiveWorkoutState, language: AppLanguage): RoutineExerciseInput[] {
  const target = (actual: string, old: number | null) => (actual.trim() === "" ? old : (typedNumber(actual, language) ?? old));
  return orderedExercises(state).map((exercise, position) => ({
    id: exercise.id,
    catalogKey: exercise.catalogKey,
    exerciseTitle: exercise.exerciseTitle,
    position,
    sets: setsOf(state, exercise.id).map((set, setIndex) => ({
      id: set.id,
      setIndex,
      targetReps: target(set.actualReps, set.targetReps),
      targetWeightKg: target(set.actualWeightKg, set.targetWeightKg),
      targetDurationSeconds: target(set.actualDurationSeconds, set.targetDurationSeconds),
      restSeconds: set.restSeconds,
    })),
  }));
}

/** The workout as kept across a reload (without the lists that are loaded again). */
export type StoredLiveWorkout = Omit<LiveWorkoutState, "routines" | "catalog"> & { savedAt: number };

export function toStored(state: LiveWorkoutState, now: number): StoredLiveWorkout {
  const { routines: _routines, catalog: _catalog, ...rest } = state;
  return { ...rest, savedAt: now };
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null;

/**
 * A stored workout brought back after a reload or restart: the time that passed meanwhile
 * counts on both clocks, and an interrupted save may be tried again under the same session
 * id, so it is never stored twice.
 */
export function fromStored(value: unknown, now: number): LiveWorkoutState {
  if (!isObject(value) || !Array.isArray(value.exercises) || !Array.isArray(value.sets)) return IDLE_WORKOUT;
  const stored = value as unknown as StoredLiveWorkout;
  if (stored.phase !== "setup" && stored.phase !== "active" && stored.phase !== "saving") return IDLE_WORKOUT;
  const phase: LivePhase = stored.phase === "saving" ? "active" : stored.phase;
  const gap = typeof stored.savedAt === "number" ? Math.max(0, Math.floor((now - stored.savedAt) / 1000)) : 0;
  const running = phase === "active";
  const timer = stored.restTimer;
  const remaining = timer ? timer.remaining - (running ? gap : 0) : 0;
  return {
    ...IDLE_WORKOUT,
    ...stored,
    phase,
    routines: [],
    catalog: [],
    elapsedSeconds: (Number(stored.elapsedSeconds) || 0) + (running ? gap : 0),
    restTimer: timer && remaining > 0 ? { ...timer, remaining } : null,
    sessionId: phase === "setup" ? null : typeof stored.sessionId === "string" && stored.sessionId !== "" ? stored.sessionId : crypto.randomUUID(),
  };
}
