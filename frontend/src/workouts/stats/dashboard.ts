// The year dashboard: figures, workouts per month, types and the day-by-day heat map.
import { addDays, dateText, daysBetween, parseDateText, startOfWeek } from "../../shell/dates";
import type { WorkoutData } from "../types";
import { sessionDate, setVolume, workoutIndex } from "./sessionFacts";

export interface SessionSummary {
  id: string;
  title: string;
  date: string;
  durationSeconds: number;
  ignored: boolean;
  volumeKg: number;
  setsCount: number;
  exerciseTitles: string[];
}

export function sessionSummaries(data: WorkoutData): SessionSummary[] {
  const index = workoutIndex(data);
  return data.sessions.map((session) => {
    let volumeKg = 0;
    let setsCount = 0;
    const titles = new Set<string>();
    for (const exercise of index.exercisesOf.get(session.id) ?? []) {
      titles.add(exercise.exerciseTitle.trim().toLowerCase());
      for (const set of index.setsOf.get(exercise.id) ?? []) {
        volumeKg += setVolume(set);
        setsCount += 1;
      }
    }
    return {
      id: session.id,
      title: session.title.trim() || "Workout",
      date: sessionDate(session),
      durationSeconds: session.durationSeconds ?? 0,
      ignored: session.ignored,
      volumeKg,
      setsCount,
      exerciseTitles: [...titles],
    };
  });
}

/** The years of the session dates, newest first; the current year when there is none. */
export function dashboardYears(summaries: readonly SessionSummary[], currentYear: number): number[] {
  const years = [...new Set(summaries.map((s) => Number(s.date.slice(0, 4))).filter((year) => Number.isInteger(year) && year > 0))];
  return years.length === 0 ? [currentYear] : years.sort((a, b) => b - a);
}

/** 0 without time, 1 below an hour, 2 below 85 minutes, 3 from there on. */
export function heatIntensity(seconds: number | null | undefined): 0 | 1 | 2 | 3 {
  if (typeof seconds !== "number" || !(seconds > 0)) return 0;
  if (seconds < 3600) return 1;
  if (seconds < 5100) return 2;
  return 3;
}

export interface YearFigures {
  workouts: number;
  hours: number;
  volumeKg: number;
  uniqueExercises: number;
  perMonth: number[];
  types: { title: string; count: number }[];
}

export function yearFigures(summaries: readonly SessionSummary[], year: number): YearFigures {
  const prefix = String(year).padStart(4, "0");
  const sessions = summaries.filter((s) => !s.ignored && s.date.slice(0, 4) === prefix);
  const perMonth = Array.from({ length: 12 }, () => 0);
  const types = new Map<string, number>();
  const exercises = new Set<string>();
  let seconds = 0;
  let volumeKg = 0;
  for (const session of sessions) {
    const month = Number(session.date.slice(5, 7));
    if (month >= 1 && month <= 12) perMonth[month - 1] += 1;
    types.set(session.title, (types.get(session.title) ?? 0) + 1);
    for (const title of session.exerciseTitles) exercises.add(title);
    seconds += session.durationSeconds;
    volumeKg += session.volumeKg;
  }
  return {
    workouts: sessions.length,
    hours: Math.round((seconds / 3600) * 10) / 10,
    volumeKg,
    uniqueExercises: exercises.size,
    perMonth,
    types: [...types].map(([title, count]) => ({ title, count })).sort((a, b) => b.count - a.count),
  };
}

export interface HeatCell {
  date: string;
  inYear: boolean;
  level: 0 | 1 | 2 | 3;
}

export interface HeatMap {
  /** Columns of seven days, Monday to Sunday. */
  weeks: HeatCell[][];
  /** The column of each month's first day. */
  monthColumns: number[];
}

/** The year from the Monday on or before 1 January to 31 December, each day at its longest session. */
export function heatMap(summaries: readonly SessionSummary[], year: number): HeatMap {
  const longest = new Map<string, number>();
  const prefix = String(year).padStart(4, "0");
  for (const session of summaries) {
    if (session.ignored || session.date.slice(0, 4) !== prefix) continue;
    longest.set(session.date, Math.max(longest.get(session.date) ?? 0, session.durationSeconds));
  }
  const first = parseDateText(`${prefix}-01-01`) ?? new Date(year, 0, 1);
  const start = startOfWeek(first);
  const last = new Date(year, 11, 31);
  const weeks: HeatCell[][] = [];
  for (let day = start; day <= last; day = addDays(day, 1)) {
    if (weeks.length === 0 || weeks[weeks.length - 1].length === 7) weeks.push([]);
    const text = dateText(day);
    const inYear = day.getFullYear() === year;
    weeks[weeks.length - 1].push({ date: text, inYear, level: inYear ? heatIntensity(longest.get(text)) : 0 });
  }
  const monthColumns = Array.from({ length: 12 }, (_, month) => Math.floor(daysBetween(start, new Date(year, month, 1)) / 7));
  return { weeks, monthColumns };
}

export const TYPE_COLORS = ["#2f84f6", "#4f6dff", "#f0a23b", "#38bf8f", "#e56262", "#38c2d0"] as const;
export const EMPTY_RING_COLOR = "#2a2d36";
