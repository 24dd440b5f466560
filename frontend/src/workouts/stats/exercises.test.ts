import { describe, expect, it } from "vitest";
import { exerciseItems, progressChart } from "./exercises";
import { catalogRow, history } from "./testData";

describe("exercise browser list", () => {
  it("names rows in the language, untitled ones by the given word, and describes exercises only sessions name, without blanks", () => {
    const named = { ...catalogRow("name:squat", ["quadriceps"], "Squat"), nameIt: "Accosciata", nameEn: "Back squat" };
    const untitled = catalogRow("name:", [], "");
    const data = history([
      { id: "old", date: "2026-01-05", exercises: [{ title: "squat", sets: [[90, 5]] }, { title: " Affondi ", sets: [[10, 10]] }] },
      { id: "new", date: "2026-03-05", exercises: [{ title: "Squat", sets: [[100, 5]] }, { title: "Affondi", sets: [[20, 10]] }] },
    ]);
    data.exercises.push({ id: "orphan", workoutId: "deleted", exerciseTitle: "Stacco", exerciseTemplateId: null, notes: "", position: 0, createdAt: "" });
    const items = exerciseItems([named, untitled], data, "en", "en", "Untitled");
    expect(items.map((item) => [item.key, item.displayName, item.exerciseTitle, item.workoutsCount, item.lastPerformed])).toEqual([
      ["name:affondi", "Affondi", "Affondi", 2, "2026-03-05"],
      ["name:squat", "Back squat", "Squat", 2, "2026-03-05"],
      ["name:", "Untitled", "Untitled", 0, null],
    ]);
    expect(items[0]).toMatchObject({ primaryMuscle: "", secondaryMuscles: [], muscles: [], equipment: [], exerciseType: "weight_reps", imageUrls: [], isDefault: false, row: null });
    expect(exerciseItems([named], data, "it", "it", "Senza nome").find((item) => item.key === "name:squat")?.displayName).toBe("Accosciata");
  });
});

describe("progress chart labels", () => {
  const points = (count: number) => Array.from({ length: count }, (_, index) => ({ date: `d${index}`, weightKg: 50 + index, reps: 5 }));

  it.each([
    [2, ["d0", "d1"]],
    [3, ["d0", "d1", "d2"]],
    [7, ["d0", "d1", "d2", "d4", "d5", "d6"]],
    [0, []],
  ])("labels %s points as %j", (count, dates) => {
    expect(progressChart(points(count)).labels.map((label) => label.date)).toEqual(dates);
  });

  it("spreads three points from the left edge to the right one", () => {
    expect(progressChart(points(3)).points.map((point) => [point.x, point.weightKg])).toEqual([
      [48, 50],
      [395, 51],
      [742, 52],
    ]);
  });
});
