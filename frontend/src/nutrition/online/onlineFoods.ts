// The service's food catalogue: text search and barcode lookup.
import { createServerError, serverRequest } from "../../account";
import { numberOrNull } from "../../data/rows";
import { UNCATEGORIZED } from "../constants";
import type { NutrientAmounts, NutritionFoodInput } from "../types";

/** A catalogue record as the service sends it (other fields pass through). */
export interface OnlineFood {
  name?: string | null;
  brand?: string | null;
  barcode?: string | null;
  kcal_100g?: number | null;
  fat_100g?: number | null;
  carbs_100g?: number | null;
  protein_100g?: number | null;
  sugars_100g?: number | null;
  salt_100g?: number | null;
  serving_size?: string | null;
  [field: string]: unknown;
}

export interface OnlineSearchAnswer {
  results: OnlineFood[];
  degraded?: boolean;
  [field: string]: unknown;
}

export const MAX_QUERY_LENGTH = 80;
export const MIN_QUERY_LENGTH = 3;

/** The first `limit` characters by code point, so no surrogate pair is split. */
export function cutToCodePoints(text: string, limit: number): string {
  return Array.from(text).slice(0, limit).join("");
}

function refusal(code: string) {
  return createServerError(code, 400, code);
}

export async function searchOnlineFoods(query: string, language = "en"): Promise<OnlineSearchAnswer> {
  const cut = cutToCodePoints(query.trim(), MAX_QUERY_LENGTH);
  if (Array.from(cut).length < MIN_QUERY_LENGTH) throw refusal("QUERY_TOO_SHORT");
  const lang = language === "it" ? "it" : "en";
  const answer = await serverRequest<Record<string, unknown>>("GET", `/foods/search?q=${encodeURIComponent(cut)}&lang=${lang}`);
  const object = answer !== null && typeof answer === "object" && !Array.isArray(answer) ? answer : {};
  const results = Array.isArray(object.results) ? (object.results as OnlineFood[]).filter((item) => item !== null && typeof item === "object") : [];
  return { ...object, results };
}

export async function lookupFoodBarcode(code: string): Promise<OnlineFood> {
  const trimmed = code.trim();
  if (!/^\d{8,14}$/.test(trimmed)) throw refusal("INVALID_BARCODE");
  const answer = await serverRequest<OnlineFood>("GET", `/foods/barcode/${encodeURIComponent(trimmed)}`);
  if (answer === null || typeof answer !== "object" || Array.isArray(answer)) throw createServerError("PRODUCT_NOT_FOUND", 404, "PRODUCT_NOT_FOUND");
  return answer;
}

const ERROR_KEYS: Readonly<Record<string, string>> = {
  INVALID_BARCODE: "nutrition.online.invalidBarcode",
  PRODUCT_NOT_FOUND: "nutrition.online.notFound",
  OPENFOODFACTS_RATE_LIMITED: "nutrition.online.rateLimited",
  OPENFOODFACTS_UNAVAILABLE: "nutrition.online.unavailable",
  QUERY_TOO_SHORT: "nutrition.online.minChars",
};

/** The text key for a failed search or lookup: by the error's code, else its message. */
export function onlineErrorKey(error: unknown): string {
  const { code, message } = (error ?? {}) as { code?: unknown; message?: unknown };
  const decisive = typeof code === "string" && code !== "" ? code : typeof message === "string" ? message : "";
  return ERROR_KEYS[decisive] ?? "nutrition.online.failed";
}

/** The grams of one serving named in a text such as "30 g" or "1 serving (25.5g)"; null when none. */
export function servingGrams(servingSize: string | null | undefined): number | null {
  if (typeof servingSize !== "string") return null;
  const found = /(\d+(?:\.\d+)?)\s*[gG](?![A-Za-z0-9_])/.exec(servingSize.replace(",", "."));
  if (!found) return null;
  const grams = Number(found[1]);
  return grams > 0 ? grams : null;
}

/** The grams an online record starts with: its serving when it names grams, else 100. */
export function onlineDefaultGrams(record: OnlineFood): number {
  return servingGrams(record.serving_size) ?? 100;
}

/** The trimmed barcode of a record, "" without one. */
export function onlineBarcode(record: OnlineFood): string {
  return typeof record.barcode === "string" ? record.barcode.trim() : "";
}

/** What `grams` of a record hold; a value the record lacks counts as 0. */
export function onlineAmounts(record: OnlineFood, grams: number): NutrientAmounts {
  const part = grams / 100;
  const per100 = (value: unknown) => (numberOrNull(value) ?? 0) * part;
  return { kcal: per100(record.kcal_100g), carbs: per100(record.carbs_100g), protein: per100(record.protein_100g), fats: per100(record.fat_100g), sugars: 0 };
}

/** A record as a new food of the own list; `unknownName` names a record without a name. */
export function onlineFoodInput(record: OnlineFood, unknownName: string): NutritionFoodInput {
  return {
    name: (typeof record.name === "string" && record.name.trim()) || unknownName,
    brand: typeof record.brand === "string" ? record.brand.trim() || null : null,
    barcode: onlineBarcode(record) || null,
    category: UNCATEGORIZED,
    kcalPer100g: numberOrNull(record.kcal_100g) ?? 0,
    carbsPer100g: numberOrNull(record.carbs_100g) ?? 0,
    proteinPer100g: numberOrNull(record.protein_100g) ?? 0,
    fatsPer100g: numberOrNull(record.fat_100g) ?? 0,
    sugarsPer100g: numberOrNull(record.sugars_100g),
    saltPer100g: numberOrNull(record.salt_100g),
    defaultGrams: onlineDefaultGrams(record),
  };
}
