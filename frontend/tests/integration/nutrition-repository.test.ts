// The nutrition and recipe repositories on real databases through the real host: foods and
// barcodes, deletions that take entries with them, the planner, the daily totals, the
// settings, the credentials in the credential store, and recipes saved all or nothing.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { failureText } from "../failure";
import { startHarness, type Harness } from "../harness";
import { removeLocalStorage } from "../memory-storage";
import { food, openNutritionPage, type NutritionPage } from "../nutrition-page-load";
import { deletionRecords } from "../profile-page-load";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

let host: Harness;
let page: NutritionPage;

beforeAll(async () => {
  host = await startHarness({ privateSession: true, machineId: "0123456789abcdef0123456789abcdef" });
  page = await openNutritionPage("Alimentazione");
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const rows = <T = Record<string, unknown>>(query: string, values: unknown[] = []) => page.db.select<T>(query, values as never);
const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

describe("foods", () => {
  it.each([
    ["80-0541 0001", "8005410001", "barcode:8005410001"],
    ["12345678901234", "12345678901234", "barcode:12345678901234"],
    ["1234567", null, UUID],
    ["123456789012345", null, UUID],
    ["", null, UUID],
  ])("saves the barcode %j as %j with the id %s", async (typed, stored, id) => {
    const saved = await page.nutrition.saveNutritionFood(food(`Cibo ${typed}`, { barcode: typed }));
    if (typeof id === "string") expect(saved).toBe(id);
    else expect(saved).toMatch(id);
    const [row] = await rows<{ barcode: string | null }>("SELECT barcode FROM nutrition_foods WHERE id = $1", [saved]);
    expect(row.barcode).toBe(stored);
  });

  it("updates the food of a known barcode when saved without an id, preferring the food named by it", async () => {
    const first = await page.nutrition.saveNutritionFood(food("  Biscotti  ", { barcode: "8001234500017", brand: "  Forno " }));
    const again = await page.nutrition.saveNutritionFood(food("Biscotti integrali", { barcode: "8001-2345-0001-7", kcalPer100g: 450 }));
    expect(again).toBe(first);
    const [stored] = (await page.nutrition.loadNutritionFoods()).filter((item) => item.id === first);
    expect(stored).toMatchObject({ name: "Biscotti integrali", brand: null, barcode: "8001234500017", kcalPer100g: 450 });
    // Another food carrying the same barcode (a typed one, updated later) does not win over "barcode:<digits>".
    const other = await page.nutrition.saveNutritionFood(food("Copia", { id: "mine", barcode: "8001234500017" }));
    expect(await page.nutrition.findFoodIdByBarcode(page.db, "8001234500017")).toBe(first);
    await page.nutrition.deleteNutritionFood(first);
    expect(await page.nutrition.findFoodIdByBarcode(page.db, "8001234500017")).toBe(other);
  });

  it("deletes a food with its favourite, diary and planner entries, recording each synchronised row", async () => {
    const id = await page.nutrition.saveNutritionFood(food("Da eliminare", { kcalPer100g: 100 }));
    await page.nutrition.setFoodFavorite(id, true);
    await page.nutrition.setFoodFavorite(id, true);
    const entries = [
      await page.nutrition.addMealEntry({ date: "2026-02-01", mealType: "lunch", foodId: id, grams: 80 }),
      await page.nutrition.addMealEntry({ date: "2026-02-02", mealType: "dinner", foodId: id, grams: 90 }),
    ];
    const planned = await page.nutrition.addPlannerEntry({ weekday: 3, mealSlot: "lunch", foodId: id, grams: 120 });
    expect(await page.nutrition.loadFavoriteFoodIds()).toContain(id);
    expect(await page.nutrition.countFoodUses(id)).toEqual({ diaryEntries: 2, plannerEntries: 1 });

    await page.nutrition.deleteNutritionFood(id);
    expect(await page.nutrition.loadFavoriteFoodIds()).not.toContain(id);
    expect(await rows("SELECT id FROM nutrition_meal_entries WHERE food_id = $1", [id])).toEqual([]);
    expect(await rows("SELECT id FROM nutrition_planner_entries WHERE food_id = $1", [id])).toEqual([]);
    expect(await deletionRecords(page.db, "nutrition_meal_entries")).toEqual(expect.arrayContaining(entries));
    expect(await deletionRecords(page.db, "nutrition_planner_entries")).toContain(planned);
    expect(await deletionRecords(page.db, "nutrition_foods")).toContain(id);
    expect(await page.nutrition.countFoodUses(id)).toEqual({ diaryEntries: 0, plannerEntries: 0 });
  });

  it("leaves everything in place when deleting a food fails half-way", async () => {
    const id = await page.nutrition.saveNutritionFood(food("Resiste"));
    await page.nutrition.setFoodFavorite(id, true);
    const entry = await page.nutrition.addMealEntry({ date: "2026-02-03", mealType: "lunch", foodId: id, grams: 50 });
    await page.db.execute(
      "CREATE TRIGGER fail_food_delete BEFORE DELETE ON nutrition_foods WHEN old.name = 'Resiste' BEGIN SELECT RAISE(ABORT, 'injected failure'); END",
    );
    try {
      expect(await failureText(page.nutrition.deleteNutritionFood(id))).toContain("injected failure");
    } finally {
      await page.db.execute("DROP TRIGGER fail_food_delete");
    }
    expect(await page.nutrition.loadFavoriteFoodIds()).toContain(id);
    expect((await page.nutrition.loadMealEntries("2026-02-03")).map((item) => item.id)).toEqual([entry]);
    expect(await deletionRecords(page.db, "nutrition_meal_entries")).not.toContain(entry);
    expect(await deletionRecords(page.db, "nutrition_foods")).not.toContain(id);
  });

  it("lists recent foods by their latest entry, newest first", async () => {
    const fresh = await openNutritionPage("Recenti");
    const [a, b, c] = await Promise.all(["A", "B", "C"].map((name) => fresh.nutrition.saveNutritionFood(food(name))));
    for (const foodId of [a, b, a, c]) {
      await fresh.nutrition.addMealEntry({ date: "2026-03-01", mealType: "snack", foodId, grams: 10 });
      await new Promise((resolve) => setTimeout(resolve, 3));
    }
    expect(await fresh.nutrition.loadRecentFoodIds()).toEqual([c, a, b]);
    expect(await fresh.nutrition.loadRecentFoodIds(2)).toEqual([c, a]);
    page = await openNutritionPage("Alimentazione", page.storage);
  });
});

describe("diary and totals", () => {
  it("sums each date's entries per 100 g, rounded to 2 decimals, sugars missing as 0, and keeps grams at least 1", async () => {
    const fresh = await openNutritionPage("Totali");
    const pasta = await fresh.nutrition.saveNutritionFood(food("Pasta", { kcalPer100g: 120, carbsPer100g: 25, proteinPer100g: 4, fatsPer100g: 1.5, sugarsPer100g: 2 }));
    const oil = await fresh.nutrition.saveNutritionFood(food("Olio", { kcalPer100g: 884, fatsPer100g: 100 }));
    await fresh.nutrition.addMealEntry({ date: "2026-03-10", mealType: "lunch", foodId: pasta, grams: 150 });
    const drizzle = await fresh.nutrition.addMealEntry({ date: "2026-03-10", mealType: "dinner", foodId: oil, grams: 3.333 });
    await fresh.nutrition.addMealEntry({ date: "2026-03-12", mealType: "breakfast", foodId: oil, grams: 10 });
    await fresh.nutrition.updateMealEntryGrams({ entryId: drizzle, grams: 0 });
    expect((await fresh.nutrition.loadMealEntries("2026-03-10")).map((entry) => entry.grams)).toEqual([150, 1]);

    expect(await fresh.nutrition.loadDailyNutritionTotals()).toEqual([
      { date: "2026-03-10", kcalTotal: 188.84, carbsG: 37.5, proteinG: 6, fatsG: 3.25, sugarsG: 3 },
      { date: "2026-03-12", kcalTotal: 88.4, carbsG: 0, proteinG: 0, fatsG: 10, sugarsG: 0 },
    ]);
    expect((await fresh.nutrition.loadDailyNutritionTotals({ from: "2026-03-11", to: "2026-03-31" })).map((day) => day.date)).toEqual(["2026-03-12"]);

    // The tracker reads the same totals.
    const tracker = await import("../../src/tracker/repository");
    expect(await tracker.loadDailyNutritionTotals("2026-03-01", "2026-03-31")).toEqual(await fresh.nutrition.loadDailyNutritionTotals());

    await fresh.nutrition.deleteMealEntry(drizzle);
    expect(await deletionRecords(fresh.db, "nutrition_meal_entries")).toEqual([drizzle]);
    expect(await fresh.nutrition.loadMealEntries()).toHaveLength(2);
    page = await openNutritionPage("Alimentazione", page.storage);
  });

  it("adds planner entries after the highest position of their weekday and slot", async () => {
    const id = await page.nutrition.saveNutritionFood(food("Yogurt"));
    const first = await page.nutrition.addPlannerEntry({ weekday: 2, mealSlot: "snackMorning", foodId: id, grams: 0 });
    const second = await page.nutrition.addPlannerEntry({ weekday: 2, mealSlot: "snackMorning", foodId: id, grams: 125 });
    await page.db.execute("UPDATE nutrition_planner_entries SET position = 3 WHERE id = $1", [second]);
    const third = await page.nutrition.addPlannerEntry({ weekday: 2, mealSlot: "snackMorning", foodId: id, grams: 80 });
    const elsewhere = await page.nutrition.addPlannerEntry({ weekday: 4, mealSlot: "snackMorning", foodId: id, grams: 80 });
    await page.nutrition.updatePlannerEntryGrams({ entryId: third, grams: -3 });
    const planned = await page.nutrition.loadPlannerEntries();
    const byId = new Map(planned.map((entry) => [entry.id, entry]));
    expect([first, second, third, elsewhere].map((entryId) => [byId.get(entryId)?.position, byId.get(entryId)?.grams])).toEqual([
      [0, 1],
      [3, 125],
      [4, 1],
      [0, 80],
    ]);
    await page.nutrition.deletePlannerEntry(second);
    expect(await deletionRecords(page.db, "nutrition_planner_entries")).toContain(second);
  });
});

describe("settings", () => {
  it("stores goals rounded and reads back only positive numbers", async () => {
    await page.nutrition.saveNutritionGoals({ kcal: 2299.6, carbsG: -5, proteinG: null, fatsG: 70.4 });
    const stored = await rows<{ key: string; value: string }>("SELECT key, value FROM app_settings WHERE key LIKE 'nutrition.daily%' ORDER BY key");
    expect(stored.map((row) => [row.key, row.value])).toEqual([
      ["nutrition.dailyCarbsGoal", "0"],
      ["nutrition.dailyFatsGoal", "70"],
      ["nutrition.dailyKcalGoal", "2300"],
      ["nutrition.dailyProteinGoal", ""],
    ]);
    expect(await page.nutrition.loadNutritionGoals()).toEqual({ kcal: 2300, carbsG: null, proteinG: null, fatsG: 70 });
  });

  it.each([
    ['["dinner","brunch","lunch",3]', ["dinner", "lunch"]],
    ["[]", []],
    ["not json", ["breakfast", "snackMorning", "lunch", "snackAfternoon", "dinner", "snackEvening"]],
    ['{"lunch":true}', ["breakfast", "snackMorning", "lunch", "snackAfternoon", "dinner", "snackEvening"]],
  ])("reads the visible planner meals %s as %j", async (stored, expected) => {
    await page.data.writeAppSetting("nutrition.plannerVisibleMeals", stored);
    expect(await page.nutrition.loadPlannerVisibleMeals()).toEqual(expected);
  });

  it("keeps known slots once each, and valid meal times over the defaults", async () => {
    await page.nutrition.savePlannerVisibleMeals(["lunch", "nope", "dinner", "lunch"]);
    expect(await page.nutrition.loadPlannerVisibleMeals()).toEqual(["lunch", "dinner"]);
    await page.data.writeAppSetting("nutrition.plannerMealTimes", '{"breakfast":"7:30","lunch":" 12:45 ","dinner":"24:00","snackEvening":"23:59"}');
    expect(await page.nutrition.loadPlannerMealTimes()).toEqual({
      breakfast: "07:30",
      snackMorning: "10:30",
      lunch: "12:45",
      snackAfternoon: "16:30",
      dinner: "20:00",
      snackEvening: "23:59",
    });
    await page.nutrition.savePlannerMealTimes({ lunch: "13:15", dinner: "" });
    expect(JSON.parse((await rows<{ value: string }>("SELECT value FROM app_settings WHERE key = 'nutrition.plannerMealTimes'"))[0].value)).toMatchObject({
      lunch: "13:15",
      dinner: "20:00",
    });
  });

  it.each([
    ["true", true],
    [" TRUE ", true],
    ["1", true],
    ["yes", false],
    ["", false],
  ])("reads the link flag %j as %s", async (stored, on) => {
    await page.data.writeAppSetting("nutrition.fatSecretLinkEnabled", stored);
    expect(await page.nutrition.loadFatSecretLinkEnabled()).toBe(on);
  });
});

describe("FatSecret credentials", () => {
  it("keeps each profile's values under its own entries in the credential store", async () => {
    await page.nutrition.saveFatSecretConsumerCredentials({ consumerKey: " key-a ", consumerSecret: "secret-a" });
    await page.nutrition.saveFatSecretOauthTokens({ oauthToken: "token-a", oauthSecret: "token-secret-a" });
    const profileId = page.data.getActiveDatabaseProfileId();
    expect(await host.bridge.invoke("keychain_get", { key: `fatsecret-consumer-key:${profileId}` })).toBe("key-a");
    expect(await page.nutrition.loadFatSecretCredentials()).toEqual({
      consumerKey: "key-a",
      consumerSecret: "secret-a",
      oauthToken: "token-a",
      oauthSecret: "token-secret-a",
    });
    expect(await rows("SELECT key FROM app_settings WHERE key LIKE 'nutrition.fatSecret%' AND key <> 'nutrition.fatSecretLinkEnabled'")).toEqual([]);
    const other = await openNutritionPage("Altro profilo");
    expect(await other.nutrition.loadFatSecretConsumerKey()).toBe("");
    page = await openNutritionPage("Alimentazione", page.storage);
  });

  it("moves values an older version kept in the settings into the credential store and erases them from the file", async () => {
    const legacy = await openNutritionPage("Vecchio");
    const secret = `legacy-secret-${crypto.randomUUID()}`;
    await legacy.data.writeAppSetting("nutrition.fatSecretClientId", "legacy-client-id");
    await legacy.data.writeAppSetting("nutrition.fatSecretConsumerSecret", secret);
    await legacy.data.writeAppSetting("nutrition.fatSecretClientSecret", "older-secret");
    await legacy.data.writeAppSetting("nutrition.fatSecretOauthToken", "legacy-token");
    const profileId = legacy.data.getActiveDatabaseProfileId();
    await host.bridge.invoke("keychain_set", { key: `fatsecret-oauth-token:${profileId}`, value: "stored-token" });

    expect(await legacy.nutrition.loadFatSecretConsumerKey()).toBe("legacy-client-id");
    expect(await legacy.nutrition.loadFatSecretConsumerSecret()).toBe(secret);
    // A value already in the store wins; its plaintext copy is erased all the same.
    expect(await legacy.nutrition.loadFatSecretOauthToken()).toBe("stored-token");
    expect(await legacy.db.select("SELECT key FROM app_settings WHERE key LIKE 'nutrition.fatSecret%'")).toEqual([]);
    expect(await host.bridge.invoke("keychain_get", { key: `fatsecret-consumer-secret:${profileId}` })).toBe(secret);

    // Deleted content is overwritten by the database, so the file keeps no copy.
    expect(await legacy.db.select("PRAGMA secure_delete")).toEqual([{ secure_delete: 1 }]);
    const file = legacy.data.getActiveDatabaseProfile().url.replace("sqlite:", "");
    expect(readFileSync(join(host.configDir, file)).includes(secret)).toBe(false);

    // A later page load reads the store.
    const later = await openNutritionPage("Vecchio", legacy.storage);
    expect(await later.nutrition.loadFatSecretCredentials()).toMatchObject({ consumerKey: "legacy-client-id", consumerSecret: secret });
    page = await openNutritionPage("Alimentazione", page.storage);
  });
});

describe("recipes", () => {
  const pesto = {
    name: "  Pasta al pesto ",
    description: "Veloce",
    baseServings: 2.4,
    prepMinutes: 10,
    cookMinutes: 12,
    mealCategory: "dinner",
    tags: ["fast", "vegetarian"],
    kcalTotal: 1200,
    proteinG: 40,
    carbsG: 150,
    fatsG: 45,
    notes: "Basilico fresco",
    ingredients: [
      { name: " Trofie ", quantity: 200, unit: "g", category: "Pasta", optional: false, notes: "" },
      { name: "Pinoli", quantity: 1.5, unit: "tbsp", category: "", optional: true, notes: "tostati" },
    ],
    steps: [
      { text: "Cuoci la pasta", timerSeconds: 600 },
      { text: "Condisci", timerSeconds: null },
    ],
  };

  it("saves a recipe with its children and replaces them on every save, recording the old ones", async () => {
    const id = await page.recipes.saveRecipe(pesto);
    const [saved] = (await page.recipes.loadRecipes()).filter((recipe) => recipe.id === id);
    expect(saved).toMatchObject({ name: "Pasta al pesto", baseServings: 2, mealCategory: "dinner", tags: ["fast", "vegetarian"], kcalTotal: 1200 });
    expect(saved.ingredients.map((item) => [item.position, item.name, item.quantity, item.unit, item.optional, item.notes])).toEqual([
      [0, "Trofie", 200, "g", false, ""],
      [1, "Pinoli", 1.5, "tbsp", true, "tostati"],
    ]);
    expect(saved.steps.map((step) => [step.position, step.text, step.timerSeconds])).toEqual([
      [0, "Cuoci la pasta", 600],
      [1, "Condisci", null],
    ]);

    await page.recipes.saveRecipe({ ...pesto, id, ingredients: [pesto.ingredients[1]], steps: [pesto.steps[1]] });
    const [again] = (await page.recipes.loadRecipes()).filter((recipe) => recipe.id === id);
    expect(again.createdAt).toBe(saved.createdAt);
    expect(again.ingredients.map((item) => [item.position, item.name])).toEqual([[0, "Pinoli"]]);
    expect(await deletionRecords(page.db, "recipe_ingredients")).toEqual(expect.arrayContaining(saved.ingredients.map((item) => item.id)));
    expect(await deletionRecords(page.db, "recipe_steps")).toEqual(expect.arrayContaining(saved.steps.map((step) => step.id)));
  });

  it("leaves the previous recipe whole when a save fails half-way", async () => {
    const id = await page.recipes.saveRecipe(pesto);
    const [before] = (await page.recipes.loadRecipes()).filter((recipe) => recipe.id === id);
    const recorded = await deletionRecords(page.db, "recipe_ingredients");
    await page.db.execute("CREATE TRIGGER fail_step BEFORE INSERT ON recipe_steps WHEN new.text = 'boom' BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    try {
      const broken = { ...pesto, id, name: "Rinominata", ingredients: [{ name: "Altro", quantity: 1, unit: "pz" }], steps: [{ text: "boom" }] };
      expect(await failureText(page.recipes.saveRecipe(broken))).toContain("injected failure");
    } finally {
      await page.db.execute("DROP TRIGGER fail_step");
    }
    const [after] = (await page.recipes.loadRecipes()).filter((recipe) => recipe.id === id);
    expect(after).toEqual(before);
    expect(await deletionRecords(page.db, "recipe_ingredients")).toEqual(recorded);
  });

  it("are read by the food diary as the recipe book reads them: name, servings and totals, in its order", async () => {
    await page.recipes.saveRecipe({ ...pesto, name: "avena e mirtilli", baseServings: 0.4, kcalTotal: 510.5 });
    await page.recipes.saveRecipe({ ...pesto, name: "Zuppa", baseServings: 3, fatsG: 12.25 });
    const book = (await page.recipes.loadRecipes()).map(({ id, name, baseServings, kcalTotal, proteinG, carbsG, fatsG }) => ({ id, name, baseServings, kcalTotal, proteinG, carbsG, fatsG }));
    expect(await page.nutrition.loadRecipeChoices()).toEqual(book);
    expect(book[0]).toMatchObject({ name: "avena e mirtilli", baseServings: 1, kcalTotal: 510.5 });
  });

  it("reads units, meal categories and tags outside the lists as their defaults", async () => {
    const id = await page.recipes.saveRecipe(pesto);
    await page.db.execute("UPDATE recipes SET meal_category = 'brunch', tags = 'oops', base_servings = 0 WHERE id = $1", [id]);
    await page.db.execute("UPDATE recipe_ingredients SET unit = 'cups' WHERE recipe_id = $1", [id]);
    const [read] = (await page.recipes.loadRecipes()).filter((recipe) => recipe.id === id);
    expect([read.mealCategory, read.tags, read.baseServings, read.ingredients.map((item) => item.unit)]).toEqual(["lunch", [], 1, ["g", "g"]]);
  });

  it("duplicates without pictures and deletes with every child, recording the synchronised rows", async () => {
    const id = await page.recipes.saveRecipe(pesto);
    await page.recipes.addRecipeImage({ recipeId: id, imageDataUrl: "data:image/webp;base64,AAAA" });
    const copyId = await page.recipes.duplicateRecipe(id);
    expect(await page.recipes.duplicateRecipe("missing")).toBeNull();
    const copy = await page.recipes.loadRecipe(copyId ?? "");
    expect(copy).toMatchObject({ name: "Pasta al pesto (copia)", images: [], kcalTotal: 1200 });
    expect(copy?.ingredients.map((item) => item.name)).toEqual(["Trofie", "Pinoli"]);

    const original = await page.recipes.loadRecipe(id);
    await page.recipes.deleteRecipe(id);
    expect(await page.recipes.loadRecipe(id)).toBeNull();
    expect(await rows("SELECT id FROM recipe_images WHERE recipe_id = $1", [id])).toEqual([]);
    expect(await deletionRecords(page.db, "recipes")).toContain(id);
    expect(await deletionRecords(page.db, "recipe_steps")).toEqual(expect.arrayContaining(original?.steps.map((step) => step.id) ?? ["none"]));
  });

  it("writes a recipe as a food of one serving per 100 g, the same whichever page wrote it last", async () => {
    const id = await page.recipes.saveRecipe({ ...pesto, name: "Lasagna", baseServings: 4, kcalTotal: 1200, carbsG: 100, proteinG: 60, fatsG: 40 });
    const foodId = await page.nutrition.saveRecipeAsFood({ id, name: "Lasagna", baseServings: 4, kcalTotal: 1200, carbsG: 100, proteinG: 60, fatsG: 40 });
    expect(foodId).toBe(`recipe:${id}`);
    await page.nutrition.addMealEntry({ date: "2026-04-01", mealType: "lunch", foodId, grams: page.nutrition.servingsToGrams(2) });
    const [stored] = (await page.nutrition.loadNutritionFoods()).filter((item) => item.id === foodId);
    expect(stored).toMatchObject({ category: "Ricetta", kcalPer100g: 300, carbsPer100g: 25, proteinPer100g: 15, fatsPer100g: 10, defaultGrams: 100, brand: null });
    const [day] = await page.nutrition.loadDailyNutritionTotals({ from: "2026-04-01", to: "2026-04-01" });
    expect(day.kcalTotal).toBe(600);
  });
});
