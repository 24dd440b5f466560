import { describe, expect, it } from "vitest";
import { emptyGoalForm, goalFromForm } from "./goalForm";

describe("the goal editor's form", () => {
  it("requires a title and a metric", () => {
    expect(goalFromForm({ ...emptyGoalForm(), title: "  ", metricLabel: "MRR" }, 2026, 1, "it")).toEqual({ error: "required" });
    expect(goalFromForm({ ...emptyGoalForm(), title: "Goal", metricLabel: "" }, 2026, 1, "it")).toEqual({ error: "required" });
  });

  it("reads decimal commas, counts empty fields as 0 and clamps the perceived value", () => {
    const result = goalFromForm({ ...emptyGoalForm(), title: "Goal", metricLabel: "Kg", startValue: "", currentValue: "72,5", targetValue: "2.000,5", perceivedProgress: "130" }, 2025, 3, "it");
    expect(result).toMatchObject({ goal: { year: 2025, quarter: 3, startValue: 0, currentValue: 72.5, targetValue: 2000.5, perceivedProgress: 100, status: "on-track" } });
  });

  it("reads the numbers in the interface language", () => {
    const form = { ...emptyGoalForm(), title: "Goal", metricLabel: "€", currentValue: "2,100", targetValue: "2.000" };
    expect(goalFromForm(form, 2026, 1, "en")).toMatchObject({ goal: { currentValue: 2100, targetValue: 2 } });
    expect(goalFromForm(form, 2026, 1, "it")).toMatchObject({ goal: { currentValue: 2.1, targetValue: 2000 } });
  });

  it("refuses a number it cannot read instead of saving 0 over it", () => {
    expect(goalFromForm({ ...emptyGoalForm(), title: "Goal", metricLabel: "Kg", currentValue: "settanta" }, 2026, 1, "it")).toEqual({ error: "unreadableNumber" });
  });
});
