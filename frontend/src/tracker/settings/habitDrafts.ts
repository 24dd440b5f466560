// The habits editor's list while it is being edited, and what saving it stores.
import type { Translate } from "../../shell/i18n/translator";
import { DEFAULT_HABIT_COLOR, NON_DELETABLE_HABIT_KEYS, habitLabel, newCustomHabitKey } from "../model/habits";
import type { Habit } from "../model/types";

export interface HabitDraft {
  key: string;
  /** The stored label; replaced by what the user types. */
  label: string;
  edited: boolean;
  color: string;
  hidden: boolean;
  iconKey: string;
  position: number;
}

export const draftsOf = (habits: readonly Habit[]): HabitDraft[] =>
  [...habits]
    .sort((a, b) => a.position - b.position)
    .map((habit) => ({ key: habit.key, label: habit.label, edited: false, color: habit.color, hidden: habit.hidden, iconKey: habit.iconKey, position: habit.position }));

export const draftName = (t: Translate, draft: HabitDraft) => (draft.edited ? draft.label : habitLabel(t, draft));

/** A new habit at the top of the list. */
export function newHabitDraft(t: Translate, drafts: readonly HabitDraft[]): HabitDraft {
  const lowest = Math.min(0, ...drafts.map((draft) => draft.position));
  return {
    key: newCustomHabitKey(),
    label: t("desktop.habit.new"),
    edited: true,
    color: DEFAULT_HABIT_COLOR,
    hidden: false,
    iconKey: "star",
    position: Math.min(lowest - 1, -1),
  };
}

export const isCoreHabit = (key: string) => NON_DELETABLE_HABIT_KEYS.includes(key);

/** What saving stores: the removed keys (never a core habit) and every listed habit at its place in the list. */
export function habitsToSave(t: Translate, before: readonly HabitDraft[], drafts: readonly HabitDraft[]) {
  const listed = new Set(drafts.map((draft) => draft.key));
  return {
    removed: before.filter((draft) => !listed.has(draft.key) && !isCoreHabit(draft.key)).map((draft) => draft.key),
    habits: drafts.map((draft, position) => ({
      habitKey: draft.key,
      label: draft.label.trim() || t("desktop.habit"),
      color: draft.color.trim() || DEFAULT_HABIT_COLOR,
      hidden: draft.hidden,
      position,
      iconKey: draft.iconKey,
    })),
  };
}
