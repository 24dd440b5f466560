// The food catalogue: a text search and a barcode lookup, open to everyone.
import { ServiceError, json } from "../http";
import type { Router } from "../router";
import { CATALOG_FOODS, type CatalogFood } from "../data/foods";

const MIN_QUERY = 3;
const MAX_QUERY = 80;
const MAX_RESULTS = 20;
const LANGUAGES = ["it", "en"] as const;
type Language = (typeof LANGUAGES)[number];

function record(food: CatalogFood, language: Language) {
  const { name, ...values } = food;
  return { name: name[language], ...values };
}

function language(value: string | null, fallback: Language): Language {
  const chosen = (value ?? fallback).trim().toLowerCase();
  if (!LANGUAGES.includes(chosen as Language)) throw new ServiceError(400, "INVALID_LANGUAGE");
  return chosen as Language;
}

export function registerFoodRoutes(router: Router): void {
  router.api("GET", "/foods/search", ({ req }) => {
    const query = (req.query.get("q") ?? "").trim();
    const length = [...query].length;
    if (length < MIN_QUERY) throw new ServiceError(400, "QUERY_TOO_SHORT");
    if (length > MAX_QUERY) throw new ServiceError(400, "QUERY_TOO_LONG");
    const lang = language(req.query.get("lang"), "en");
    const needle = query.toLocaleLowerCase();
    const results = CATALOG_FOODS.filter((food) =>
      [food.name.it, food.name.en, food.brand ?? ""].some((text) => text.toLocaleLowerCase().includes(needle)),
    )
      .slice(0, MAX_RESULTS)
      .map((food) => record(food, lang));
    return json({ query, results, degraded: false });
  });

  router.api("GET", "/foods/barcode/:code", ({ req, params }) => {
    if (!/^\d{8,14}$/.test(params.code)) throw new ServiceError(400, "INVALID_BARCODE");
    // A product found by its code answers with the name on its package.
    const lang = language(req.query.get("lang"), "it");
    const food = CATALOG_FOODS.find((candidate) => candidate.barcode === params.code);
    if (!food) throw new ServiceError(404, "PRODUCT_NOT_FOUND");
    return json(record(food, lang));
  });
}
