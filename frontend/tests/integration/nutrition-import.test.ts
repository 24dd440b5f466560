// Linking FatSecret and importing diary days through the real host's commands against the
// loopback FatSecret stand-in (which checks every signature): grams and identity rules,
// re-imports without duplicates, removals recorded, and imports that hold together.
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startFatSecretFake, type FatSecretFake } from "../../../fakes/fatsecret/server";
import { failure, failureText } from "../failure";
import { startHarness, type Harness } from "../harness";
import { removeLocalStorage } from "../memory-storage";
import { food, openNutritionPage, type NutritionPage } from "../nutrition-page-load";
import { deletionRecords } from "../profile-page-load";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

// The test build's FatSecret hosts.
const PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 4;
const CONSUMER = { consumerKey: "ck-test", consumerSecret: "cs test+secret" };
const DAY = "2026-03-07";

type Commands = typeof import("../../src/nutrition/fatsecret/commands");
type ImportDay = typeof import("../../src/nutrition/fatsecret/importDay");

let host: Harness;
let fatSecret: FatSecretFake;
let page: NutritionPage;
let commands: Commands;
let importDay: ImportDay;
let tokens: { oauthToken: string; oauthTokenSecret: string };

async function reopen(storage = page.storage) {
  page = await openNutritionPage("FatSecret", storage);
  commands = await import("../../src/nutrition/fatsecret/commands");
  importDay = await import("../../src/nutrition/fatsecret/importDay");
}

beforeAll(async () => {
  [host, fatSecret] = await Promise.all([
    startHarness({ privateSession: true, machineId: "fedcba9876543210fedcba9876543210" }),
    startFatSecretFake({ port: PORT, consumers: { [CONSUMER.consumerKey]: CONSUMER.consumerSecret } }),
  ]);
  page = await openNutritionPage("FatSecret");
  await reopen();
});
afterAll(async () => {
  removeLocalStorage();
  await Promise.all([host.stop(), fatSecret.close()]);
});
beforeEach(() => {
  fatSecret.requests.length = 0;
});

const entry = (id: string, fields: Record<string, unknown>) => ({
  food_entry_id: id,
  food_id: "100",
  serving_id: "200",
  food_entry_name: `Voce ${id}`,
  number_of_units: "1.000",
  meal: "Breakfast",
  calories: "100",
  carbohydrate: "10",
  protein: "5",
  fat: "2",
  sugar: "1",
  ...fields,
});

const servings = (...serving: Record<string, unknown>[]) => ({ serving });

describe("linking", () => {
  it("signs in through the three legs and keeps the tokens in the credential store", async () => {
    const start = await commands.startFatSecretOauth(` ${CONSUMER.consumerKey} `, CONSUMER.consumerSecret);
    expect(start.authorizeUrl).toBe(`http://127.0.0.1:${PORT}/oauth/authorize?oauth_token=${start.requestToken}`);
    // The user opens the page and reads the verifier.
    const pageText = await (await fetch(start.authorizeUrl)).text();
    const verifier = /id="verifier">(\d+)</.exec(pageText)?.[1] ?? "";
    const wrong = await failureText(commands.finishFatSecretOauth({ ...CONSUMER, requestToken: start.requestToken, requestTokenSecret: start.requestTokenSecret, verifier: "000000" }));
    expect(wrong).toContain("FatSecret access token error 401 Unauthorized: invalid verifier");

    tokens = await commands.finishFatSecretOauth({ ...CONSUMER, requestToken: start.requestToken, requestTokenSecret: start.requestTokenSecret, verifier });
    expect(fatSecret.accessTokens()).toEqual([tokens.oauthToken]);
    await page.nutrition.saveFatSecretConsumerCredentials(CONSUMER);
    await page.nutrition.saveFatSecretOauthTokens({ oauthToken: tokens.oauthToken, oauthSecret: tokens.oauthTokenSecret });
    expect(fatSecret.requests.filter((request) => request.refused && request.refused !== "invalid verifier")).toEqual([]);
  });

  it("refuses under the under-16 age band before any command runs", async () => {
    page.storage.setItem("kelvara.age.policy.v1", JSON.stringify({ band: "under16", source: "self_declared", recordedAt: "2026-01-01T00:00:00.000Z", version: 1 }));
    vi.stubGlobal("window", { localStorage: page.storage });
    try {
      const before = host.calls.length;
      const refused = await failure(commands.startFatSecretOauth(CONSUMER.consumerKey, CONSUMER.consumerSecret));
      expect(refused).toMatchObject({ code: "ACCOUNT_AGE_RESTRICTED", status: 403 });
      expect(await importDay.importFatSecretDay(DAY, true)).toEqual({
        kind: "failed",
        message: "Le funzioni online richiedono almeno 16 anni. Puoi continuare offline.",
        count: 0,
      });
      expect(host.calls.slice(before).filter((call) => call.cmd.includes("fatsecret"))).toEqual([]);
    } finally {
      vi.unstubAllGlobals();
      page.storage.removeItem("kelvara.age.policy.v1");
    }
  });
});

describe("importing a day", () => {
  it("turns entries into foods per 100 g and diary entries by their FatSecret identity", async () => {
    const own = await page.nutrition.saveNutritionFood(food("Mela mia", { id: "typed-apple", barcode: "8001234567890", brand: "Orto", saltPer100g: 0.2, category: "Frutta" }));
    fatSecret.setFood("100", { food_id: "100", food_name: "Porridge", servings: servings({ serving_id: "200", metric_serving_amount: "30.000", metric_serving_unit: "g", number_of_units: "1" }) });
    fatSecret.setFood("101", { food_id: "101", food_name: "Mela", barcode: "8 001234 567890", servings: servings({ serving_id: "201" }) });
    fatSecret.setDay(DAY, [
      entry("1", { number_of_units: "2.5", calories: "300", carbohydrate: "40", protein: "10", fat: "12", sugar: "5" }),
      entry("2", { food_id: "101", serving_id: "201", food_entry_name: "Mela", food_entry_description: "1 medium (182g)", meal: "Other", calories: "91", sugar: undefined }),
      entry("3", { number_of_units: "1", meal: "Lunch", calories: "120", food_entry_name: " " }),
    ]);
    const typed = await page.nutrition.addMealEntry({ date: DAY, mealType: "dinner", foodId: own, grams: 50 });

    expect(await importDay.importFatSecretDay(DAY, true)).toEqual({ kind: "imported", count: 3 });
    expect(fatSecret.requests.map((request) => [request.path, request.refused ?? "ok"])).toEqual([
      ["/rest/food-entries/v1", "ok"],
      ["/rest/food/v1", "ok"],
      ["/rest/food/v1", "ok"],
      ["/rest/food/v1", "ok"],
    ]);

    const entries = await page.nutrition.loadMealEntries(DAY);
    expect(entries.map((item) => [item.id, item.mealType, item.foodId, item.grams]).sort()).toEqual(
      [
        ["fatsecret:entry:1", "breakfast", "fatsecret:food:100:serving:200", 75],
        ["fatsecret:entry:2", "snack", own, 182],
        ["fatsecret:entry:3", "lunch", "fatsecret:food:100:serving:200", 30],
        [typed, "dinner", own, 50],
      ].sort(),
    );
    const foods = new Map((await page.nutrition.loadNutritionFoods()).map((item) => [item.id, item]));
    // Two entries of one food and serving share the food; the last one written sets its values.
    expect(foods.get("fatsecret:food:100:serving:200")).toMatchObject({ name: "Porridge", category: "Senza categoria", kcalPer100g: 400, brand: null });
    // The user's food of that barcode takes the entry's values, keeps its barcode and brand and loses its salt.
    expect(foods.get(own)).toMatchObject({ name: "Mela", category: "Senza categoria", barcode: "8001234567890", brand: "Orto", saltPer100g: null, sugarsPer100g: null, kcalPer100g: 50 });
    expect(foods.has("barcode:8001234567890")).toBe(false);
  });

  it("imports the same day again without duplicates and removes what FatSecret no longer has", async () => {
    fatSecret.setDay(DAY, [entry("1", { number_of_units: "2.5", calories: "300" }), entry("2", { food_id: "101", serving_id: "201", food_entry_description: "200 g", calories: "100" })]);
    expect(await importDay.importFatSecretDay(DAY, true)).toEqual({ kind: "imported", count: 2 });
    const ids = (await page.nutrition.loadMealEntries(DAY)).map((item) => item.id);
    expect(ids.filter((id) => id.startsWith("fatsecret:")).sort()).toEqual(["fatsecret:entry:1", "fatsecret:entry:2"]);
    expect(ids).toHaveLength(3);
    expect(await deletionRecords(page.db, "nutrition_meal_entries")).toEqual(["fatsecret:entry:3"]);

    fatSecret.setDay(DAY, []);
    expect(await importDay.importFatSecretDay(DAY, true)).toEqual({ kind: "imported", count: 0 });
    expect((await page.nutrition.loadMealEntries(DAY)).map((item) => item.mealType)).toEqual(["dinner"]);
    expect(await deletionRecords(page.db, "nutrition_meal_entries")).toEqual(["fatsecret:entry:1", "fatsecret:entry:2", "fatsecret:entry:3"]);
  });

  it("stores a record of 0 grams as 1 gram with values per 100 g a hundred times its totals", async () => {
    await page.importer.importFatSecretEntries("2026-03-08", [
      { foodEntryId: "9", foodId: "900", servingId: "1", barcode: null, mealType: "dinner", name: "Brodo", grams: 0, calories: 2, carbs: 0.5, protein: 0.1, fats: 0, sugars: null },
    ]);
    const [stored] = (await page.nutrition.loadNutritionFoods()).filter((item) => item.id === "fatsecret:food:900:serving:1");
    expect(stored).toMatchObject({ name: "Brodo", kcalPer100g: 200, carbsPer100g: 50, proteinPer100g: 10, sugarsPer100g: null, defaultGrams: 100 });
    expect((await page.nutrition.loadMealEntries("2026-03-08"))[0].grams).toBe(1);
  });

  it("keeps the previous day whole when an import fails half-way", async () => {
    fatSecret.setDay(DAY, [entry("1", { calories: "100" }), entry("4", { calories: "50" })]);
    expect((await importDay.importFatSecretDay(DAY, true)).kind).toBe("imported");
    const before = await page.nutrition.loadMealEntries(DAY);
    const recorded = await deletionRecords(page.db, "nutrition_meal_entries");
    fatSecret.setDay(DAY, [entry("1", { calories: "999" }), entry("5", { calories: "60" })]);
    await page.db.execute("CREATE TRIGGER fail_import BEFORE INSERT ON nutrition_meal_entries WHEN new.id = 'fatsecret:entry:5' BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    try {
      const outcome = await importDay.importFatSecretDay(DAY, true);
      expect(outcome).toMatchObject({ kind: "failed", count: 0 });
      expect(outcome.kind === "failed" && outcome.message).toContain("injected failure");
    } finally {
      await page.db.execute("DROP TRIGGER fail_import");
    }
    expect(await page.nutrition.loadMealEntries(DAY)).toEqual(before);
    expect(await deletionRecords(page.db, "nutrition_meal_entries")).toEqual(recorded);
    const [porridge] = (await page.nutrition.loadNutritionFoods()).filter((item) => item.id === "fatsecret:food:100:serving:200");
    // Still the values of the last entry the kept import wrote.
    expect(porridge.kcalPer100g).toBe((50 / 30) * 100);
  });

  it.each([
    ["the link switched off", false, undefined, { kind: "notLinked" }],
    ["a native failure", true, () => fatSecret.failNext("/rest/food-entries/v1", 500, "boom"), { kind: "failed", message: "FatSecret API error 500 Internal Server Error: boom", count: 0 }],
  ])("reports %s", async (_case, linked, arrange, expected) => {
    arrange?.();
    expect(await importDay.importFatSecretDay(DAY, linked)).toEqual(expected);
  });

  it("imports the week ending on a day, one date after another, keeping the days before a failure", async () => {
    fatSecret.setDay("2026-03-24", [entry("w1", {})]);
    fatSecret.setDay("2026-03-29", [entry("w2", {}), entry("w3", {})]);
    const visited: string[] = [];
    // The week across the change to summer time (29 March).
    expect(await importDay.importFatSecretWeek("2026-03-30", true, (date) => visited.push(date))).toEqual({ kind: "imported", count: 3 });
    expect(visited).toEqual(["2026-03-24", "2026-03-25", "2026-03-26", "2026-03-27", "2026-03-28", "2026-03-29", "2026-03-30"]);
    expect((await page.nutrition.loadMealEntries("2026-03-29")).map((item) => item.id).sort()).toEqual(["fatsecret:entry:w2", "fatsecret:entry:w3"]);

    fatSecret.setDay("2026-03-29", []);
    fatSecret.setDay("2026-03-28", [entry("w4", {})]);
    fatSecret.failNext("/rest/food-entries/v1", 503, "");
    const days: string[] = [];
    const failed = await importDay.importFatSecretWeek("2026-03-29", true, (date) => days.push(date));
    expect(failed).toMatchObject({ kind: "failed", count: 0, message: "FatSecret API error 503 Service Unavailable: " });
    expect(days).toEqual(["2026-03-23"]);
  });
});
