import { describe, expect, it } from "vitest";
import type { Recipe } from "../types";
import { editorForm, editorInput, unreadableNumbers } from "./RecipeEditor";

describe("recipe editor reading", () => {
  it("drops blank rows, keeps timers above 0 as seconds and reads numbers in the interface language", () => {
    const form = {
      ...editorForm(null, "it"),
      name: "Pasta",
      baseServings: "0",
      prepMinutes: "12,6",
      cookMinutes: "",
      kcalTotal: "1.200,5",
      proteinG: "",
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
    const input = editorInput("r1", form, "it");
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

  it("names nothing readable as unreadable and finds what is not a number", () => {
    const form = { ...editorForm(null, "en"), proteinG: "x", ingredients: [{ name: "Olio", quantity: "1,5", unit: "tbsp", category: "", optional: false, notes: "" }] };
    expect(unreadableNumbers(form, "en")).toEqual(["x"]);
    expect(editorInput(null, { ...form, proteinG: "" }, "en").ingredients[0].quantity).toBe(1.5);
  });

  it("shows a stored recipe's totals as stored, so that saving it again changes nothing", () => {
    const recipe = { id: "r1", name: "Pasta", description: "", baseServings: 2, prepMinutes: null, cookMinutes: null, mealCategory: "lunch", tags: [], kcalTotal: 812.4, proteinG: 28.5, carbsG: 0, fatsG: 1.125, notes: "", ingredients: [], steps: [] } as unknown as Recipe;
    const form = editorForm(recipe, "it");
    expect([form.kcalTotal, form.proteinG, form.carbsG, form.fatsG]).toEqual(["812,4", "28,5", "", "1,125"]);
    expect(editorInput("r1", form, "it")).toMatchObject({ kcalTotal: 812.4, proteinG: 28.5, carbsG: 0, fatsG: 1.125 });
  });

  it("starts a new recipe with two servings, lunch, one empty ingredient and one empty step", () => {
    const form = editorForm(null, "it");
    expect(form).toMatchObject({ baseServings: "2", mealCategory: "lunch", tags: [] });
    expect(form.ingredients).toHaveLength(1);
    expect(form.steps).toHaveLength(1);
  });
});
