// The period's records grouped by date, for the calendar and the day dialog.
import type { SleepEntry, SportEntry, SymptomEntry, TrackerEntry, WorkoutSessionLine } from "../model/types";
import type { PeriodRecords } from "../store/trackerStore";
import type { DayRecords } from "./dayRow";

function groupBy<T extends { date: string }>(items: readonly T[]): Map<string, T[]> {
  const groups = new Map<string, T[]>();
  for (const item of items) groups.set(item.date, [...(groups.get(item.date) ?? []), item]);
  return groups;
}

export interface PeriodIndex {
  day: Map<string, TrackerEntry>;
  sessions: Map<string, WorkoutSessionLine[]>;
  sport: Map<string, SportEntry[]>;
  symptoms: Map<string, SymptomEntry[]>;
  sleep: Map<string, SleepEntry>;
  photos: Record<string, number>;
}

export function indexPeriod(days: readonly TrackerEntry[], records: PeriodRecords | null): PeriodIndex {
  return {
    day: new Map(days.map((day) => [day.date, day])),
    sessions: groupBy(records?.sessions ?? []),
    sport: groupBy(records?.sportEntries ?? []),
    symptoms: groupBy(records?.symptoms ?? []),
    sleep: new Map((records?.sleep ?? []).map((night) => [night.date, night])),
    photos: records?.imageCounts ?? {},
  };
}

export function dayRecords(index: PeriodIndex, date: string): DayRecords {
  return {
    day: index.day.get(date) ?? null,
    sessions: index.sessions.get(date) ?? [],
    sport: index.sport.get(date) ?? [],
    symptoms: index.symptoms.get(date)?.length ?? 0,
    sleep: index.sleep.get(date) ?? null,
    photos: index.photos[date] ?? 0,
  };
}
