// The workouts as the assistant's context: recent workouts, yearly figures and the
// routines; when the person asked to create a routine, the exercise catalogue as lines
// of metadata and the instruction to answer with a routine proposal.
import { catalogToken, catalogTokenList, escapeCatalogField, normalizeCatalogName } from "./catalogText";
import { round1 } from "../../shell/rounding";
import { catalogDisplayName, type AiCatalogItem, type AiWorkoutRecords } from "./workoutTypes";

export const ROUTINE_REFUSAL_INSTRUCTION =
  'Non creare schede workout e non generare blocchi workout-routine-proposal. Se l\'utente chiede di creare una scheda, rispondi: Per creare una scheda vai nella tab "Schede" e clicca "Crea scheda con l\'IA".';

export const ROUTINE_CREATION_INSTRUCTION =
  "exerciseCatalog usa metadata-v4: catalogId|titolo localizzato|muscoli primari|muscoli secondari|attrezzatura|tipo. Scegli in base ai muscoli primari, copri tutte le aree richieste e assegna più lavoro diretto all'area indicata come prioritaria. Nei follow-up restituisci sempre la scheda completa, preservando ciò che l'utente non chiede di modificare. Usa solo catalogId presenti: il server risolve i nomi esatti.";

export interface WorkoutContextInput extends AiWorkoutRecords {
  exerciseCatalog: readonly AiCatalogItem[] | null;
  allowRoutineCreation: boolean;
  language: string;
}

interface ExerciseEntry {
  title: string;
  sets: number;
  volumeKg: number;
  bestSet?: { weightKg: number; reps: number };
}

interface SessionEntry {
  id: string;
  title: string;
  date: string;
  durationSeconds: number;
  volumeKg: number;
  setsCount: number;
  exercises: ExerciseEntry[];
}

const byPosition = <T extends { position: number }>(a: T, b: T) => a.position - b.position;

function sessionEntries(records: AiWorkoutRecords): SessionEntry[] {
  const setsByExercise = new Map<string, AiWorkoutRecords["setEntries"][number][]>();
  for (const set of records.setEntries) setsByExercise.set(set.workoutExerciseId, [...(setsByExercise.get(set.workoutExerciseId) ?? []), set]);
  const exercisesBySession = new Map<string, AiWorkoutRecords["exercises"][number][]>();
  for (const exercise of records.exercises) exercisesBySession.set(exercise.workoutId, [...(exercisesBySession.get(exercise.workoutId) ?? []), exercise]);

  const entries: SessionEntry[] = [];
  for (const session of records.sessions) {
    if (session.ignored) continue;
    const date = session.performedOn || (session.startedAt ?? "").slice(0, 10) || session.createdAt.slice(0, 10);
    if (!date) continue;
    let volumeKg = 0;
    let setsCount = 0;
    const exercises = [...(exercisesBySession.get(session.id) ?? [])].sort(byPosition).map((exercise) => {
      const sets = setsByExercise.get(exercise.id) ?? [];
      let volume = 0;
      let best: { weightKg: number; reps: number } | null = null;
      for (const set of sets) {
        const weightKg = set.weightKg ?? 0;
        const reps = set.reps ?? 0;
        volume += weightKg * reps;
        if (!best || weightKg > best.weightKg || (weightKg === best.weightKg && reps > best.reps)) best = { weightKg, reps };
      }
      volumeKg += volume;
      setsCount += sets.length;
      const entry: ExerciseEntry = { title: exercise.exerciseTitle, sets: sets.length, volumeKg: Math.round(volume) };
      if (best && (best.weightKg !== 0 || best.reps !== 0)) entry.bestSet = best;
      return entry;
    });
    entries.push({
      id: session.id,
      title: session.title.trim() || "Workout",
      date,
      durationSeconds: session.durationSeconds ?? 0,
      volumeKg,
      setsCount,
      exercises,
    });
  }
  return entries.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
}

function annualStats(entries: readonly SessionEntry[]) {
  const years = new Map<number, { workouts: number; seconds: number; volume: number; months: number[] }>();
  for (const entry of entries) {
    const match = /^(\d{4})-(\d{2})-(\d{2})/.exec(entry.date);
    const month = match ? Number(match[2]) : 0;
    if (!match || month < 1 || month > 12 || Number.isNaN(Date.parse(match[0]))) continue;
    const year = Number(match[1]);
    const stats = years.get(year) ?? { workouts: 0, seconds: 0, volume: 0, months: Array<number>(12).fill(0) };
    stats.workouts += 1;
    stats.seconds += entry.durationSeconds;
    stats.volume += entry.volumeKg;
    stats.months[month - 1] += 1;
    years.set(year, stats);
  }
  return [...years]
    .sort(([a], [b]) => b - a)
    .map(([year, stats]) => ({
      year,
      workouts: stats.workouts,
      hours: round1(stats.seconds / 3600),
      volumeKg: Math.round(stats.volume),
      monthlyWorkouts: stats.months,
    }));
}

/** The catalogue as "index|name|primary|secondary|equipment|type" lines, one per distinct name, by name. */
export function exerciseCatalogLines(catalog: readonly AiCatalogItem[], language: string): string[] {
  const seen = new Set<string>();
  const named: Array<{ name: string; item: AiCatalogItem }> = [];
  for (const item of catalog) {
    const name = catalogDisplayName(item, language);
    const normalized = normalizeCatalogName(name);
    if (name === "" || seen.has(normalized)) continue;
    seen.add(normalized);
    named.push({ name, item });
  }
  const locale = language === "en" ? "en" : "it";
  named.sort((a, b) => a.name.localeCompare(b.name, locale, { sensitivity: "base" }));
  return named.map(({ name, item }, index) =>
    [
      String(index),
      escapeCatalogField(name),
      catalogTokenList([item.primaryMuscle]).join(","),
      catalogTokenList(item.secondaryMuscles).join(","),
      catalogTokenList(item.equipment).join(","),
      catalogToken(item.exerciseType),
    ].join("|"),
  );
}

function routinesWithExercises(input: WorkoutContextInput) {
  const setsByExercise = new Map<string, WorkoutContextInput["routineSets"][number][]>();
  for (const set of input.routineSets) setsByExercise.set(set.routineExerciseId, [...(setsByExercise.get(set.routineExerciseId) ?? []), set]);
  return input.routines.map((routine) => ({
    routine,
    exercises: input.routineExercises
      .filter((exercise) => exercise.routineId === routine.id)
      .sort(byPosition)
      .map((exercise) => ({ exercise, sets: [...(setsByExercise.get(exercise.id) ?? [])].sort((a, b) => a.setIndex - b.setIndex) })),
  }));
}

export function buildWorkoutAiContext(input: WorkoutContextInput) {
  const entries = sessionEntries(input);
  const routines = routinesWithExercises(input);
  if (!input.allowRoutineCreation) {
    return {
      scope: "workout",
      allowRoutineCreation: false,
      aiInstructions: { routineProposal: ROUTINE_REFUSAL_INSTRUCTION },
      summary: { totalWorkouts: entries.length, routines: input.routines.length, exerciseCatalogItems: input.exerciseCatalog?.length ?? 0 },
      exerciseCatalog: [],
      annualStats: annualStats(entries),
      latestWorkouts: entries.slice(0, 10).map((entry) => ({
        title: entry.title,
        date: entry.date,
        durationMin: Math.round(entry.durationSeconds / 60),
        volumeKg: Math.round(entry.volumeKg),
        sets: entry.setsCount,
        exercises: entry.exercises,
      })),
      routines: routines.map(({ routine, exercises }) => ({
        id: routine.id,
        name: routine.name,
        color: routine.color,
        exercises: exercises.map(({ exercise, sets }) => ({
          title: exercise.exerciseTitle,
          catalogKey: exercise.catalogKey,
          sets: sets.map((set) => ({ reps: set.targetReps, weightKg: set.targetWeightKg, durationSec: set.targetDurationSeconds, restSec: set.restSeconds })),
        })),
      })),
    };
  }
  const catalog = input.exerciseCatalog ?? [];
  const lines = exerciseCatalogLines(catalog, input.language);
  const byKey = new Map(catalog.map((item) => [item.key, item]));
  return {
    contextVersion: 4,
    scope: "workout",
    allowRoutineCreation: true,
    exerciseCatalogFormat: "metadata-v4",
    aiInstructions: { routineProposal: ROUTINE_CREATION_INSTRUCTION },
    summary: { totalWorkouts: entries.length, routines: input.routines.length, exerciseCatalogItems: lines.length },
    exerciseCatalog: lines,
    latestWorkouts: entries.slice(0, 3).map((entry) => ({
      title: entry.title,
      date: entry.date,
      durationMin: Math.round(entry.durationSeconds / 60),
      sets: entry.setsCount,
      exercises: entry.exercises.map(({ title, sets }) => ({ title, sets })),
    })),
    existingRoutines: routines.slice(0, 10).map(({ routine, exercises }) => ({
      name: routine.name,
      exercises: exercises.slice(0, 20).map(({ exercise }) => {
        const item = byKey.get(exercise.catalogKey);
        return (item && catalogDisplayName(item, input.language)) || exercise.exerciseTitle;
      }),
    })),
  };
}
