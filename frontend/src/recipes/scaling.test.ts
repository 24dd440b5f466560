import { describe, expect, it } from "vitest";
import { buildShoppingList, formatQuantity, formatTimer, kcalPerServing, scaleIngredientQuantity } from "./scaling";
import type { Recipe, RecipeIngredient } from "./types";

const ingredient = (name: string, quantity: number, unit: RecipeIngredient["unit"], extra: Partial<RecipeIngredient> = {}): RecipeIngredient => ({
  id: `${name}-${unit}`,
  recipeId: "r",
  position: 0,
  name,
  quantity,
  unit,
  category: "",
  optional: false,
  notes: "",
  ...extra,
});

const recipe = (id: string, baseServings: number, ingredients: RecipeIngredient[]): Recipe => ({
  id,
  name: id,
  description: "",
  baseServings,
  prepMinutes: null,
  cookMinutes: null,
  mealCategory: "lunch",
  tags: [],
  kcalTotal: 0,
  proteinG: 0,
  carbsG: 0,
  fatsG: 0,
  notes: "",
  createdAt: "",
  updatedAt: "",
  ingredients,
  steps: [],
  images: [],
});

describe("scaling", () => {
  it.each([
    [300, 1.5, "g", 450],
    [1, 1.5, "pz", 2],
    [1.5, 1.5, "tbsp", 2.5],
    [0.2, 1, "pz", 1],
    [1.234, 1, "kg", 1.23],
    [333, 1 / 3, "ml", 111],
    [125, 0.5, "g", 63],
    [100, 0.333, "ml", 33],
    [0.75, 1.5, "l", 1.13],
    [1, 0.3, "tsp", 0.5],
    [1, 1.3, "cup", 1.5],
    [1, 0.333, "q.b.", 0.333],
  ])("scales %d by %d in %s to %d", (quantity, factor, unit, expected) => {
    expect(scaleIngredientQuantity(quantity, factor, unit)).toBe(expected);
  });

  it("shows whole values without decimals and others with at most two, in the locale", () => {
    expect(formatQuantity(2.0004, "pz", "it-IT")).toBe("2 pz");
    expect(formatQuantity(1.234, "kg", "it-IT")).toBe("1,23 kg");
    expect(formatQuantity(2.5, "tbsp", "en-US")).toBe("2.5 tbsp");
  });

  it("merges ingredients by trimmed lower-case name and unit across recipes", () => {
    const groups = buildShoppingList(
      [
        { recipe: recipe("a", 2, [ingredient("Farina ", 200, "g", { category: "Dispensa" }), ingredient("Uova", 2, "pz", { optional: true })]), servings: 4 },
        { recipe: recipe("b", 1, [ingredient("farina", 100, "g", { category: "Dispensa" }), ingredient("farina", 1, "kg", { category: "Dispensa" }), ingredient("uova", 1, "pz")]), servings: 1 },
      ],
      "Altro",
      "it-IT",
    );
    expect(groups).toEqual([
      { category: "Altro", items: [{ name: "Uova", quantity: 5, unit: "pz", optional: false }] },
      {
        category: "Dispensa",
        items: [
          { name: "farina", quantity: 1, unit: "kg", optional: false },
          { name: "Farina", quantity: 500, unit: "g", optional: false },
        ],
      },
    ]);
  });

  it("sums a shared ingredient over recipes at fractional servings before rounding it once", () => {
    const butter = (id: string, category: string) => recipe(id, 4, [ingredient("Burro", 25, "g", { category })]);
    const groups = buildShoppingList(
      [
        { recipe: butter("a", " Frigo "), servings: 2 },
        { recipe: butter("b", "Frigo"), servings: 2 },
        { recipe: recipe("c", 3, [ingredient("Latte", 0.5, "l", { category: "Frigo" })]), servings: 1 },
      ],
      "Altro",
      "it-IT",
    );
    // 12.5 g twice is 25 g (not 13 + 13); half a litre for one of three servings is 0.17 l.
    expect(groups).toEqual([
      {
        category: "Frigo",
        items: [
          { name: "Burro", quantity: 25, unit: "g", optional: false },
          { name: "Latte", quantity: 0.17, unit: "l", optional: false },
        ],
      },
    ]);
  });

  it.each([
    [1250, 3, 417],
    [600, 0, 600],
    [599, 2, 300],
  ])("gives %d kcal over %d servings as %d per serving", (kcalTotal, baseServings, expected) => {
    expect(kcalPerServing({ kcalTotal, baseServings })).toBe(expected);
  });

  it.each([
    [120, "02:00"],
    [3725, "62:05"],
    [9, "00:09"],
  ])("writes a timer of %d seconds as %s", (seconds, text) => {
    expect(formatTimer(seconds)).toBe(text);
  });
});
