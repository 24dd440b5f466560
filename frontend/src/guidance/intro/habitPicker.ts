// The habit picker's options and what saving them stores.
import type { Translate } from "../../shell/i18n/translator";
import { habitLabel, newCustomHabitKey, type Habit, type HabitPreferenceInput } from "../../tracker";

export interface HabitSuggestion {
  id: string;
  color: string;
  iconKey: string;
}

export const HABIT_SUGGESTIONS: readonly HabitSuggestion[] = [
  { id: "water", color: "#38BDF8", iconKey: "droplet" },
  { id: "stretch", color: "#FBBF24", iconKey: "heart" },
  { id: "journal", color: "#C4B5FD", iconKey: "pencil" },
  { id: "outdoors", color: "#34D399", iconKey: "sun" },
  { id: "learn", color: "#F59E0B", iconKey: "bolt" },
  { id: "sleep", color: "#818CF8", iconKey: "bed" },
  { id: "tidy", color: "#F9A8D4", iconKey: "leaf" },
  { id: "creative", color: "#2DD4BF", iconKey: "brush" },
];

export interface HabitOption {
  /** The habit's key, or "suggestion:" and the suggestion's id. */
  id: string;
  habit: Habit | null;
  label: string;
  color: string;
  iconKey: string;
}

const comparable = (label: string) => label.trim().toLowerCase();

/** The habits in position order, then each suggestion whose label no habit has already. */
export function habitPickerOptions(habits: readonly Habit[], t: Translate): HabitOption[] {
  const existing = [...habits]
    .sort((a, b) => a.position - b.position)
    .map((habit) => ({ id: habit.key, habit, label: habitLabel(t, habit), color: habit.color, iconKey: habit.iconKey }));
  const taken = new Set(existing.map((option) => comparable(option.label)));
  const suggested = HABIT_SUGGESTIONS.map((suggestion) => ({
    id: `suggestion:${suggestion.id}`,
    habit: null,
    label: t(`intro.habits.suggestion.${suggestion.id}`),
    color: suggestion.color,
    iconKey: suggestion.iconKey,
  })).filter((option) => !taken.has(comparable(option.label)));
  return [...existing, ...suggested];
}

/** The habits that start selected: those not hidden. */
export const initialHabitSelection = (habits: readonly Habit[]) => new Set(habits.filter((habit) => !habit.hidden).map((habit) => habit.key));

export type HabitToSave = HabitPreferenceInput & { iconKey: string };

/**
 * The selected options in display order, visible at positions 0, 1, ... (a suggestion under a new
 * "custom-" key and its label); then every unselected habit, hidden, at the following positions.
 */
export function habitPickerSaveList(options: readonly HabitOption[], selected: ReadonlySet<string>, newKey = newCustomHabitKey): HabitToSave[] {
  const chosen = options.filter((option) => selected.has(option.id));
  const left = options.filter((option) => option.habit !== null && !selected.has(option.id));
  return [
    ...chosen.map((option, position) => ({
      habitKey: option.habit?.key ?? newKey(),
      label: option.habit?.label ?? option.label,
      color: option.color,
      hidden: false,
      position,
      iconKey: option.iconKey,
    })),
    ...left.map((option, index) => ({
      habitKey: option.habit!.key,
      label: option.habit!.label,
      color: option.color,
      hidden: true,
      position: chosen.length + index,
      iconKey: option.iconKey,
    })),
  ];
}
