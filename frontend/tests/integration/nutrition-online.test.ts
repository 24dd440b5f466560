// The food catalogue and the recipe library through the real host against the service stand-in.
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { sendJson, startHttpFake, type HttpFake } from "../../../fakes/http-fake";
import { startService, type RunningService } from "../../../fakes/service/server";
import { failure } from "../failure";
import { startHarness, type Harness } from "../harness";

type OnlineFoods = typeof import("../../src/nutrition/online/onlineFoods");
type Library = typeof import("../../src/recipes/library/publicRecipes");

let host: Harness;
let service: RunningService;
let recorder: HttpFake;

async function clientsFor(origin: string): Promise<{ foods: OnlineFoods; library: Library }> {
  vi.resetModules();
  vi.doMock("../../src/build-settings", () => ({ APP_VERSION: "0.3.7", SERVICE_BASE_URL: origin }));
  return { foods: await import("../../src/nutrition/online/onlineFoods"), library: await import("../../src/recipes/library/publicRecipes") };
}

beforeAll(async () => {
  vi.stubGlobal("localStorage", { getItem: () => null, setItem: () => undefined, removeItem: () => undefined });
  [host, service, recorder] = await Promise.all([startHarness(), startService(), startHttpFake()]);
});
afterAll(async () => {
  await Promise.all([host.stop(), service.close(), recorder.close()]);
  vi.unstubAllGlobals();
});
afterEach(() => {
  recorder.requests.length = 0;
});

describe("what the client sends", () => {
  it("cuts a long query to 80 characters and refuses short queries and bad barcodes without a request", async () => {
    recorder.reply((_req, res) => sendJson(res, 200, { results: "not a list", degraded: true }));
    const { foods } = await clientsFor(recorder.origin);
    const answer = await foods.searchOnlineFoods(`  ${"pane ".repeat(20)}🍞🍞 `, "it");
    expect(answer).toEqual({ results: [], degraded: true });
    const url = new URL(recorder.requests[0].url, "http://127.0.0.1");
    expect(url.pathname).toBe("/api/v1/foods/search");
    expect(url.searchParams.get("q")).toBe("pane ".repeat(16).slice(0, 80));
    expect(url.searchParams.get("lang")).toBe("it");

    expect(await failure(foods.searchOnlineFoods(" ab ", "en"))).toMatchObject({ message: "QUERY_TOO_SHORT", code: "QUERY_TOO_SHORT", status: 400 });
    expect(await failure(foods.lookupFoodBarcode("1234567"))).toMatchObject({ code: "INVALID_BARCODE", status: 400 });
    expect(recorder.requests).toHaveLength(1);
  });
});

describe("against the service", () => {
  it("finds foods by name in the asked language and looks barcodes up", async () => {
    const { foods } = await clientsFor(service.origin);
    const found = await foods.searchOnlineFoods("yogurt", "en");
    expect(found.degraded).toBe(false);
    expect(found.results.map((record) => record.name)).toEqual(["Plain Greek yogurt", "Low-fat strawberry yogurt"]);
    expect((await foods.searchOnlineFoods("yogurt", "it")).results[0]).toMatchObject({ name: "Yogurt greco bianco", kcal_100g: 97, barcode: "8001234567890" });

    expect(await foods.lookupFoodBarcode(" 2000000012345 ")).toMatchObject({ name: "Petto di pollo", protein_100g: 23.3 });
    const missing = await failure(foods.lookupFoodBarcode("200000001234"));
    expect(missing).toMatchObject({ code: "PRODUCT_NOT_FOUND", status: 404 });
    expect(foods.onlineErrorKey(missing)).toBe("nutrition.online.notFound");
  });

  it("passes the service's refusals on with their codes", async () => {
    await fetch(`${service.origin}/__test/faults`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ path: "/api/v1/foods/search", status: 429, error: "OPENFOODFACTS_RATE_LIMITED", times: 1 }),
    });
    const { foods } = await clientsFor(service.origin);
    const limited = await failure(foods.searchOnlineFoods("pollo", "it"));
    expect(foods.onlineErrorKey(limited)).toBe("nutrition.online.rateLimited");
  });

  it("lists the library by one tag or category and reads one recipe in the page's language", async () => {
    const { library } = await clientsFor(service.origin);
    const cheap = await library.fetchPublicRecipes(library.publicRecipesQuery([], ["cheap"]), "en");
    expect(cheap.map((recipe) => recipe.slug)).toEqual(["barrette-di-frutta-secca"]);
    const all = await library.fetchPublicRecipes(library.publicRecipesQuery(["lunch", "dinner"], []), "it");
    expect(all.map((recipe) => recipe.mealCategory)).toEqual(["breakfast", "lunch", "dinner", "snack"]);

    const pasta = await library.fetchPublicRecipe("pasta-al-pesto", "en");
    expect(pasta).toMatchObject({ name: "Pasta with pesto", baseServings: 2, mealCategory: "lunch", tags: ["fast", "vegetarian"], imageUrl: `${service.apiBase}/recipes/images/pasta.webp` });
    expect(pasta.steps[0]).toMatchObject({ text: "Cook the pasta in salted water.", timerSeconds: 540 });
    expect(await failure(library.fetchPublicRecipe("no-such-recipe", "it"))).toMatchObject({ code: "RECIPE_NOT_FOUND", status: 404 });
  });
});
