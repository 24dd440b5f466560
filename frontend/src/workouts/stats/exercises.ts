// The exercise browser's list and an exercise's weight progress over a range.
import { exerciseCatalogKey } from "../catalog/lookup";
import type { CatalogRow, ManualProgressEntry, WorkoutData } from "../types";
import { inRange, type DateRange } from "./ranges";
import { sessionDate, workoutIndex } from "./sessionFacts";

export interface ExerciseItem {
  key: string;
  exerciseTitle: string;
  displayName: string;
  exerciseTemplateId: string | null;
  primaryMuscle: string;
  secondaryMuscles: string[];
  muscles: string[];
  equipment: string[];
  exerciseType: string;
  imageUrls: string[];
  isDefault: boolean;
  workoutsCount: number;
  lastPerformed: string | null;
  row: CatalogRow | null;
}

/** Catalogue rows plus exercises that sessions name but the table lacks, sorted by name. */
export function exerciseItems(catalog: readonly CatalogRow[], data: WorkoutData, language: string, locale: string, untitled: string): ExerciseItem[] {
  const index = workoutIndex(data);
  const usage = new Map<string, { sessions: Set<string>; last: string | null; title: string; templateId: string | null }>();
  for (const exercise of data.exercises) {
    const session = index.sessionOf.get(exercise.workoutId);
    if (!session) continue;
    const key = exerciseCatalogKey(exercise.exerciseTitle, exercise.exerciseTemplateId);
    const date = sessionDate(session);
    const entry = usage.get(key) ?? { sessions: new Set<string>(), last: null, title: exercise.exerciseTitle.trim(), templateId: exercise.exerciseTemplateId };
    entry.sessions.add(session.id);
    if (entry.last === null || date > entry.last) entry.last = date;
    usage.set(key, entry);
  }
  const items: ExerciseItem[] = catalog.map((row) => {
    const title = row.exerciseTitle || untitled;
    const name = (language === "en" ? row.nameEn : row.nameIt) || title;
    const used = usage.get(row.key);
    return {
      key: row.key,
      exerciseTitle: title,
      displayName: name,
      exerciseTemplateId: row.exerciseTemplateId,
      primaryMuscle: row.primaryMuscle,
      secondaryMuscles: row.secondaryMuscles,
      muscles: row.muscles,
      equipment: row.equipment,
      exerciseType: row.exerciseType,
      imageUrls: row.imageUrls,
      isDefault: row.isDefault,
      workoutsCount: used?.sessions.size ?? 0,
      lastPerformed: used?.last ?? null,
      row,
    };
  });
  const known = new Set(catalog.map((row) => row.key));
  for (const [key, used] of usage) {
    if (known.has(key)) continue;
    const title = used.title || untitled;
    items.push({
      key,
      exerciseTitle: title,
      displayName: title,
      exerciseTemplateId: used.templateId,
      primaryMuscle: "",
      secondaryMuscles: [],
      muscles: [],
      equipment: [],
      exerciseType: "weight_reps",
      imageUrls: [],
      isDefault: false,
      workoutsCount: used.sessions.size,
      lastPerformed: used.last,
      row: null,
    });
  }
  return items.sort((a, b) => a.displayName.localeCompare(b.displayName, locale));
}

export interface ProgressPoint {
  date: string;
  weightKg: number | null;
  reps: number | null;
}

export interface RecordedSeries {
  points: ProgressPoint[];
  totalSets: number;
  workouts: number;
}

/** Per session in the range, its last set of the exercise (the block with the higher last index wins). */
export function recordedSeries(data: WorkoutData, key: string, range: DateRange): RecordedSeries {
  const index = workoutIndex(data);
  const perSession = new Map<string, { lastIndex: number; point: ProgressPoint }>();
  let totalSets = 0;
  for (const exercise of data.exercises) {
    if (exerciseCatalogKey(exercise.exerciseTitle, exercise.exerciseTemplateId) !== key) continue;
    const session = index.sessionOf.get(exercise.workoutId);
    if (!session || session.ignored) continue;
    const date = sessionDate(session);
    if (!inRange(date, range)) continue;
    const sets = index.setsOf.get(exercise.id) ?? [];
    totalSets += sets.length;
    const last = sets.at(-1);
    if (!last) continue;
    const current = perSession.get(session.id);
    if (!current || last.setIndex >= current.lastIndex) {
      perSession.set(session.id, { lastIndex: last.setIndex, point: { date, weightKg: last.weightKg, reps: last.reps } });
    }
  }
  const points = [...perSession.values()].map((entry) => entry.point).filter((point) => point.weightKg !== null);
  points.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  return { points, totalSets, workouts: points.length };
}

export function manualSeries(entries: readonly ManualProgressEntry[], range: DateRange): ProgressPoint[] {
  return entries
    .filter((entry) => inRange(entry.date, range))
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0))
    .map((entry) => ({ date: entry.date, weightKg: entry.value, reps: null }));
}

export const PROGRESS_CHART = { width: 760, height: 300, top: 20, right: 18, bottom: 36, left: 48 } as const;

export interface ProgressChart {
  points: { x: number; y: number; date: string; weightKg: number }[];
  grid: { y: number; value: number }[];
  labels: { x: number; date: string }[];
}

/** Points spread evenly across the chart, the value axis from the lowest to the highest weight. */
export function progressChart(points: readonly ProgressPoint[]): ProgressChart {
  const { width, height, top, right, bottom, left } = PROGRESS_CHART;
  const weights = points.map((point) => point.weightKg ?? 0);
  let [min, max] = weights.length ? [Math.min(...weights), Math.max(...weights)] : [0, 0];
  if (min === max) [min, max] = [min - 2, max + 2];
  const plotWidth = width - left - right;
  const plotHeight = height - top - bottom;
  const n = points.length;
  const x = (i: number) => (n === 1 ? left + plotWidth / 2 : left + (plotWidth * i) / Math.max(1, n - 1));
  const y = (value: number) => top + plotHeight * (1 - (value - min) / (max - min));
  const labelCount = Math.min(6, n);
  const step = Math.max(1, Math.min(5, n - 1));
  const labels = Array.from({ length: labelCount }, (_, i) => Math.round((i / step) * (n - 1)))
    .filter((at, i, all) => at < n && all.indexOf(at) === i)
    .map((at) => ({ x: x(at), date: points[at].date }));
  return {
    points: points.map((point, i) => ({ x: x(i), y: y(point.weightKg ?? 0), date: point.date, weightKg: point.weightKg ?? 0 })),
    grid: [0, 1, 2, 3].map((k) => {
      const value = min + ((max - min) * k) / 3;
      return { y: y(value), value: Math.round(value * 100) / 100 };
    }),
    labels,
  };
}
