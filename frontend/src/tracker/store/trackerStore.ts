// The tracker's records while the program runs: the chosen period and its days, the
// day-level records of the period, and the lists that the views pick from.
import { addDays, dateText } from "../../shell/dates";
import { createExternalStore } from "../../shell/externalStore";
import { buildTrackerDays, type TrackerDays } from "../days/buildTrackerDays";
import { applyStoredHabitIcons } from "../model/habitIcons";
import type {
  Habit,
  ImageTag,
  NutritionTotals,
  SleepEntry,
  SportEntry,
  SymptomEntry,
  TrackerEntry,
  WorkoutActivity,
  WorkoutSessionLine,
} from "../model/types";
import * as repository from "../repository";
import { loadSectionVisibility, saveSectionVisibility, type SectionVisibility } from "./sectionVisibility";
import {
  loadTrackerYears,
  saveTrackerYears,
  selectedYearFor,
  withoutYear,
  withYear,
  type Period,
} from "./trackerYears";

export interface PeriodRecords {
  period: Period;
  entries: TrackerEntry[];
  sessions: WorkoutSessionLine[];
  nutrition: NutritionTotals[];
  sportEntries: SportEntry[];
  symptoms: SymptomEntry[];
  sleep: SleepEntry[];
  imageCounts: Record<string, number>;
}

/** The days up to today that the home page reads, whatever period the page shows. */
export interface RecentRecords {
  from: string;
  to: string;
  entries: TrackerEntry[];
  sessions: WorkoutSessionLine[];
  nutrition: NutritionTotals[];
}

export interface TrackerState extends Period {
  years: number[];
  sectionVisibility: SectionVisibility;
  /** The records of the loaded period (null before the first load). */
  records: PeriodRecords | null;
  days: TrackerDays;
  loading: boolean;
  /** The last year of days up to today (null before the first load). */
  recent: RecentRecords | null;
  recentDays: TrackerDays;
  activities: WorkoutActivity[];
  habits: Habit[];
  imageTags: ImageTag[];
  /** The page's sub-view, for the shell's guidance cards. */
  subView: "tracker" | "time";
  /** The tracker introduction's state, set by the shell while it runs. */
  intro: TrackerIntroState;
}

export interface TrackerIntroState {
  /** While active the day dialog always shows the habits. */
  active: boolean;
  /** Each change closes the open day. */
  closeSignal: number;
  /** Called when the user opens today's day. */
  onTodayOpened?: () => void;
}

const EMPTY_DAYS: TrackerDays = { days: [], workoutDates: new Set(), nutritionDates: new Set() };

function initialState(): TrackerState {
  const now = new Date();
  // At start the current year joins the list and is shown with the current month.
  const years = withYear(loadTrackerYears(), now.getFullYear());
  saveTrackerYears(years);
  return {
    years,
    year: selectedYearFor(years, now.getFullYear(), now.getFullYear()),
    month: now.getMonth() + 1,
    sectionVisibility: loadSectionVisibility(),
    records: null,
    days: EMPTY_DAYS,
    loading: false,
    recent: null,
    recentDays: EMPTY_DAYS,
    activities: [],
    habits: [],
    imageTags: [],
    subView: "tracker",
    intro: { active: false, closeSignal: 0 },
  };
}

export const trackerStore = createExternalStore(initialState);
export const useTrackerState = trackerStore.use;

const samePeriod = (a: Period, b: Period) => a.year === b.year && a.month === b.month;

function withRecords(records: PeriodRecords): Pick<TrackerState, "records" | "days"> {
  return { records, days: buildTrackerDays(records.entries, records.sessions, records.nutrition) };
}

/** Loads every record of the shown period; a result for a period no longer shown is dropped. */
export async function reloadTrackerPeriod(): Promise<void> {
  const { year, month } = trackerStore.get();
  const period = { year, month };
  const { from, to } = repository.periodRange(year, month);
  trackerStore.update({ loading: true });
  try {
    const [entries, sessions, nutrition, sportEntries, symptoms, sleep, imageCounts] = await Promise.all([
      repository.loadTrackerEntries(year, month),
      repository.loadWorkoutSessionLines(from, to),
      repository.loadDailyNutritionTotals(from, to),
      repository.loadSportEntries(year, month),
      repository.loadSymptomEntries(year, month),
      repository.loadSleepEntries(year, month),
      repository.loadTrackerImageCounts(from, to),
    ]);
    if (!samePeriod(trackerStore.get(), period)) return;
    trackerStore.update(withRecords({ period, entries, sessions, nutrition, sportEntries, symptoms, sleep, imageCounts }));
  } finally {
    if (samePeriod(trackerStore.get(), period)) trackerStore.update({ loading: false });
  }
}

type DayRecordKind = "sportEntries" | "symptoms" | "sleep" | "imageCounts";

const DAY_RECORD_LOADERS: { [K in DayRecordKind]: (period: Period) => Promise<PeriodRecords[K]> } = {
  sportEntries: ({ year, month }) => repository.loadSportEntries(year, month),
  symptoms: ({ year, month }) => repository.loadSymptomEntries(year, month),
  sleep: ({ year, month }) => repository.loadSleepEntries(year, month),
  imageCounts: ({ year, month }) => {
    const { from, to } = repository.periodRange(year, month);
    return repository.loadTrackerImageCounts(from, to);
  },
};

/** Reloads one kind of the period's day records after it changed. */
export async function reloadDayRecords(kind: DayRecordKind): Promise<void> {
  const records = trackerStore.get().records;
  if (!records) return;
  const value = await DAY_RECORD_LOADERS[kind](records.period);
  trackerStore.update((state) =>
    state.records && samePeriod(state.records.period, records.period) ? { records: { ...state.records, [kind]: value } } : {},
  );
}

/** How many days up to today the recent records hold. */
export const RECENT_DAY_COUNT = 366;

let recentWrites = 0;

function withRecent(recent: RecentRecords): Pick<TrackerState, "recent" | "recentDays"> {
  return { recent, recentDays: buildTrackerDays(recent.entries, recent.sessions, recent.nutrition) };
}

async function readRecent(now: Date): Promise<RecentRecords> {
  const to = dateText(now);
  const from = dateText(addDays(now, 1 - RECENT_DAY_COUNT));
  const [entries, sessions, nutrition] = await Promise.all([
    repository.loadTrackerEntriesBetween(from, to),
    repository.loadWorkoutSessionLines(from, to),
    repository.loadDailyNutritionTotals(from, to),
  ]);
  return { from, to, entries, sessions, nutrition };
}

/** Loads the last year of days up to today; a read overtaken by a save is read again. */
export async function reloadRecentDays(now: Date = new Date()): Promise<void> {
  let recent: RecentRecords;
  let attempts = 0;
  let writesBefore: number;
  do {
    writesBefore = recentWrites;
    recent = await readRecent(now);
    attempts += 1;
  } while (writesBefore !== recentWrites && attempts < 3);
  trackerStore.update(withRecent(recent));
}

const inPeriod = (date: string, period: Period) => {
  const { from, to } = repository.periodRange(period.year, period.month);
  return date >= from && date <= to;
};

const byDate = (a: TrackerEntry, b: TrackerEntry) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0);
const withEntry = (entries: readonly TrackerEntry[], entry: TrackerEntry) => [...entries.filter((other) => other.date !== entry.date), entry].sort(byDate);

/** Puts a stored day into the loaded period and the recent days, where its date belongs. */
export function replaceLoadedEntry(entry: TrackerEntry): void {
  recentWrites += 1;
  trackerStore.update((state) => ({
    ...(state.records && inPeriod(entry.date, state.records.period) ? withRecords({ ...state.records, entries: withEntry(state.records.entries, entry) }) : {}),
    ...(state.recent && entry.date >= state.recent.from && entry.date <= state.recent.to
      ? withRecent({ ...state.recent, entries: withEntry(state.recent.entries, entry) })
      : {}),
  }));
}

/** The loaded sessions and diary totals of a date: from the shown period, else from the recent days. */
export function linkedRecordsOf(date: string): Pick<RecentRecords, "sessions" | "nutrition"> | null {
  const { records, recent } = trackerStore.get();
  if (records && inPeriod(date, records.period)) return records;
  if (recent && date >= recent.from && date <= recent.to) return recent;
  return null;
}

export async function reloadTrackerActivities(): Promise<void> {
  trackerStore.update({ activities: await repository.loadWorkoutActivities() });
}

export async function reloadHabitPreferences(): Promise<void> {
  trackerStore.update({ habits: applyStoredHabitIcons(await repository.loadHabitPreferences()) });
}

export async function reloadImageTags(): Promise<void> {
  trackerStore.update({ imageTags: await repository.loadTrackerImageTags() });
}

// ---- the period and the list of years ----

export function showPeriod(period: Period): void {
  trackerStore.update((state) => {
    const years = withYear(state.years, period.year);
    if (years.length !== state.years.length) saveTrackerYears(years);
    return { years, year: period.year, month: period.month };
  });
}

/** Adds the year after the highest listed one and shows it. */
export function addNextYear(): void {
  const years = trackerStore.get().years;
  showPeriod({ year: Math.max(...years) + 1, month: trackerStore.get().month });
}

export function removeYear(year: number): void {
  trackerStore.update((state) => {
    const years = withoutYear(state.years, year);
    if (years.length === state.years.length) return {};
    saveTrackerYears(years);
    return { years, year: selectedYearFor(years, state.year, new Date().getFullYear()) };
  });
}

export function setSectionVisibility(visibility: SectionVisibility): void {
  saveSectionVisibility(visibility);
  trackerStore.update({ sectionVisibility: visibility });
}
