// @vitest-environment jsdom
import { beforeAll, describe, expect, it } from "vitest";
import { loadTexts } from "../../../shell/i18n/dictionaries";
import { LanguageProvider } from "../../../shell/i18n/LanguageProvider";
import { numberText } from "../../../shell/numberReader";
import { buttonNamed, describeDraftForm, dialogUnderTest, fieldValue, labelledFields, typeText, unsavedPrompt } from "../../../testing/draftTable";
import { click, render } from "../../../testing/render";
import { RoutineEditor } from "./RoutineEditor";
import type { RoutineDraft } from "./routineForm";

const routine: RoutineDraft = {
  id: "r1",
  name: "Spinta",
  color: "#ff6b6b",
  exercises: [
    {
      id: "e1",
      catalogKey: "bench",
      exerciseTitle: "Panca piana",
      position: 0,
      sets: [{ id: "s1", setIndex: 0, targetReps: 8, targetWeightKg: 60, targetDurationSeconds: null, restSeconds: 90 }],
    },
  ],
};

const withWeight = (stored: RoutineDraft, weight: number | null): RoutineDraft => ({
  ...stored,
  exercises: stored.exercises.map((exercise) => ({ ...exercise, sets: exercise.sets.map((set) => ({ ...set, targetWeightKg: weight })) })),
});

describeDraftForm({
  name: "the routine editor (name, a set's target weight)",
  texts: { a: ["Spinta A", "Spinta A e spalle", "Petto"], b: ["", "", "62,5"] },
  closing: "asks",
  create: () => {
    const { stored, saves, ...dialog } = dialogUnderTest<RoutineDraft, RoutineDraft>(routine, (record, save, close) => (
      <RoutineEditor routine={record} stored catalog={[]} onSave={(sent) => save(sent).then(() => true)} onClose={close} />
    ));
    const editor = () => document.querySelector(".workout-editor")!;
    const field = (name: "a" | "b") => (name === "a" ? (labelledFields(editor(), "Nome")[0] ?? null) : editor().querySelector('[data-set-id="s1"] input'));
    return {
      ...dialog,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((record) => (name === "a" ? { ...record, name: text } : withWeight(record, Number(text.replace(",", "."))))),
      save: () => click([...editor().querySelectorAll(".modal-actions button")].at(-1)!),
      finishSaves: () => saves.finish((sent) => stored.land(() => sent)),
      written: (name) => {
        const last = saves.last();
        return last && (name === "a" ? last.name : numberText(last.exercises[0].sets[0].targetWeightKg, "it"));
      },
      close: () => click(document.querySelector(".workout-editor .workout-link")),
    };
  },
});

describe("the routine editor's save and close", () => {
  beforeAll(() => loadTexts("it"));

  it("keeps the text of a failed save, says so, and asks before closing a routine never stored", async () => {
    const closed: string[] = [];
    const sent: RoutineDraft[] = [];
    const fresh: RoutineDraft = { id: "r2", name: "Trazioni", color: "#ff6b6b", exercises: [] };
    const view = await render(
      <LanguageProvider language="it">
        <RoutineEditor
          routine={fresh}
          stored={false}
          catalog={[]}
          onSave={(routine) => {
            sent.push(routine);
            return Promise.resolve(false);
          }}
          onClose={() => closed.push("closed")}
        />
      </LanguageProvider>,
    );
    const name = () => labelledFields(document.querySelector(".workout-editor")!, "Nome")[0] ?? null;
    await click(document.querySelector(".workout-editor .workout-link"));
    expect([unsavedPrompt() !== null, closed]).toEqual([true, []]);
    await click(buttonNamed("Continua a modificare"));

    await typeText(name(), "Trazioni e dip");
    await click(buttonNamed("Salva", document.querySelector(".workout-editor .modal-actions")!));
    expect(sent.map((routine) => routine.name)).toEqual(["Trazioni e dip"]);
    expect([fieldValue(name()), document.querySelector(".workout-editor .error-banner")?.textContent, closed]).toEqual(["Trazioni e dip", "Errore durante il salvataggio", []]);
    await view.unmount();
  });
});
