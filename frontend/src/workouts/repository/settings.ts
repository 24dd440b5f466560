// The module's settings: favourites, weights entered by hand, the Hevy key and start-up import.
import { keychainDelete, keychainRead, keychainSet } from "../../account";
import { nowIso, openRepositoryDatabase, readAppSetting, writeAppSetting } from "../../data";
import type { ManualProgressEntry } from "../types";

import { FAVORITES_SETTING, HEVY_SYNC_ON_STARTUP_SETTING, LEGACY_HEVY_KEY_SETTING, MANUAL_PROGRESS_SETTING } from "../settingKeys";
import { isPlainObject } from "../../shell/isPlainObject";

export { FAVORITES_SETTING, HEVY_SYNC_ON_STARTUP_SETTING, LEGACY_HEVY_KEY_SETTING, MANUAL_PROGRESS_SETTING };
export const HEVY_KEY_ENTRY = "hevy-api-key";

function parseJson(text: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}


function cleanKeys(values: readonly unknown[]): string[] {
  const keys: string[] = [];
  for (const value of values) {
    if (typeof value !== "string") continue;
    const key = value.trim();
    if (key !== "" && !keys.includes(key)) keys.push(key);
  }
  return keys;
}

export async function loadFavoriteExerciseKeys(): Promise<string[]> {
  const value = parseJson(await readAppSetting(FAVORITES_SETTING));
  return Array.isArray(value) ? cleanKeys(value) : [];
}

export async function saveFavoriteExerciseKeys(keys: readonly string[]): Promise<void> {
  await writeAppSetting(FAVORITES_SETTING, JSON.stringify(cleanKeys(keys)));
}

/** A stored manual value when it has an id, a date and a finite value; else null. */
export function parseManualProgressEntry(value: unknown, listedUnder: string): ManualProgressEntry | null {
  if (!isPlainObject(value)) return null;
  const id = typeof value.id === "string" ? value.id.trim() : "";
  const date = typeof value.date === "string" ? value.date.trim() : "";
  const amount = typeof value.value === "number" ? value.value : Number.NaN;
  if (id === "" || date === "" || !Number.isFinite(amount)) return null;
  const own = typeof value.exerciseKey === "string" ? value.exerciseKey.trim() : "";
  const now = nowIso();
  return {
    id,
    exerciseKey: own === "" ? listedUnder : own,
    date,
    value: amount,
    createdAt: typeof value.createdAt === "string" ? value.createdAt : now,
    updatedAt: typeof value.updatedAt === "string" ? value.updatedAt : now,
  };
}

const byDate = (a: ManualProgressEntry, b: ManualProgressEntry) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0);

function validEntries(list: readonly unknown[], key: string): ManualProgressEntry[] {
  return list.map((entry) => parseManualProgressEntry(entry, key)).filter((entry) => entry !== null).sort(byDate);
}

export async function loadManualProgress(): Promise<Record<string, ManualProgressEntry[]>> {
  const value = parseJson(await readAppSetting(MANUAL_PROGRESS_SETTING));
  if (!isPlainObject(value)) return {};
  const result: Record<string, ManualProgressEntry[]> = {};
  for (const [key, list] of Object.entries(value)) {
    if (Array.isArray(list)) result[key] = validEntries(list, key);
  }
  return result;
}

export async function loadManualProgressFor(key: string): Promise<ManualProgressEntry[]> {
  const trimmed = key.trim();
  if (trimmed === "") return [];
  return (await loadManualProgress())[trimmed] ?? [];
}

export async function saveManualProgressFor(key: string, entries: readonly ManualProgressEntry[]): Promise<void> {
  const trimmed = key.trim();
  if (trimmed === "") return;
  const all = await loadManualProgress();
  all[trimmed] = validEntries(entries, trimmed);
  await writeAppSetting(MANUAL_PROGRESS_SETTING, JSON.stringify(all));
}

export async function loadHevySyncOnStartup(): Promise<boolean> {
  const value = (await readAppSetting(HEVY_SYNC_ON_STARTUP_SETTING)).trim().toLowerCase();
  return value === "1" || value === "true";
}

export async function setHevySyncOnStartup(on: boolean): Promise<void> {
  await writeAppSetting(HEVY_SYNC_ON_STARTUP_SETTING, on ? "true" : "false");
}

/**
 * The Hevy key from the credential store. A key that an older database kept in its settings
 * is moved into the store first (and stays where it was when the store cannot take it).
 */
export async function loadHevyApiKey(): Promise<string> {
  const stored = await keychainRead(HEVY_KEY_ENTRY);
  if (stored.kind === "found") return stored.value;
  const legacy = (await readAppSetting(LEGACY_HEVY_KEY_SETTING)).trim();
  if (legacy === "") return "";
  if (stored.kind === "notFound") {
    try {
      await keychainSet(HEVY_KEY_ENTRY, legacy);
      const db = await openRepositoryDatabase();
      await db.execute("DELETE FROM app_settings WHERE key = $1", [LEGACY_HEVY_KEY_SETTING]);
    } catch (error) {
      console.error("Moving the Hevy key into the credential store failed", error);
    }
  }
  return legacy;
}

/** Stores the trimmed key; an empty key removes the entry. */
export async function saveHevyApiKey(key: string): Promise<void> {
  const trimmed = key.trim();
  if (trimmed === "") await keychainDelete(HEVY_KEY_ENTRY);
  else await keychainSet(HEVY_KEY_ENTRY, trimmed);
}
