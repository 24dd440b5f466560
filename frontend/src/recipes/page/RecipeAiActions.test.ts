import { describe, expect, it } from "vitest";
import { applyOutline } from "./RecipeAiActions";
import { editorForm } from "./RecipeEditor";

describe("a recipe proposal in the editor", () => {
  it("replaces description, rows and totals, with units outside the list as g, no optional rows and timers in minutes", () => {
    const form = { ...editorForm(null, "it"), name: "Risotto", description: "mine", kcalTotal: "10" };
    const next = applyOutline(form, {
      description: "Cremoso",
      ingredients: [
        { name: "Riso", quantity: 320, unit: "g", category: "Dispensa", notes: "" },
        { name: "Burro", quantity: 1.125, unit: "kg", category: "Frigo", notes: "" },
        { name: "Sale", quantity: 0, unit: "pinch", category: "", notes: "q.b." },
      ],
      steps: [
        { text: "Tosta il riso", timerMinutes: 2 },
        { text: "Manteca", timerMinutes: null },
      ],
      kcalTotal: 1400.4,
      proteinG: 30,
      carbsG: 280,
      fatsG: 0,
    }, "it");
    expect(next).toMatchObject({ name: "Risotto", description: "Cremoso", kcalTotal: "1400", proteinG: "30", carbsG: "280", fatsG: "" });
    expect(next.ingredients).toEqual([
      { name: "Riso", quantity: "320", unit: "g", category: "Dispensa", optional: false, notes: "" },
      { name: "Burro", quantity: "1,125", unit: "kg", category: "Frigo", optional: false, notes: "" },
      { name: "Sale", quantity: "", unit: "g", category: "", optional: false, notes: "q.b." },
    ]);
    expect(next.steps).toEqual([
      { text: "Tosta il riso", timer: "2" },
      { text: "Manteca", timer: "" },
    ]);
  });

  it("keeps the form's description and rows when the proposal has none", () => {
    const form = { ...editorForm(null, "it"), description: "mine" };
    const next = applyOutline(form, { description: " ", ingredients: [], steps: [], kcalTotal: 0, proteinG: 0, carbsG: 0, fatsG: 0 }, "it");
    expect(next.description).toBe("mine");
    expect(next.ingredients).toBe(form.ingredients);
    expect(next.steps).toBe(form.steps);
  });
});
