// A page load of the nutrition and recipes code on a database profile of its own, through the real host.
import type { MemoryStorage } from "./memory-storage";
import { openProfilePage, type ProfilePage } from "./profile-page-load";

export interface NutritionPage extends ProfilePage {
  nutrition: typeof import("../src/nutrition/repository");
  recipes: typeof import("../src/recipes/repository");
  importer: typeof import("../src/nutrition/fatsecret/importEntries");
}

/** A fresh page (new modules); with `storage`, the same local storage and so the same profile. */
export async function openNutritionPage(profile: string, storage?: MemoryStorage): Promise<NutritionPage> {
  return {
    ...(await openProfilePage(profile, storage)),
    nutrition: await import("../src/nutrition/repository"),
    recipes: await import("../src/recipes/repository"),
    importer: await import("../src/nutrition/fatsecret/importEntries"),
  };
}

export const food = (name: string, fields: Partial<import("../src/nutrition/types").NutritionFoodInput> = {}) => ({
  name,
  brand: null,
  barcode: null,
  category: "Senza categoria",
  kcalPer100g: 0,
  carbsPer100g: 0,
  proteinPer100g: 0,
  fatsPer100g: 0,
  sugarsPer100g: null,
  saltPer100g: null,
  defaultGrams: 100,
  ...fields,
});
