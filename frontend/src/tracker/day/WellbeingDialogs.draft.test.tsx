// @vitest-environment jsdom
import { describeDraftForm, dialogUnderTest, fieldValue, typeText } from "../../testing/draftTable";
import { click } from "../../testing/render";
import type { SleepEntry, SymptomEntry } from "../model/types";
import type { SleepInput, SymptomInput } from "../repository";
import type { TrackerActions } from "../page/trackerActions";
import { SleepDialog } from "./SleepDialog";
import { SymptomsDialog } from "./SymptomsDialog";

const DATE = "2026-03-10";
const clock = (minutes: number) => `${String(Math.floor(minutes / 60)).padStart(2, "0")}:${String(minutes % 60).padStart(2, "0")}`;
const minutes = (text: string) => Number(text.slice(0, 2)) * 60 + Number(text.slice(3));

describeDraftForm({
  name: "the sleep dialog (note and bedtime)",
  texts: { a: ["Sveglia alle 5", "Sveglia alle 5, poi dormito", "Notte agitata"], b: ["", "", "23:45"] },
  closing: "asks",
  create: () => {
    const sleep: SleepEntry = { id: "s1", date: DATE, bedtimeMinutes: 23 * 60, wakeMinutes: 7 * 60, durationMinutes: null, quality: 3, note: "" };
    const { stored, saves, ...dialog } = dialogUnderTest<SleepEntry, SleepInput>(sleep, (entry, save, close) => (
      <SleepDialog date={DATE} title="10 marzo" stored={entry} actions={{ saveSleep: (_date: string, input: SleepInput) => save(input) } as unknown as TrackerActions} onClose={close} />
    ));
    const field = (name: "a" | "b") => document.querySelector(name === "a" ? ".tracker-sleep textarea" : ".tracker-sleep input[type=time]");
    return {
      ...dialog,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((entry) => (name === "a" ? { ...entry, note: text } : { ...entry, bedtimeMinutes: minutes(text) })),
      save: () => click([...document.querySelectorAll(".tracker-sleep .modal-actions button")].at(-1)!),
      finishSaves: () => saves.finish((input) => stored.land((entry) => ({ ...entry, note: input.note ?? "", bedtimeMinutes: input.bedtimeMinutes ?? null }))),
      written: (name) => {
        const last = saves.last();
        if (!last) return undefined;
        return name === "a" ? last.note : last.bedtimeMinutes == null ? "" : clock(last.bedtimeMinutes);
      },
      close: () => click(document.querySelector(".tracker-sleep .modal-close")),
    };
  },
});

describeDraftForm({
  name: "the symptoms dialog (the notes of two symptoms)",
  texts: { a: ["Dopo pranzo", "Dopo pranzo, passato", "Al mattino"], b: ["", "", "Leggero"] },
  closing: "asks",
  create: () => {
    const symptoms: SymptomEntry[] = [
      { id: "y1", date: DATE, slot: 0, symptomKey: "headache", intensity: 2, note: "" },
      { id: "y2", date: DATE, slot: 1, symptomKey: "fatigue", intensity: 3, note: "" },
    ];
    const { stored, saves, ...dialog } = dialogUnderTest<SymptomEntry[], readonly SymptomInput[]>(symptoms, (entries, save, close) => (
      <SymptomsDialog date={DATE} title="10 marzo" stored={entries} actions={{ saveSymptoms: (_date: string, list: readonly SymptomInput[]) => save(list) } as unknown as TrackerActions} onClose={close} />
    ));
    const index = (name: "a" | "b") => (name === "a" ? 0 : 1);
    const field = (name: "a" | "b") => document.querySelectorAll(".tracker-symptoms__chosen input")[index(name)];
    return {
      ...dialog,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((entries) => entries.map((entry) => (entry.slot === index(name) ? { ...entry, note: text } : entry))),
      save: () => click([...document.querySelectorAll(".tracker-symptoms .modal-actions button")].at(-1)!),
      finishSaves: () => saves.finish((list) => stored.land((entries) => entries.map((entry) => ({ ...entry, note: list.find((sent) => sent.slot === entry.slot)?.note ?? entry.note })))),
      written: (name) => saves.last()?.find((entry) => entry.slot === index(name))?.note,
      close: () => click(document.querySelector(".tracker-symptoms .modal-close")),
    };
  },
});
