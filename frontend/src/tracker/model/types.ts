// The tracker's records as the views use them.

/** The built-in habits that have a column of their own in `tracker_entries`. */
export const BUILT_IN_HABIT_KEYS = [
  "didWorkout",
  "stepsOver8000",
  "readBook",
  "skincare",
  "meditation",
  "creatine",
  "supplements",
  "avoidedReels",
] as const;
export type BuiltInHabitKey = (typeof BUILT_IN_HABIT_KEYS)[number];

/** One diary row; the built-in habit flags are named by their habit keys. */
export interface TrackerEntry extends Record<BuiltInHabitKey, boolean> {
  date: string;
  weightKg: number | null;
  workoutType: string | null;
  workoutMinutes: number | null;
  customHabits: Record<string, boolean>;
  kcalTotal: number | null;
  proteinG: number | null;
  carbsG: number | null;
  sugarsG: number | null;
  fatsG: number | null;
  notes: string;
  updatedAt: string;
}

export interface SportEntry {
  id: string;
  date: string;
  activityType: string;
  minutes: number | null;
  createdAt: string;
  updatedAt: string;
}

export interface SymptomEntry {
  id: string;
  date: string;
  slot: number;
  symptomKey: string;
  intensity: number;
  note: string;
}

export interface SleepEntry {
  id: string;
  date: string;
  bedtimeMinutes: number | null;
  wakeMinutes: number | null;
  durationMinutes: number | null;
  quality: number | null;
  note: string;
}

export interface TrackerImage {
  id: string;
  date: string;
  imageDataUrl: string;
  tagId: string | null;
  createdAt: string;
}

export interface ImageTag {
  id: string;
  name: string;
  color: string;
  position: number;
}

export interface WorkoutActivity {
  id: string;
  name: string;
  position: number;
}

export interface HabitPreference {
  key: string;
  label: string;
  color: string;
  hidden: boolean;
  position: number;
}

/** A habit preference with the icon the user chose (or the default one). */
export interface Habit extends HabitPreference {
  iconKey: string;
}

/** A recorded workout session as the tracker reads it. */
export interface WorkoutSessionLine {
  id: string;
  date: string;
  title: string;
  minutes: number;
}

/** The food diary's totals of a date. */
export interface NutritionTotals {
  date: string;
  kcalTotal: number;
  proteinG: number;
  carbsG: number;
  sugarsG: number;
  fatsG: number;
}
