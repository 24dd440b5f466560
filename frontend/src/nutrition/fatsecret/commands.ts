// The native FatSecret commands, behind the age rule for online features.
import { assertOnlineFeatureAllowed } from "../../account";
import { invokeCommand } from "../../host";

export interface FatSecretOAuthStart {
  authorizeUrl: string;
  requestToken: string;
  requestTokenSecret: string;
}

export interface FatSecretOAuthFinish {
  oauthToken: string;
  oauthTokenSecret: string;
}

/** One entry of a FatSecret diary day, as the fetch command answers it. */
export interface FatSecretFoodEntry {
  foodEntryId: string;
  foodId: string;
  servingId: string;
  barcode: string | null;
  mealType: string;
  name: string;
  grams: number;
  calories: number;
  carbs: number;
  protein: number;
  fats: number;
  sugars: number | null;
}

export async function startFatSecretOauth(consumerKey: string, consumerSecret: string): Promise<FatSecretOAuthStart> {
  assertOnlineFeatureAllowed();
  return invokeCommand<FatSecretOAuthStart>("start_fatsecret_oauth", { consumerKey, consumerSecret });
}

export async function finishFatSecretOauth(input: {
  consumerKey: string;
  consumerSecret: string;
  requestToken: string;
  requestTokenSecret: string;
  verifier: string;
}): Promise<FatSecretOAuthFinish> {
  assertOnlineFeatureAllowed();
  return invokeCommand<FatSecretOAuthFinish>("finish_fatsecret_oauth", { ...input });
}

const textOf = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
const numberOf = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** Exactly the twelve fields of an answer element. */
export function copyFoodEntry(value: unknown): FatSecretFoodEntry {
  const record = (typeof value === "object" && value !== null ? value : {}) as Record<string, unknown>;
  const sugars = record.sugars;
  return {
    foodEntryId: textOf(record.foodEntryId),
    foodId: textOf(record.foodId),
    servingId: textOf(record.servingId),
    barcode: typeof record.barcode === "string" ? record.barcode : null,
    mealType: textOf(record.mealType),
    name: textOf(record.name),
    grams: numberOf(record.grams),
    calories: numberOf(record.calories),
    carbs: numberOf(record.carbs),
    protein: numberOf(record.protein),
    fats: numberOf(record.fats),
    sugars: typeof sugars === "number" && Number.isFinite(sugars) ? sugars : null,
  };
}

export async function fetchFatSecretFoodEntries(input: {
  consumerKey: string;
  consumerSecret: string;
  oauthToken: string;
  oauthTokenSecret: string;
  date: string;
}): Promise<FatSecretFoodEntry[]> {
  assertOnlineFeatureAllowed();
  const answer = await invokeCommand<unknown>("fetch_fatsecret_food_entries_for_date", { ...input });
  return Array.isArray(answer) ? answer.map(copyFoodEntry) : [];
}
