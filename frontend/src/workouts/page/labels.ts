// Names of muscles, equipment and exercise types in the interface language.
import { findCatalogEquipment, findCatalogMuscle } from "../catalog/lookup";
import type { CatalogRow } from "../types";

export const MUSCLE_GROUP_OPTIONS = [
  ["CHEST", "Petto", "Chest"],
  ["BACK", "Schiena", "Back"],
  ["SHOULDERS", "Spalle", "Shoulders"],
  ["BICEPS", "Bicipiti", "Biceps"],
  ["TRICEPS", "Tricipiti", "Triceps"],
  ["FOREARMS", "Avambracci", "Forearms"],
  ["ABS", "Addominali", "Abs"],
  ["GLUTES", "Glutei", "Glutes"],
  ["QUADS", "Quadricipiti", "Quads"],
  ["HAMSTRINGS", "Femorali", "Hamstrings"],
  ["CALVES", "Polpacci", "Calves"],
  ["TRAPS", "Trapezi", "Traps"],
  ["LATS", "Dorsali", "Lats"],
  ["NECK", "Collo", "Neck"],
] as const;

export const EQUIPMENT_GROUP_OPTIONS = [
  ["BARBELL", "Bilanciere", "Barbell"],
  ["DUMBBELL", "Manubri", "Dumbbell"],
  ["KETTLEBELL", "Kettlebell", "Kettlebell"],
  ["CABLE", "Cavi", "Cable"],
  ["MACHINE", "Macchina", "Machine"],
  ["BODYWEIGHT", "Corpo libero", "Bodyweight"],
  ["BANDS", "Bande elastiche", "Bands"],
  ["SMITH_MACHINE", "Smith Machine", "Smith Machine"],
  ["EZ_BAR", "EZ Bar", "EZ Bar"],
  ["TRAP_BAR", "Trap Bar", "Trap Bar"],
  ["PULL_UP_BAR", "Sbarra", "Pull-Up Bar"],
  ["DIP_BAR", "Parallele", "Dip Bar"],
  ["BENCH", "Panca", "Bench"],
  ["OTHER", "Altro", "Other"],
] as const;

type GroupOptions = typeof MUSCLE_GROUP_OPTIONS | typeof EQUIPMENT_GROUP_OPTIONS;

function groupLabel(options: GroupOptions, key: string, language: string): string | undefined {
  const option = options.find(([group]) => group === key.toUpperCase());
  return option ? (language === "en" ? option[2] : option[1]) : undefined;
}

const plain = (key: string) => key.replace(/_/g, " ");

export function muscleLabel(key: string, language: string): string {
  const muscle = findCatalogMuscle(key.toLowerCase());
  if (muscle) return language === "en" ? muscle.nameEn : muscle.nameIt;
  return groupLabel(MUSCLE_GROUP_OPTIONS, key, language) ?? plain(key);
}

export function equipmentLabel(key: string, language: string): string {
  const equipment = findCatalogEquipment(key.toLowerCase());
  if (equipment) return language === "en" ? equipment.nameEn : equipment.nameIt;
  return groupLabel(EQUIPMENT_GROUP_OPTIONS, key, language) ?? plain(key);
}

/** A catalogue row's name in the language, else its title. */
export function rowName(row: Pick<CatalogRow, "nameIt" | "nameEn" | "exerciseTitle">, language: string): string {
  return (language === "en" ? row.nameEn : row.nameIt) || row.exerciseTitle;
}

export const EXERCISE_TYPE_LABELS = {
  weight_reps: "desktop.weight.reps",
  reps_only: "desktop.reps.only",
  duration: "desktop.duration.2",
  weight_duration: "desktop.weight.duration",
  distance_duration: "desktop.distance.duration",
} as const;
