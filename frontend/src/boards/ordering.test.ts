import { describe, expect, it } from "vitest";
import { applyMove, buildColumnOrders, finishDrop, moveAcrossColumns, storedIndexForDisplayIndex } from "./board/dragOrder";
import { compareBoardTasks, getPriority } from "./priority";
import type { BoardColumn, Task } from "./types";

function task(id: string, columnId: string, position: number, effort = "Nessuna", createdAt = `2026-01-01T00:00:0${position}.000Z`): Task {
  return { id, projectId: "p", columnId, title: id, notes: "", effort, lane: "general", position, startDate: null, dueDate: null, timelineColor: null, createdAt, updatedAt: createdAt };
}
const column = (id: string, position: number): BoardColumn => ({ id, projectId: "p", name: id, color: "#000000", icon: "ring", position });

describe("priority", () => {
  it.each([
    ["Urgente", "urgent", 0],
    ["Alta", "high", 1],
    ["Deep", "high", 1],
    ["Normale", "normal", 2],
    ["Focus", "normal", 2],
    ["Studio", "normal", 2],
    ["Bassa", "low", 3],
    ["Light", "low", 3],
    ["Nessuna", "none", 4],
    ["urgente", "none", 4],
    ["", "none", 4],
    ["constructor", "none", 4],
  ])("%s is %s", (effort, tone, rank) => {
    expect([getPriority(effort).tone, getPriority(effort).rank]).toEqual([tone, rank]);
  });

  it("shows cards by priority, then position, then creation", () => {
    const cards = [
      task("low-first", "c", 0, "Bassa"),
      task("urgent-second", "c", 1, "Urgente"),
      task("none", "c", 2),
      task("tie-late", "c", 3, "Alta", "2026-01-02T00:00:00.000Z"),
      task("tie-early", "c", 3, "Alta", "2026-01-01T00:00:00.000Z"),
    ];
    expect(cards.sort(compareBoardTasks).map((card) => card.id)).toEqual(["urgent-second", "tie-early", "tie-late", "low-first", "none"]);
  });
});

describe("drag order", () => {
  const orders = { a: ["1", "2", "3"], b: ["4"], empty: [] as string[] };

  it.each<[string, string, string | null, boolean, Record<string, string[]>]>([
    ["onto a column: at its end", "b", null, false, { a: ["1", "3"], b: ["4", "2"], empty: [] }],
    ["into an empty column: at index 0", "empty", null, false, { a: ["1", "3"], b: ["4"], empty: ["2"] }],
    ["above a card's middle: at its index", "b", "4", false, { a: ["1", "3"], b: ["2", "4"], empty: [] }],
    ["below a card's middle: after it", "b", "4", true, { a: ["1", "3"], b: ["4", "2"], empty: [] }],
    ["onto a card of another list: at the end", "b", "9", false, { a: ["1", "3"], b: ["4", "2"], empty: [] }],
    ["within its own column: unchanged", "a", "3", true, orders],
  ])("moves a card across columns %s", (_case, target, over, below, expected) => {
    expect(moveAcrossColumns(orders, "2", target, over, below)).toEqual(expected);
  });

  it("reports no move when the card is dropped where it started", () => {
    expect(finishDrop(orders, orders, "2", "2").move).toBeNull();
    expect(finishDrop(orders, orders, "2", null).move).toBeNull();
  });

  it("reorders within the column onto the target card's index", () => {
    expect(finishDrop(orders, orders, "1", "3")).toEqual({ orders: { ...orders, a: ["2", "3", "1"] }, move: { columnId: "a", index: 2 } });
  });

  it("reports the index in the new column after a move across", () => {
    const moved = moveAcrossColumns(orders, "2", "empty", null, false);
    expect(finishDrop(moved, orders, "2", null).move).toEqual({ columnId: "empty", index: 0 });
  });

  it("builds display orders per column, by priority", () => {
    const tasks = [task("x", "a", 0, "Bassa"), task("y", "a", 1, "Urgente"), task("z", "gone", 0)];
    expect(buildColumnOrders([column("a", 0), column("b", 1)], tasks)).toEqual({ a: ["y", "x"], b: [] });
  });
});

describe("display index to stored index", () => {
  // Stored order: u1 (Urgente) b1 (Bassa) u2 (Urgente) b2 (Bassa); shown as u1 u2 b1 b2.
  const column = [task("u1", "c", 0, "Urgente"), task("b1", "c", 1, "Bassa"), task("u2", "c", 2, "Urgente"), task("b2", "c", 3, "Bassa")];
  const stored = (index: number, moved: Task) => {
    const order = column.filter((entry) => entry.id !== moved.id).map((entry) => entry.id);
    order.splice(index, 0, moved.id);
    return order;
  };

  it.each<[string, Task, number, number]>([
    ["an Urgente card dropped between u1 and u2", task("new", "c", 9, "Urgente"), 1, 2],
    ["a Bassa card dropped between b1 and b2", task("new", "c", 9, "Bassa"), 3, 3],
    ["a Bassa card dropped first among the Bassa cards", task("new", "c", 9, "Bassa"), 2, 1],
    ["a Bassa card dropped after the last card", task("new", "c", 9, "Bassa"), 4, 4],
    ["u1 moved below u2", column[0], 1, 2],
  ])("places %s beside the same neighbours", (_case, moved, displayIndex, expected) => {
    const index = storedIndexForDisplayIndex(column, column, moved, displayIndex);
    expect(index).toBe(expected);
    // After storing, the display shows the card at the index it was dropped on.
    const positions = new Map(stored(index, moved).map((id, position) => [id, position]));
    const shown = [...column.filter((entry) => entry.id !== moved.id), moved]
      .map((entry) => ({ ...entry, position: positions.get(entry.id)! }))
      .sort(compareBoardTasks)
      .map((entry) => entry.id);
    expect(shown.indexOf(moved.id)).toBe(displayIndex);
  });

  it("counts hidden tasks of the column in the stored index", () => {
    const hidden = task("hidden", "c", 0, "Nessuna");
    const shown = [task("a", "c", 1), task("b", "c", 2)];
    expect(storedIndexForDisplayIndex(shown, [hidden, ...shown], task("m", "c", 9), 1)).toBe(2);
    expect(storedIndexForDisplayIndex([], [hidden], task("m", "c", 9), 0)).toBe(0);
  });

  it("applies a move to the page's copy as the repository stores it", () => {
    const tasks = [task("a", "x", 0), task("b", "x", 1), task("c", "x", 2), task("d", "y", 0)];
    const moved = applyMove(tasks, "b", "y", 0);
    const place = (id: string) => moved.find((entry) => entry.id === id)!;
    expect(["a", "b", "c", "d"].map((id) => [place(id).columnId, place(id).position])).toEqual([
      ["x", 0],
      ["y", 0],
      ["x", 1],
      ["y", 1],
    ]);
    expect(applyMove(tasks, "a", "x", 10).map((entry) => entry.position)).toEqual([2, 0, 1, 0]);
  });
});
