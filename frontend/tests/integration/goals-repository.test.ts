// Quarterly goals on a real database through the real host.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { emptyGoalForm, goalFromForm } from "../../src/collections/goals/goalForm";
import type { QuarterGoalInput } from "../../src/collections/goals/types";
import { openCollectionsPage, type CollectionsPage } from "../collections-page-load";
import { startHarness, type Harness } from "../harness";
import { removeLocalStorage } from "../memory-storage";
import { deletionRecords } from "../wallet-page-load";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

let host: Harness;
let page: CollectionsPage;

beforeAll(async () => {
  host = await startHarness();
  page = await openCollectionsPage("Obiettivi");
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

function input(fields: Partial<QuarterGoalInput> = {}): QuarterGoalInput {
  const result = goalFromForm({ ...emptyGoalForm(), title: " Crescita ", metricLabel: " MRR " }, 2026, 1, "it");
  if (!("goal" in result)) throw new Error("the form should be valid");
  return { ...result.goal, ...fields };
}
const byId = async (id: string) => (await page.goals.loadQuarterGoals()).find((goal) => goal.id === id);

describe("goals", () => {
  it("saves with the normalised fields and keeps created_at on the second save", async () => {
    const labels = Array.from({ length: 30 }, (_, i) => ({ id: `kr${i}`, label: ` KR ${i + 1} `, completed: i === 0, dueDate: i === 0 ? "2026-02-10" : null }));
    const id = await page.goals.saveQuarterGoal(input({ keyResults: labels, quarter: 9, perceivedProgress: 180, realityWorked: "  costanza  " }));
    const saved = await byId(id);
    expect(saved).toMatchObject({ title: "Crescita", metricLabel: "MRR", quarter: 4, perceivedProgress: 100, realityWorked: "costanza", status: "on-track" });
    expect(saved?.keyResults).toHaveLength(24);
    expect(saved?.keyResults[0]).toEqual({ id: "kr0", label: "KR 1", completed: true, dueDate: "2026-02-10" });
    expect(saved?.weeklyTracking).toHaveLength(12);

    await new Promise((resolve) => setTimeout(resolve, 5));
    await page.goals.saveQuarterGoal({ ...saved!, currentValue: 40 });
    const again = await byId(id);
    expect(again?.createdAt).toBe(saved?.createdAt);
    expect(again!.updatedAt > saved!.updatedAt).toBe(true);
    expect(again?.currentValue).toBe(40);
  });

  it("reads stored rows defensively", async () => {
    await page.db.execute(
      `INSERT INTO quarter_goals (id, year, quarter, title, metric_label, start_value, current_value, target_value, perceived_progress, status, key_results, weekly_tracking, created_at, updated_at)
       VALUES ('legacy', 2025, 2, 'Vecchio', 'Utenti', 3, 12, 'molti', 70, 'bloccato', '{oops', $1, 'x', 'x')`,
      [JSON.stringify([{ week: 3, completed: true, progress: 40 }, { week: 3, completed: false, progress: 90 }, { week: 13, completed: true }])],
    );
    const legacy = await byId("legacy");
    expect(legacy).toMatchObject({ startValue: 3, currentValue: 12, targetValue: 0, status: "on-track", keyResults: [] });
    expect(legacy?.weeklyTracking.filter((week) => week.completed)).toEqual([{ week: 3, completed: true, progress: 40, note: "" }]);
  });

  it("orders by year descending, then quarter, then the latest change", async () => {
    const a = await page.goals.saveQuarterGoal(input({ year: 2027, quarter: 3 }));
    const b = await page.goals.saveQuarterGoal(input({ year: 2027, quarter: 1 }));
    const order = (await page.goals.loadQuarterGoals()).map((goal) => goal.id);
    expect(order.indexOf(b)).toBeLessThan(order.indexOf(a));
    expect(order.indexOf(a)).toBeLessThan(order.indexOf("legacy"));
  });

  it("records the deletion before deleting", async () => {
    const id = await page.goals.saveQuarterGoal(input());
    await page.goals.deleteQuarterGoal(id);
    expect(await byId(id)).toBeUndefined();
    expect(await deletionRecords(page.db, "quarter_goals")).toContain(id);
  });
});
