// The thirty habit icons and the user's choice of icon per habit (kept in local storage).
import { readStoredJson, writeStoredJson } from "../../shell/storage";
import type { Habit, HabitPreference } from "./types";

export const HABIT_ICONS_STORAGE_KEY = "kelvara.trackerHabitIcons.v1";

export const HABIT_ICON_OPTIONS: readonly { key: string; it: string; en: string }[] = [
  { key: "workout", it: "Allenamento", en: "Workout" },
  { key: "walk", it: "Camminata", en: "Walk" },
  { key: "run", it: "Corsa", en: "Run" },
  { key: "book", it: "Lettura", en: "Reading" },
  { key: "sparkle", it: "Scintille", en: "Sparkles" },
  { key: "mindfulness", it: "Meditazione", en: "Mindfulness" },
  { key: "circle", it: "Cerchio", en: "Circle" },
  { key: "pills", it: "Integratori", en: "Supplements" },
  { key: "ban", it: "Divieto", en: "No entry" },
  { key: "droplet", it: "Acqua", en: "Water" },
  { key: "leaf", it: "Natura", en: "Nature" },
  { key: "heart", it: "Cuore", en: "Heart" },
  { key: "moon", it: "Luna", en: "Moon" },
  { key: "sun", it: "Sole", en: "Sun" },
  { key: "bed", it: "Sonno", en: "Sleep" },
  { key: "utensils", it: "Alimentazione", en: "Food" },
  { key: "coffee", it: "Caffè", en: "Coffee" },
  { key: "bicycle", it: "Bicicletta", en: "Bicycle" },
  { key: "swim", it: "Nuoto", en: "Swimming" },
  { key: "music", it: "Musica", en: "Music" },
  { key: "pencil", it: "Scrittura", en: "Writing" },
  { key: "brush", it: "Creatività", en: "Creativity" },
  { key: "instruments", it: "Strumenti", en: "Instruments" },
  { key: "gamepad", it: "Videogiochi", en: "Gaming" },
  { key: "camera", it: "Fotografia", en: "Photography" },
  { key: "money", it: "Finanze", en: "Money" },
  { key: "badge", it: "Obiettivo", en: "Goal" },
  { key: "star", it: "Stella", en: "Star" },
  { key: "flame", it: "Costanza", en: "Streak" },
  { key: "bolt", it: "Energia", en: "Energy" },
];

const ICON_KEYS = new Set(HABIT_ICON_OPTIONS.map((option) => option.key));

const DEFAULT_ICONS: Readonly<Record<string, string>> = {
  didWorkout: "workout",
  stepsOver8000: "walk",
  readBook: "book",
  skincare: "sparkle",
  meditation: "mindfulness",
  creatine: "pills",
  supplements: "pills",
  avoidedReels: "ban",
};

export function defaultHabitIconKey(habitKey: string): string {
  return DEFAULT_ICONS[habitKey] ?? "star";
}

export function resolveHabitIconKey(habitKey: string, chosen: unknown): string {
  return typeof chosen === "string" && ICON_KEYS.has(chosen) ? chosen : defaultHabitIconKey(habitKey);
}

/** The stored choices; icon keys outside the list are left out. */
export function loadHabitIconMap(): Record<string, string> {
  const stored = readStoredJson(HABIT_ICONS_STORAGE_KEY);
  if (stored === null || typeof stored !== "object" || Array.isArray(stored)) return {};
  return Object.fromEntries(
    Object.entries(stored as Record<string, unknown>).filter((entry): entry is [string, string] => typeof entry[1] === "string" && ICON_KEYS.has(entry[1])),
  );
}

export function saveHabitIconMap(icons: Record<string, string>): void {
  writeStoredJson(HABIT_ICONS_STORAGE_KEY, icons);
}

export function applyStoredHabitIcons(preferences: readonly HabitPreference[], icons = loadHabitIconMap()): Habit[] {
  return preferences.map((preference) => ({ ...preference, iconKey: resolveHabitIconKey(preference.key, icons[preference.key]) }));
}
