import { describe, expect, it } from "vitest";
import { testColumn, testProject, testTask } from "../../boards/testing";
import type { BoardData, ChecklistItem } from "../../boards/types";
import type { Subscription } from "../../wallet/subscriptions/types";
import { buildBoardAiContext } from "./boardContext";
import { buildRecipesAiContext, type AiContextRecipe } from "./recipesContext";
import { annualValue, buildSubscriptionsAiContext, monthlyValue } from "./subscriptionsContext";

const NOW = new Date("2026-03-10T12:00:00.000Z");

const project = (id: string, name: string) => testProject(id, { name });
const column = testColumn;
const task = testTask;
const item = (id: string, taskId: string, position: number, completed: 0 | 1): ChecklistItem => ({
  id,
  taskId,
  label: `punto ${id}`,
  completed,
  dueDate: null,
  position,
  createdAt: "2026-01-01T00:00:00.000Z",
});

describe("board context", () => {
  const data: BoardData = {
    projects: [project("p1", "Lavoro"), project("p2", "Casa")],
    columns: [column("todo", "p1", "Da fare", 0), column("done", "p1", "Completato", 1), column("arch", "p1", "Archiviato", 2), column("home", "p2", "Da fare", 0)],
    tasks: [
      task("yesterday-high", { dueDate: "2026-03-09", effort: "Alta" }),
      task("today", { dueDate: "2026-03-10" }),
      task("in-7-days", { dueDate: "2026-03-17", effort: "Normale" }),
      task("in-8-days", { dueDate: "2026-03-18" }),
      task("urgent-undated", { effort: "Urgente", columnId: "home", projectId: "p2" }),
      task("plain", { effort: "", notes: "n".repeat(350) }),
      task("archived", { columnId: "arch", dueDate: "2026-03-01", effort: "Urgente" }),
    ],
    checklistItems: [item("b", "plain", 1, 1), item("a", "plain", 0, 0), item("z", "archived", 0, 0)],
  };
  const context = buildBoardAiContext(data, NOW);
  const ids = (list: Array<{ id: string }>) => list.map((entry) => entry.id);

  it("sorts counted tasks into overdue, due within a week, high priority and the rest", () => {
    expect(ids(context.overdue)).toEqual(["yesterday-high", "today"]);
    expect(ids(context.dueSoon)).toEqual(["in-7-days"]);
    expect(ids(context.highPriority)).toEqual(["yesterday-high", "urgent-undated"]);
    expect(ids(context.other)).toEqual(["in-8-days", "plain"]);
    expect(context.summary).toEqual({ total: 6, overdue: 2, dueSoon: 1, highPriority: 2 });
  });

  it("writes entries with their checklist in order, cut notes and empty fields as null; archives are left out", () => {
    expect(context.other[1]).toEqual({
      id: "plain",
      title: "plain",
      col: "todo",
      effort: null,
      due: null,
      notes: "n".repeat(300),
      checklist: [
        { label: "punto a", done: 0 },
        { label: "punto b", done: 1 },
      ],
    });
    expect(context.overdue[0]).not.toHaveProperty("checklist");
    expect(context.cols.map((entry) => entry.id)).toEqual(["todo", "done", "home"]);
    expect(context.projects).toEqual([
      { id: "p1", name: "Lavoro" },
      { id: "p2", name: "Casa" },
    ]);
    expect(Object.keys(context)).toEqual(["summary", "overdue", "dueSoon", "highPriority", "other", "cols", "projects"]);
  });
});

function subscription(index: number, fields: Partial<Subscription> = {}): Subscription {
  return {
    id: `s${index}`,
    status: "attivo",
    excludedFromTotals: false,
    name: `Servizio ${index}`,
    totalPrice: 10,
    mySharePrice: 10,
    frequency: "mensile",
    platform: "",
    billingSource: "",
    renewalDate: "2026-06-01",
    endDate: null,
    category: "streaming",
    sharing: "individuale",
    sharedPeople: [],
    createdAt: "2026-01-01T00:00:00.000Z",
    updatedAt: "2026-01-01T00:00:00.000Z",
    walletAccountId: null,
    walletAutoAdd: false,
    walletCategoryId: null,
    walletLastSyncedDate: null,
    ...fields,
  };
}

describe("subscriptions context", () => {
  it.each([
    ["giornaliera", 2, 60, 730],
    ["mensile", 2, 2, 24],
    ["annuale", 24, 2, 24],
  ])("turns a %s amount into monthly and annual values", (frequency, amount, monthly, annual) => {
    expect(monthlyValue(amount, frequency)).toBe(monthly);
    expect(annualValue(amount, frequency)).toBe(annual);
  });

  it("counts only what is neither switched off nor excluded, by category, with the renewals of the next 30 days", () => {
    const list = [
      ...Array.from({ length: 21 }, (_, index) => subscription(index)),
      subscription(21, { status: "disattivato", renewalDate: "2026-03-12" }),
      subscription(22, { status: "disattivato" }),
      subscription(23, { status: "disattivato" }),
      subscription(24, { excludedFromTotals: true }),
    ];
    list[0] = subscription(0, { category: "cloud", frequency: "annuale", mySharePrice: 120, totalPrice: 240, renewalDate: "2026-04-08" });
    list[1] = subscription(1, { category: "cloud", sharing: "condiviso", sharedPeople: [{ id: "x", name: "Bo", sharePrice: 5, paid: true }], renewalDate: "2026-03-11" });
    list[2] = subscription(2, { status: "da-disattivare", platform: "Web", renewalDate: "2026-04-20" });
    list[3] = subscription(3, { status: "non-so", mySharePrice: 1 / 3 });
    const context = buildSubscriptionsAiContext(list, NOW);

    expect(context.summary).toEqual({
      total: 25,
      active: 21,
      toCancel: 1,
      inactive: 3,
      unknown: 1,
      monthlyMyShare: 10 + 10 + 18 * 10 + 0.33,
      annualMyShare: 120 + 120 + 18 * 120 + 4,
      monthlyFullPrice: 20 + 10 + 19 * 10,
      shared: 1,
    });
    expect(context.byCategory).toEqual([
      { category: "streaming", count: 19, monthlyMyShare: 180.33 },
      { category: "cloud", count: 2, monthlyMyShare: 20 },
    ]);
    expect(context.upcomingRenewals30d).toEqual([
      { id: "s1", name: "Servizio 1", renewalDate: "2026-03-11", mySharePrice: 10, frequency: "mensile" },
      { id: "s0", name: "Servizio 0", renewalDate: "2026-04-08", mySharePrice: 120, frequency: "annuale" },
    ]);
    expect(context.subscriptions[1]).toMatchObject({ sharedPeople: [{ name: "Bo", sharePrice: 5, paid: true }], platform: null, billingSource: null });
    expect(context.subscriptions[2]).toMatchObject({ platform: "Web" });
    expect(context.subscriptions[2]).not.toHaveProperty("sharedPeople");
    expect(context.subscriptions[3]).toMatchObject({ mySharePrice: 0.33, monthlyMyShare: 0.33, annualMyShare: 4 });
  });
});

describe("recipes context", () => {
  const recipe = (fields: Partial<AiContextRecipe>): AiContextRecipe => ({
    id: "r1",
    name: "Risotto",
    mealCategory: "dinner",
    baseServings: 4,
    prepMinutes: 10,
    cookMinutes: null,
    kcalTotal: 2001.4,
    proteinG: 60.6,
    carbsG: 300.2,
    fatsG: 40.5,
    ingredients: [
      { name: "Riso", quantity: 320, unit: "g", category: "Dispensa", optional: false, notes: "" },
      { name: "Zafferano", quantity: 1, unit: "pz", category: "", optional: true, notes: "in pistilli" },
    ],
    ...fields,
  });

  it("summarises the recipes with energy per serving and compact ingredients", () => {
    const context = buildRecipesAiContext([recipe({}), recipe({ id: "r2", baseServings: 0, kcalTotal: 300, ingredients: [] })]);
    expect(context.summary).toEqual({ total: 2, avgKcalPerServing: Math.round((2001.4 / 4 + 300) / 2) });
    expect(context.recipes[0]).toEqual({
      id: "r1",
      name: "Risotto",
      meal: "dinner",
      servings: 4,
      prepMin: 10,
      cookMin: null,
      kcalTotal: 2001,
      kcalPerServing: 500,
      proteinG: 61,
      carbsG: 300,
      fatsG: 41,
      ingredients: [
        { n: "Riso", q: 320, u: "g", c: "Dispensa" },
        { n: "Zafferano", q: 1, u: "pz", opt: true, note: "in pistilli" },
      ],
    });
    expect(context.recipes[1].kcalPerServing).toBe(300);
    expect(buildRecipesAiContext([]).summary).toEqual({ total: 0, avgKcalPerServing: 0 });
  });
});
