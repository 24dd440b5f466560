import { describe, expect, it } from "vitest";
import { editorForm, editorInput } from "./RecipeEditor";

describe("recipe editor reading", () => {
  it("drops blank rows, keeps timers above 0 as seconds and reads numbers with a comma", () => {
    const form = {
      ...editorForm(null),
      name: "Pasta",
      baseServings: "0",
      prepMinutes: "12,6",
      cookMinutes: "",
      kcalTotal: "1200,5",
      proteinG: "x",
      ingredients: [
        { name: "Farina", quantity: "300", unit: "g", category: "", optional: false, notes: "" },
        { name: "  ", quantity: "5", unit: "g", category: "", optional: false, notes: "" },
        { name: "Olio", quantity: "1,5", unit: "tbsp", category: "Dispensa", optional: true, notes: "" },
      ],
      steps: [
        { text: "Impasta", timer: "2" },
        { text: "Riposa", timer: "0" },
        { text: "Cuoci", timer: "" },
        { text: " ", timer: "5" },
      ],
    };
    const input = editorInput("r1", form);
    expect(input).toMatchObject({ id: "r1", baseServings: 1, prepMinutes: 13, cookMinutes: null, kcalTotal: 1200.5, proteinG: 0 });
    expect(input.ingredients.map(({ name, quantity, optional }) => [name, quantity, optional])).toEqual([
      ["Farina", 300, false],
      ["Olio", 1.5, true],
    ]);
    expect(input.steps).toEqual([
      { text: "Impasta", timerSeconds: 120 },
      { text: "Riposa", timerSeconds: null },
      { text: "Cuoci", timerSeconds: null },
    ]);
  });

  it("starts a new recipe with two servings, lunch, one empty ingredient and one empty step", () => {
    const form = editorForm(null);
    expect(form).toMatchObject({ baseServings: "2", mealCategory: "lunch", tags: [] });
    expect(form.ingredients).toHaveLength(1);
    expect(form.steps).toHaveLength(1);
  });
});
