import { pageStorage } from "./page-storage";

export interface DatabaseProfile {
  id: string;
  name: string;
  url: string;
  createdAt: string;
}

export const DATABASE_PROFILES_STORAGE_KEY = "kelvara.databaseProfiles";
export const ACTIVE_DATABASE_PROFILE_STORAGE_KEY = "kelvara.activeDatabaseProfile";

export const BASE_DATABASE_PROFILE: Readonly<DatabaseProfile> = Object.freeze({
  id: "base",
  name: "Base",
  url: "sqlite:quorvel.db",
  createdAt: "2026-01-01T00:00:00.000Z",
});

// The only database URLs a profile may name: the base file, or a profile file whose
// name is derived from an id. Local storage is page-writable, so any other URL is
// refused rather than handed to the bridge.
const PROFILE_URL_PATTERN = /^sqlite:(?:quorvel|kelvara-profile-[A-Za-z0-9]+)\.db$/;

export function databaseUrlForProfileId(id: string): string {
  return `sqlite:kelvara-profile-${id.replace(/[^A-Za-z0-9]/g, "")}.db`;
}

function textField(record: Record<string, unknown>, key: string): string {
  const value = record[key];
  return typeof value === "string" ? value.trim() : "";
}

export function parseDatabaseProfile(value: unknown): DatabaseProfile | null {
  if (typeof value !== "object" || value === null) return null;
  const record = value as Record<string, unknown>;
  const id = textField(record, "id");
  const name = textField(record, "name");
  const url = textField(record, "url");
  const createdAt = typeof record.createdAt === "string" ? record.createdAt : new Date().toISOString();
  if (!id || !name || !PROFILE_URL_PATTERN.test(url)) return null;
  return { id, name, url, createdAt };
}

export function normalizeDatabaseProfiles(value: unknown): DatabaseProfile[] {
  const parsed = Array.isArray(value) ? value.map(parseDatabaseProfile) : [];
  const byId = new Map<string, DatabaseProfile>([[BASE_DATABASE_PROFILE.id, { ...BASE_DATABASE_PROFILE }]]);
  for (const profile of parsed) {
    if (!profile) continue;
    byId.set(profile.id, profile.id === BASE_DATABASE_PROFILE.id ? { ...BASE_DATABASE_PROFILE } : profile);
  }
  return [...byId.values()];
}

export function saveDatabaseProfiles(list: unknown): DatabaseProfile[] {
  const normalized = normalizeDatabaseProfiles(list);
  pageStorage()?.setItem(DATABASE_PROFILES_STORAGE_KEY, JSON.stringify(normalized));
  return normalized;
}

export function loadDatabaseProfiles(): DatabaseProfile[] {
  const storage = pageStorage();
  if (!storage) return [{ ...BASE_DATABASE_PROFILE }];
  const stored = storage.getItem(DATABASE_PROFILES_STORAGE_KEY);
  if (stored === null) return saveDatabaseProfiles([]);
  let value: unknown;
  try {
    value = JSON.parse(stored);
  } catch {
    return saveDatabaseProfiles([]);
  }
  return saveDatabaseProfiles(value);
}

export function getActiveDatabaseProfileId(): string {
  const storage = pageStorage();
  if (!storage) return BASE_DATABASE_PROFILE.id;
  const stored = storage.getItem(ACTIVE_DATABASE_PROFILE_STORAGE_KEY);
  if (!stored) return BASE_DATABASE_PROFILE.id;
  return loadDatabaseProfiles().some((profile) => profile.id === stored) ? stored : BASE_DATABASE_PROFILE.id;
}

export function getActiveDatabaseProfile(): DatabaseProfile {
  const id = getActiveDatabaseProfileId();
  return loadDatabaseProfiles().find((profile) => profile.id === id) ?? { ...BASE_DATABASE_PROFILE };
}

export function setActiveDatabaseProfile(id: string): DatabaseProfile {
  const profile = loadDatabaseProfiles().find((entry) => entry.id === id) ?? { ...BASE_DATABASE_PROFILE };
  pageStorage()?.setItem(ACTIVE_DATABASE_PROFILE_STORAGE_KEY, profile.id);
  return profile;
}

function newProfileId(): string {
  if (typeof globalThis.crypto?.randomUUID === "function") return globalThis.crypto.randomUUID();
  return `${Date.now()}-${Math.random().toString(16).slice(2)}`;
}

export function createDatabaseProfile(name: string): DatabaseProfile {
  const list = loadDatabaseProfiles();
  const id = newProfileId();
  const profile: DatabaseProfile = {
    id,
    name: name.trim() || `Profilo ${list.length}`,
    url: databaseUrlForProfileId(id),
    createdAt: new Date().toISOString(),
  };
  saveDatabaseProfiles([...list, profile]);
  setActiveDatabaseProfile(profile.id);
  return profile;
}
