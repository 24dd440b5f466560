import { describe, expect, it } from "vitest";
import { DEFAULT_MEAL_TIMES, PLANNER_MEAL_SLOTS } from "../constants";
import type { NutritionFood } from "../types";
import type { Recipe } from "../../recipes/types";
import { amountsOf, formatAmount, formatKcal, formatMacro, formatSalt, goalPercent, highlightedSlot, isRecipeFood, matchingFoods, matchingRecipes, totalsOf, visibleSlotsInOrder, weekdayOf, ZERO_AMOUNTS } from "./model";
import { foodGroups } from "./tabs/FoodsTab";

const food = (id: string, extra: Partial<NutritionFood> = {}): NutritionFood => ({
  id,
  name: id,
  brand: null,
  barcode: null,
  category: "Senza categoria",
  kcalPer100g: 120,
  carbsPer100g: 10,
  proteinPer100g: 5,
  fatsPer100g: 2,
  sugarsPer100g: null,
  saltPer100g: null,
  defaultGrams: 100,
  createdAt: "",
  updatedAt: "",
  ...extra,
});

const at = (hours: number, minutes: number) => new Date(2026, 2, 10, hours, minutes);

describe("nutrition page model", () => {
  it.each([
    [at(13, 30), "lunch"],
    [at(14, 5), "snackAfternoon"],
    [at(6, 0), "breakfast"],
    [at(23, 29), "snackEvening"],
    [at(23, 30), null],
  ])("highlights at %s the slot %s", (now, slot) => {
    expect(highlightedSlot(PLANNER_MEAL_SLOTS, DEFAULT_MEAL_TIMES, now)).toBe(slot);
  });

  it("considers only the visible slots, ordered by their times", () => {
    const times = { ...DEFAULT_MEAL_TIMES, dinner: "12:00" };
    expect(highlightedSlot(["lunch", "dinner"], times, at(12, 30))).toBe("dinner");
    expect(highlightedSlot([], times, at(12, 30))).toBeNull();
  });

  it("counts only entries whose food exists, missing sugars as 0", () => {
    const foods = new Map([["a", food("a")]]);
    expect(totalsOf([{ foodId: "a", grams: 150 }, { foodId: "gone", grams: 500 }], foods)).toEqual({ kcal: 180, carbs: 15, protein: 7.5, fats: 3, sugars: 0 });
  });

  it("sums every entry of several foods at fractional grams, field by field", () => {
    const foods = new Map([
      ["a", food("a")],
      ["oats", food("oats", { kcalPer100g: 389, carbsPer100g: 66.3, proteinPer100g: 16.9, fatsPer100g: 6.9, sugarsPer100g: 0.99 })],
    ]);
    const totals = totalsOf(
      [
        { foodId: "a", grams: 150 },
        { foodId: "oats", grams: 42.5 },
        { foodId: "a", grams: 30 },
      ],
      foods,
    );
    const expected = { kcal: 216 + 165.325, carbs: 18 + 28.1775, protein: 9 + 7.1825, fats: 3.6 + 2.9325, sugars: 0.42075 };
    for (const [field, value] of Object.entries(expected)) expect(totals[field as keyof typeof totals], field).toBeCloseTo(value, 6);
  });

  it("shows recipe foods in servings and other foods in whole grams", () => {
    const recipe = food("recipe:r1", { category: "Ricetta" });
    expect(formatAmount(recipe, 200, "Servings", "en-US")).toBe("2 servings");
    expect(formatAmount(recipe, 150, "Porzioni", "it-IT")).toBe("1,5 porzioni");
    expect(formatAmount(food("a"), 152.6, "Servings", "en-US")).toBe("153 g");
  });

  it("clamps goal bars to 0-100 and gives 0 without a goal", () => {
    expect(goalPercent(2500, 2000)).toBe(100);
    expect(goalPercent(500, 2000)).toBe(25);
    expect(goalPercent(500, null)).toBe(0);
  });

  it("matches foods by name, brand or barcode, at most the limit", () => {
    const foods = [food("Yogurt"), food("Latte", { brand: "Yoghi" }), food("Pane", { barcode: "80012345" }), food("Mela")];
    expect(matchingFoods(foods, "yo", 8).map((item) => item.id)).toEqual(["Yogurt", "Latte"]);
    expect(matchingFoods(foods, "8001", 8).map((item) => item.id)).toEqual(["Pane"]);
    expect(matchingFoods(foods, "a", 2)).toHaveLength(2);
  });

  it("groups the archive: favourites, recent foods without recipes, then categories in order", () => {
    const foods = [food("Pasta corta", { category: "Pasta" }), food("Mela", { category: "Frutta" }), food("recipe:x", { name: "Risotto", category: "Ricetta" }), food("Strano", { category: "Altro" })];
    const groups = foodGroups(foods, ["Mela"], ["recipe:x", "Pasta corta"], "", (key) => key);
    expect(groups.map((group) => [group.id, group.foods.map((item) => item.name)])).toEqual([
      ["favorites", ["Mela"]],
      ["recent", ["Pasta corta"]],
      ["category-pasta", ["Pasta corta"]],
      ["category-fruit", ["Mela"]],
      ["category-recipe", ["Risotto"]],
    ]);
    expect(foodGroups(foods, [], [], "frutta", (key) => key).map((group) => group.id)).toEqual(["category-fruit"]);
  });
});

describe("nutrition page model edges", () => {
  it.each([
    ["by its category", { id: "f1", category: "Ricetta" }, true],
    ["by its id", { id: "recipe:r2", category: "Pasta" }, true],
    ["neither", { id: "f3", category: "Pasta" }, false],
  ])("tells a recipe food %s", (_case, fields, expected) => {
    expect(isRecipeFood(fields)).toBe(expected);
  });

  it("gives nothing for a food that no longer exists and shows its amount in grams", () => {
    expect(amountsOf(undefined, 250)).toEqual(ZERO_AMOUNTS);
    expect(formatAmount(undefined, 80, "Porzioni", "it-IT")).toBe("80 g");
    expect(formatAmount(food("recipe:r9", { category: "Pasta" }), 50, "Porzioni", "it-IT")).toBe("0,5 porzioni");
  });

  it("rounds kilocalories to units, macros to tenths and salt to hundredths", () => {
    expect([formatKcal(12345.5, "it-IT"), formatMacro(12.34, "it-IT"), formatSalt(0.125, "en-US")]).toEqual(["12.346", "12,3", "0.13"]);
  });

  it("keeps goal bars at 0 for a value below 0 or a goal of 0", () => {
    expect([goalPercent(-50, 2000), goalPercent(500, 0), goalPercent(500, -10)]).toEqual([0, 0, 0]);
  });

  it("numbers weekdays from Monday 1 to Sunday 7", () => {
    expect([new Date(2026, 2, 9), new Date(2026, 2, 14), new Date(2026, 2, 15)].map(weekdayOf)).toEqual([1, 6, 7]);
  });

  it("highlights the next slot an hour after one began, and keeps the fixed order of the visible ones", () => {
    expect(highlightedSlot(["breakfast", "lunch"], { ...DEFAULT_MEAL_TIMES, breakfast: "08:00", lunch: "13:00" }, at(9, 0))).toBe("lunch");
    expect(highlightedSlot(["breakfast", "lunch"], { ...DEFAULT_MEAL_TIMES, breakfast: "08:00", lunch: "13:00" }, at(8, 59))).toBe("breakfast");
    expect(visibleSlotsInOrder(["dinner", "breakfast", "snackMorning"])).toEqual(["breakfast", "snackMorning", "dinner"]);
    const times = { ...DEFAULT_MEAL_TIMES, lunch: "13:00", dinner: "20:00" };
    expect(highlightedSlot(["dinner", "lunch"], times, at(10, 0))).toBe("lunch");
    expect(highlightedSlot(["dinner", "lunch"], times, at(13, 0))).toBe("lunch");
  });

  it("matches nothing for a blank query, trims and ignores case, and keeps only what the caller keeps", () => {
    const foods = [food("Yogurt greco", { brand: "Fage" }), food("Latte"), food("Pane", { barcode: "80012345" })];
    expect(matchingFoods(foods, "   ", 8)).toEqual([]);
    // No brand and no barcode match nothing.
    expect(matchingFoods([food("Mela")], "her", 8)).toEqual([]);
    expect(matchingFoods(foods, "  FAGE ", 8).map((item) => item.id)).toEqual(["Yogurt greco"]);
    expect(matchingFoods(foods, "e", 8, (item) => item.id !== "Latte").map((item) => item.id)).toEqual(["Yogurt greco", "Pane"]);
    const recipe = (name: string) => ({ id: name, name }) as Recipe;
    const recipes = [recipe("Risotto ai funghi"), recipe("Pasta e fagioli"), recipe("Funghi trifolati")];
    expect(matchingRecipes(recipes, " FUNGHI", 8).map((item) => item.name)).toEqual(["Risotto ai funghi", "Funghi trifolati"]);
    expect(matchingRecipes(recipes, "i", 2).map((item) => item.name)).toEqual(["Risotto ai funghi", "Pasta e fagioli"]);
    expect(matchingRecipes(recipes, "", 8)).toEqual([]);
  });
});
