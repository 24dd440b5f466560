import { describe, expect, it } from "vitest";
import { createTranslator } from "../../shell/i18n/translator";
import { dragAccessibility, type DragNames } from "./dragAnnouncements";

// A card "Bozza" that started in "Da fare" and now sits in "In corso"; "task:other" is a card of "Completato".
const names: DragNames = {
  taskTitle: (id) => (id === "task:draft" ? "Bozza" : null),
  targetPhase: (id) => ({ "column:doing": "In corso", "task:other": "Completato" })[String(id)] ?? null,
  currentPhase: () => "In corso",
  startPhase: () => "Da fare",
};
const active = { id: "task:draft" } as never;
const over = (id: string) => ({ id }) as never;

describe("drag announcements", () => {
  it.each([
    ["it", "Hai preso Bozza dalla fase In corso.", "Bozza è sopra la fase Completato.", "Evento Bozza lasciato nella fase In corso.", "Spostamento annullato: Bozza resta nella fase Da fare."],
    ["en", "Picked up Bozza from phase In corso.", "Bozza is over phase Completato.", "Bozza dropped in phase In corso.", "Move canceled: Bozza stays in phase Da fare."],
  ])("speak %s with the names of the task and the phases", (language, start, overText, end, cancel) => {
    const { announcements, screenReaderInstructions } = dragAccessibility(createTranslator(language), names);
    expect([
      announcements.onDragStart({ active }),
      announcements.onDragOver({ active, over: over("task:other") }),
      announcements.onDragEnd({ active, over: over("column:doing") }),
      announcements.onDragEnd({ active, over: null }),
      announcements.onDragCancel({ active, over: null }),
    ]).toEqual([start, overText, end, cancel, cancel]);
    expect(screenReaderInstructions.draggable).not.toMatch(/space|spazio|draggable/i);
  });

  it("says nothing rather than an id when a name is unknown", () => {
    const { announcements } = dragAccessibility(createTranslator("it"), names);
    expect(announcements.onDragStart({ active: { id: "task:gone" } as never })).toBeUndefined();
    expect(announcements.onDragOver({ active, over: over("column:gone") })).toBeUndefined();
  });
});
