// @vitest-environment jsdom
import { describeDraftForm, dialogUnderTest, fieldValue, typeText } from "../../testing/draftTable";
import { click } from "../../testing/render";
import type { Habit } from "../model/types";
import type { HabitPreferenceInput } from "../repository";
import { HabitsEditor } from "./HabitsDialog";

type Sent = { removed: readonly string[]; habits: readonly (HabitPreferenceInput & { iconKey: string })[] };

const habit = (key: string, label: string, position: number): Habit => ({ key, label, color: "#336699", hidden: false, position, iconKey: "star" });

describeDraftForm({
  name: "the habits editor (the names of two habits)",
  texts: { a: ["Leggere", "Leggere 20 pagine", "Lettura"], b: ["", "", "Stretching serale"] },
  closing: "asks",
  create: () => {
    const keys = { a: "custom_read", b: "custom_stretch" } as const;
    const { stored, saves, ...dialog } = dialogUnderTest<Habit[], Sent>([habit(keys.a, "Libro", 0), habit(keys.b, "Stretching", 1)], (habits, save, close) => (
      <HabitsEditor habits={habits} onSave={(removed, listed) => save({ removed, habits: listed })} onClose={close} />
    ));
    const field = (name: "a" | "b") => document.querySelector(`[data-habit="${keys[name]}"] input[type=text]`);
    return {
      ...dialog,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((habits) => habits.map((one) => (one.key === keys[name] ? { ...one, label: text } : one))),
      save: () => click([...document.querySelectorAll(".tracker-habits-editor .modal-actions button")].at(-1)!),
      finishSaves: () =>
        saves.finish((sent) =>
          stored.land(() => sent.habits.map((one) => ({ key: one.habitKey, label: one.label, color: one.color, hidden: one.hidden, position: one.position ?? 0, iconKey: one.iconKey }))),
        ),
      written: (name) => saves.last()?.habits.find((one) => one.habitKey === keys[name])?.label,
      close: () => click(document.querySelector(".tracker-habits-editor .modal-close")),
    };
  },
});
