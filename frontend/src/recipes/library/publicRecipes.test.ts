import { describe, expect, it } from "vitest";
import { normalizePublicRecipe, publicRecipeImageUrl, publicRecipesQuery } from "./publicRecipes";

const API = "https://api.example.test/api/v1";

describe("public recipes", () => {
  it("reads a library record in the page's language with the fallbacks", () => {
    const recipe = normalizePublicRecipe(
      {
        nameIt: "Pasta al pesto",
        nameEn: "Pasta with pesto",
        descriptionIt: "Classico",
        servings: 3.6,
        prep_minutes: 10,
        cookMinutes: "dieci",
        category: "cena",
        tags: ["alta-proteina", "Gluten free", "SPICY", "veloce"],
        calories: 900,
        protein: 30,
        image: "pasta.webp",
        ingredients: [{ nameEn: "Basil", quantity: "x", unit: "KG" }, { name: "Salt", unit: "pinch", optional: true }],
        steps: [{ descriptionIt: "Cuoci", timer_minutes: 9 }, { textEn: "Serve", timerSeconds: 30 }],
      },
      "en",
      API,
    );
    expect(recipe).toMatchObject({
      slug: "pasta-with-pesto",
      name: "Pasta with pesto",
      description: "Classico",
      baseServings: 4,
      prepMinutes: 10,
      cookMinutes: null,
      mealCategory: "dinner",
      tags: ["highProtein", "glutenFree", "fast"],
      kcalTotal: 900,
      proteinG: 30,
      carbsG: 0,
      imageUrl: `${API}/recipes/images/pasta.webp`,
    });
    expect(recipe.ingredients.map(({ id, name, quantity, unit, optional }) => ({ id, name, quantity, unit, optional }))).toEqual([
      { id: "pasta-with-pesto:ingredient:0", name: "Basil", quantity: 0, unit: "kg", optional: false },
      { id: "pasta-with-pesto:ingredient:1", name: "Salt", quantity: 0, unit: "g", optional: true },
    ]);
    expect(recipe.steps.map(({ text, timerSeconds }) => ({ text, timerSeconds }))).toEqual([
      { text: "Cuoci", timerSeconds: 540 },
      { text: "Serve", timerSeconds: 30 },
    ]);
  });

  it("falls back to a slug named ricetta and two servings for an empty record", () => {
    expect(normalizePublicRecipe(null, "it", API)).toMatchObject({ slug: "ricetta", name: "ricetta", baseServings: 2, mealCategory: "lunch", imageUrl: null });
  });

  it.each([
    ["https://cdn.example.test/a.webp", "https://cdn.example.test/a.webp"],
    ["/media/a.webp", "https://api.example.test/media/a.webp"],
    ["pasta.webp", `${API}/recipes/images/pasta.webp`],
  ])("places the picture %s at %s", (picture, url) => {
    expect(publicRecipeImageUrl(picture, API)).toBe(url);
  });

  it.each([
    [["lunch", "dinner"], [], ""],
    [["breakfast"], ["cheap"], "category=COLAZIONE"],
    [[], ["cheap"], "tag=ECONOMICA"],
    [[], ["cheap", "fast"], ""],
  ])("asks the library for categories %j and tags %j with %j", (categories, tags, query) => {
    expect(publicRecipesQuery(categories, tags)).toBe(query);
  });
});
