import { describe, expect, it } from "vitest";
import { emptyGoalForm, goalFromForm } from "./goalForm";

describe("the goal editor's form", () => {
  it("requires a title and a metric", () => {
    expect(goalFromForm({ ...emptyGoalForm(), title: "  ", metricLabel: "MRR" }, 2026, 1)).toEqual({ error: "required" });
    expect(goalFromForm({ ...emptyGoalForm(), title: "Goal", metricLabel: "" }, 2026, 1)).toEqual({ error: "required" });
  });

  it("reads decimal commas, counts empty fields as 0 and clamps the perceived value", () => {
    const result = goalFromForm({ ...emptyGoalForm(), title: "Goal", metricLabel: "Kg", startValue: "", currentValue: "72,5", targetValue: "2.000,5", perceivedProgress: "130" }, 2025, 3);
    expect(result).toMatchObject({ goal: { year: 2025, quarter: 3, startValue: 0, currentValue: 72.5, targetValue: 2000.5, perceivedProgress: 100, status: "on-track" } });
  });

  it("refuses a number it cannot read instead of saving 0 over it", () => {
    expect(goalFromForm({ ...emptyGoalForm(), title: "Goal", metricLabel: "Kg", currentValue: "settanta" }, 2026, 1)).toEqual({ error: "unreadableNumber" });
  });
});
