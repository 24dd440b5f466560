import { describe, expect, it } from "vitest";
import { importNote } from "./backupNotes";
import { sectionLabelKey, toggleSection } from "./sectionSelection";

describe("backup section picker", () => {
  it("puts a ticked section back at its place in the section order and drops an unticked one", () => {
    expect(toggleSection(["board", "goals"], "tracker")).toEqual(["board", "tracker", "goals"]);
    expect(toggleSection(["board", "tracker", "goals"], "tracker")).toEqual(["board", "goals"]);
    expect(toggleSection([], "recipes")).toEqual(["recipes"]);
  });

  it.each([
    ["board", "nav.board"],
    ["investments", "settings.backup.section.investments"],
    ["wardrobe", "settings.backup.section.wardrobe"],
  ] as const)("labels %s with %s", (section, key) => {
    expect(sectionLabelKey(section)).toBe(key);
  });
});

describe("import note", () => {
  const counts = { sections: [], inserted: 3, updated: 1, skipped: 2 };
  it.each([
    { failures: [], note: "Import completato. Inseriti: 3, Aggiornati: 1, Saltati: 2, Falliti: 0." },
    {
      failures: [
        { table: "tasks", key: "a", reason: "NOT NULL constraint failed: tasks.title" },
        { table: "tasks", key: "b", reason: "NOT NULL constraint failed: tasks.title" },
        { table: "outfitItems", key: "c", reason: "FOREIGN KEY constraint failed" },
      ],
      note:
        "Import completato. Inseriti: 3, Aggiornati: 1, Saltati: 2, Falliti: 3. Righe non importate: 2 × tasks: NOT NULL constraint failed: tasks.title; 1 × outfitItems: FOREIGN KEY constraint failed.",
    },
    {
      failures: ["a", "b", "c", "d", "e", "f"].map((table) => ({ table, key: "k", reason: "UNIQUE constraint failed" })),
      note: "Import completato. Inseriti: 3, Aggiornati: 1, Saltati: 2, Falliti: 6. Righe non importate: 1 × a: UNIQUE constraint failed; 1 × b: UNIQUE constraint failed; 1 × c: UNIQUE constraint failed; 1 × d: UNIQUE constraint failed; altri 2 motivi.",
    },
  ])("says how many rows failed and why ($failures.length failures)", ({ failures, note }) => {
    expect(importNote({ ...counts, failed: failures.length, failures })).toBe(note);
  });
});
