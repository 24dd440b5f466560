import { describe, expect, it } from "vitest";
import { typedNumber } from "./numberReader";
import { discardDraft, editDraft, freshDraft, numberTextsAlike, reconcileDraft, sameValue, settleDraft, ticketOf, type DraftState } from "./formDraft";

interface Task {
  title: string;
  effort: string;
  tags: string[];
}

const STORED: Task = { title: "Bozza", effort: "Normale", tags: ["a"] };
const view = (state: DraftState<Task>) => ({ values: state.values, touched: [...state.touched].sort() });

describe("form draft", () => {
  it.each([
    ["another field changed outside: taken, the typing kept", { effort: "Alta" }, { ...STORED, title: "Bozza 2", effort: "Alta" }, ["title"]],
    ["the same field changed outside: the typing kept", { title: "Altro" }, { ...STORED, title: "Bozza 2" }, ["title"]],
    ["the store comes to hold the typing: no longer a change", { title: "Bozza 2" }, { ...STORED, title: "Bozza 2" }, []],
    ["a list changed outside", { tags: ["a", "b"] }, { ...STORED, title: "Bozza 2", tags: ["a", "b"] }, ["title"]],
  ])("%s", (_case, outside, values, touched) => {
    const typed = editDraft(freshDraft(STORED), { title: "Bozza 2" });
    expect(view(reconcileDraft(typed, { ...STORED, ...outside }))).toEqual({ values, touched });
  });

  it("answers the same state when the store says the same again, in a new object", () => {
    const typed = editDraft(freshDraft(STORED), { title: "Bozza 2" });
    expect(reconcileDraft(typed, { title: "Bozza", effort: "Normale", tags: ["a"] })).toBe(typed);
  });

  it("typing back the stored text is no change", () => {
    const typed = editDraft(editDraft(freshDraft(STORED), { title: "Bozza 2" }), { title: "Bozza" });
    expect(typed.touched.size).toBe(0);
  });

  it("a save that ends well settles what it sent, not what was typed while it ran", () => {
    const typed = editDraft(freshDraft(STORED), { title: "Bozza 2", effort: "Alta" });
    const ticket = ticketOf(typed);
    const during = editDraft(typed, { title: "Bozza 23" });
    const settled = settleDraft(during, ticket);
    expect(view(settled)).toEqual({ values: { ...STORED, title: "Bozza 23", effort: "Alta" }, touched: ["title"] });
    // The store's echo of the save changes nothing that is shown.
    expect(view(reconcileDraft(settled, { ...STORED, title: "Bozza 2", effort: "Alta" })).values.title).toBe("Bozza 23");
  });

  it("after a save a later outside change of a saved field is taken", () => {
    const typed = editDraft(freshDraft(STORED), { effort: "Alta" });
    const settled = settleDraft(typed, ticketOf(typed));
    expect(reconcileDraft(settled, { ...STORED, effort: "Bassa" }).values.effort).toBe("Bassa");
  });

  it("discarding goes back to what the store holds", () => {
    const typed = reconcileDraft(editDraft(freshDraft(STORED), { title: "Bozza 2" }), { ...STORED, effort: "Alta" });
    expect(view(discardDraft(typed))).toEqual({ values: { ...STORED, effort: "Alta" }, touched: [] });
  });

  it.each([
    ["72,40", "72,4", "72,40"],
    ["72.", "72", "72."],
    ["72,4", "71", "71"],
  ])("a saved weight typed as %s keeps its text when the store echoes %s (shows %s)", (typed, echo, shown) => {
    const same = numberTextsAlike<{ weight: string; notes: string }>(["weight"], (text) => typedNumber(text, "it"));
    const start = freshDraft({ weight: "", notes: "" });
    const edited = editDraft(start, { weight: typed }, same);
    const settled = settleDraft(edited, ticketOf(edited));
    expect(reconcileDraft(settled, { weight: echo, notes: "" }, same).values.weight).toBe(shown);
  });

  it.each([
    [{ a: 1, b: [1, { c: 2 }] }, { b: [1, { c: 2 }], a: 1 }, true],
    [{ a: 1 }, { a: 1, b: undefined }, false],
    [[1, 2], [2, 1], false],
    [null, {}, false],
    [Number.NaN, Number.NaN, true],
  ])("sameValue(%j, %j) is %s", (a, b, same) => {
    expect(sameValue(a, b)).toBe(same);
  });
});
