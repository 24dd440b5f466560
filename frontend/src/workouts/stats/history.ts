// The workouts tab: sessions by month, hiding, and set-by-set comparisons of sessions of one type.
import { exerciseCatalogKey, resolveCatalogKey } from "../catalog/lookup";
import type { WorkoutData, WorkoutSession } from "../types";
import { exerciseDisplayName, setVolume, workoutIndex } from "./sessionFacts";

export interface SessionSet {
  exerciseTitle: string;
  exerciseTemplateId: string | null;
  setIndex: number | null;
  reps: number | null;
  weightKg: number | null;
  distanceMeters: number | null;
  durationSeconds: number | null;
  setType: string | null;
}

export interface SessionView {
  id: string;
  title: string;
  /** started_at, else ended_at, else created_at, else performed_on. */
  date: string | null;
  durationSeconds: number | null;
  ignored: boolean;
  source: string;
  sets: SessionSet[];
  volume: number;
  exerciseCount: number;
}

function viewOf(session: WorkoutSession, data: WorkoutData): SessionView {
  const index = workoutIndex(data);
  const sets: SessionSet[] = [];
  for (const exercise of index.exercisesOf.get(session.id) ?? []) {
    for (const set of index.setsOf.get(exercise.id) ?? []) {
      sets.push({
        exerciseTitle: exercise.exerciseTitle,
        exerciseTemplateId: exercise.exerciseTemplateId,
        setIndex: set.setIndex,
        reps: set.reps,
        weightKg: set.weightKg,
        distanceMeters: set.distanceMeters,
        durationSeconds: set.durationSeconds,
        setType: set.setType,
      });
    }
  }
  return {
    id: session.id,
    title: session.title.trim(),
    date: session.startedAt || session.endedAt || session.createdAt || session.performedOn || null,
    durationSeconds: session.durationSeconds,
    ignored: session.ignored,
    source: session.source,
    sets,
    volume: sets.reduce((sum, set) => sum + setVolume(set), 0),
    exerciseCount: new Set(sets.map((set) => set.exerciseTitle)).size,
  };
}

/** A moment of a date text: a bare date as local midnight, a time as itself. */
export function momentOf(text: string | null): Date | null {
  if (!text) return null;
  const date = /^\d{4}-\d{2}-\d{2}$/.test(text) ? new Date(`${text}T00:00:00`) : new Date(text);
  return Number.isNaN(date.getTime()) ? null : date;
}

/** Every session as the history shows it, newest first, ties by id in reverse. */
export function sessionViews(data: WorkoutData): SessionView[] {
  const views = data.sessions.map((session) => viewOf(session, data));
  const time = (view: SessionView) => momentOf(view.date)?.getTime() ?? Number.NEGATIVE_INFINITY;
  return views.sort((a, b) => time(b) - time(a) || (a.id < b.id ? 1 : a.id > b.id ? -1 : 0));
}

/** The types to filter by (titles in locale order); those only imported sessions carry are marked. */
export function typeOptions(views: readonly SessionView[], locale: string): { title: string; importedOnly: boolean }[] {
  const sources = new Map<string, boolean>();
  for (const view of views) sources.set(view.title, (sources.get(view.title) ?? true) && view.source === "hevy");
  return [...sources]
    .map(([title, importedOnly]) => ({ title, importedOnly }))
    .sort((a, b) => a.title.localeCompare(b.title, locale));
}

export interface MonthGroup {
  /** "YYYY-MM", or null for sessions without a readable date. */
  month: string | null;
  sessions: SessionView[];
}

/** Consecutive sessions of one local month form a group. */
export function groupByMonth(views: readonly SessionView[]): MonthGroup[] {
  const groups: MonthGroup[] = [];
  for (const view of views) {
    const moment = momentOf(view.date);
    const month = moment ? `${moment.getFullYear()}-${String(moment.getMonth() + 1).padStart(2, "0")}` : null;
    const last = groups.at(-1);
    if (last && last.month === month) last.sessions.push(view);
    else groups.push({ month, sessions: [view] });
  }
  return groups;
}

export interface SameType {
  previous: SessionView | null;
  latestOther: SessionView | null;
}

/** The next older session of the same title and the newest other one (hidden ones count). */
export function sameTypeNeighbours(views: readonly SessionView[], opened: SessionView): SameType {
  const same = views.filter((view) => view.title === opened.title);
  const at = same.findIndex((view) => view.id === opened.id);
  return { previous: same[at + 1] ?? null, latestOther: same.find((view) => view.id !== opened.id) ?? null };
}

export interface ComparedSet {
  weightKg: number | null;
  reps: number | null;
  volume: number;
}

export interface ComparisonRow {
  number: number;
  a: ComparedSet | null;
  b: ComparedSet | null;
  weightDiff: number;
  repsDiff: number;
  volumeDiff: number;
}

export interface ComparisonBlock {
  exerciseTitle: string;
  templateId: string | null;
  rows: ComparisonRow[];
  setsA: number;
  setsB: number;
  volumeA: number;
  volumeB: number;
}

function numbered(sets: readonly SessionSet[]): Map<string, Map<number, ComparedSet>> {
  const byTitle = new Map<string, Map<number, ComparedSet>>();
  sets.forEach((set, position) => {
    if (set.exerciseTitle.trim() === "") return;
    const number = typeof set.setIndex === "number" && Number.isFinite(set.setIndex) ? set.setIndex : position + 1;
    const rows = byTitle.get(set.exerciseTitle) ?? new Map<number, ComparedSet>();
    rows.set(number, { weightKg: set.weightKg, reps: set.reps, volume: setVolume(set) });
    byTitle.set(set.exerciseTitle, rows);
  });
  return byTitle;
}

/** Session A against B, exercise by exercise and set by set (A minus B, a missing side counting 0). */
export function compareSessionSets(a: SessionView, b: SessionView, order: readonly string[], locale: string): ComparisonBlock[] {
  const [rowsA, rowsB] = [numbered(a.sets), numbered(b.sets)];
  const template = (title: string) =>
    a.sets.find((set) => set.exerciseTitle === title)?.exerciseTemplateId ??
    b.sets.find((set) => set.exerciseTitle === title)?.exerciseTemplateId ??
    null;
  const titles = [...new Set([...rowsA.keys(), ...rowsB.keys()])].sort((x, y) => x.localeCompare(y, locale));
  const blocks = titles.map((title): ComparisonBlock => {
    const sideA = rowsA.get(title) ?? new Map<number, ComparedSet>();
    const sideB = rowsB.get(title) ?? new Map<number, ComparedSet>();
    const numbers = [...new Set([...sideA.keys(), ...sideB.keys()])].sort((x, y) => x - y);
    const sum = (side: Map<number, ComparedSet>) => [...side.values()].reduce((total, set) => total + set.volume, 0);
    return {
      exerciseTitle: title,
      templateId: template(title),
      rows: numbers.map((number) => {
        const [setA, setB] = [sideA.get(number) ?? null, sideB.get(number) ?? null];
        return {
          number,
          a: setA,
          b: setB,
          weightDiff: (setA?.weightKg ?? 0) - (setB?.weightKg ?? 0),
          repsDiff: (setA?.reps ?? 0) - (setB?.reps ?? 0),
          volumeDiff: (setA?.volume ?? 0) - (setB?.volume ?? 0),
        };
      }),
      setsA: sideA.size,
      setsB: sideB.size,
      volumeA: sum(sideA),
      volumeB: sum(sideB),
    };
  });
  const rank = (block: ComparisonBlock) => {
    const at = order.indexOf(exerciseCatalogKey(block.exerciseTitle, block.templateId));
    return at < 0 ? Number.POSITIVE_INFINITY : at;
  };
  return blocks
    .map((block, position) => ({ block, position }))
    .sort((x, y) => rank(x.block) - rank(y.block) || x.position - y.position)
    .map(({ block }) => block);
}

/** The exercises that lead comparisons until the user reorders them (Hevy template ids). */
export const PRESET_EXERCISE_ORDER: readonly { id: string; name: string }[] = [
  { id: "527DA061", name: "Streaching" },
  { id: "392887AA", name: "Piegamenti" },
  { id: "79D0BB3A", name: "Panca Piana (Bilanciere)" },
  { id: "07B38369", name: "Panca Inclinata (Manubrio)" },
  { id: "651F844C", name: "Croci ai Cavi" },
  { id: "93A552C6", name: "Pushdown Tricipiti" },
  { id: "21310F5F", name: "Estensione Tricipiti (Cavo)" },
  { id: "68F8A292", name: "Skullcrusher (Manubrio)" },
  { id: "1B2B1E7C", name: "Trazione" },
  { id: "4E5257DE", name: "Lat pulldown - Presa Stretta (Cavo)" },
  { id: "D82EA543", name: "Pulldown Inginocchiato (Banda)" },
  { id: "55E6546F", name: "Rematore Inclinato (Bilanciere)" },
  { id: "B09A1304", name: "Lento in Avanti (Smith Machine)" },
  { id: "DE68C825", name: "Alzata laterale con cavo a braccio singolo" },
  { id: "8BAB2735", name: "Curl Bicipiti Inclinato da Seduto (Manubrio)" },
  { id: "37FCC2BB", name: "Curl Bicipiti (Manubrio)" },
  { id: "7E3BC8B6", name: "Hammer Curl (Dumbbell)" },
  { id: "DCF3B31B", name: "Crunch" },
  { id: "7952B5CD", name: "Crunch Inverso" },
  { id: "99D5F10E", name: "Ruota Addominali" },
];

export const PRESET_ORDER_KEYS: readonly string[] = PRESET_EXERCISE_ORDER.map((entry) => resolveCatalogKey(entry.id));

export interface OrderedExercise {
  key: string;
  name: string;
}

/** The distinct exercises of a type's sessions: preset ones first in preset order, the others by name. */
export function typeExercises(views: readonly SessionView[], title: string, language: string, locale: string): OrderedExercise[] {
  const found = new Map<string, string>();
  for (const view of views) {
    if (view.title !== title) continue;
    for (const set of view.sets) {
      const key = exerciseCatalogKey(set.exerciseTitle, set.exerciseTemplateId);
      if (!found.has(key)) found.set(key, exerciseDisplayName(set.exerciseTemplateId, set.exerciseTitle, language));
    }
  }
  const rank = (key: string) => {
    const at = PRESET_ORDER_KEYS.indexOf(key);
    return at < 0 ? Number.POSITIVE_INFINITY : at;
  };
  return [...found]
    .map(([key, name]) => ({ key, name }))
    .sort((a, b) => rank(a.key) - rank(b.key) || a.name.localeCompare(b.name, locale));
}

/** The order list after the type's exercises changed: its entries the type has, then the type's others. */
export function reconcileOrder(order: readonly string[], exercises: readonly OrderedExercise[]): string[] {
  const keys = new Set(exercises.map((exercise) => exercise.key));
  const kept = [...new Set(order.filter((key) => keys.has(key)))];
  return [...kept, ...exercises.map((exercise) => exercise.key).filter((key) => !kept.includes(key))];
}

/** The preset order again: the preset exercises the type has, then the others. */
export function presetOrder(exercises: readonly OrderedExercise[]): string[] {
  return reconcileOrder(PRESET_ORDER_KEYS, exercises);
}

/** Moves one entry up (-1) or down (+1). */
export function moveInOrder(order: readonly string[], key: string, step: -1 | 1): string[] {
  const at = order.indexOf(key);
  const to = at + step;
  if (at < 0 || to < 0 || to >= order.length) return [...order];
  const next = [...order];
  [next[at], next[to]] = [next[to], next[at]];
  return next;
}
