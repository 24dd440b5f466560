// The short personal profile that goes with every request to the assistant, kept in
// local storage and edited in the settings panel.
import { createExternalStore } from "../shell/externalStore";
import { readStoredJson, writeStoredJson } from "../shell/storage";

export const AI_PROFILE_STORAGE_KEY = "kelvara.ai-profile";

export const AI_PROFILE_FIELDS = ["preferredName", "passions", "workStyle", "goals", "tonePreference", "extraNotes"] as const;
export type AiProfileField = (typeof AI_PROFILE_FIELDS)[number];
export type AiProfile = Record<AiProfileField, string>;

/** The longest text each field keeps, in the form and in the request. */
export const AI_PROFILE_LIMITS: Readonly<Record<AiProfileField, number>> = {
  preferredName: 80,
  passions: 240,
  workStyle: 240,
  goals: 240,
  tonePreference: 180,
  extraNotes: 240,
};

export const EMPTY_AI_PROFILE: AiProfile = { preferredName: "", passions: "", workStyle: "", goals: "", tonePreference: "", extraNotes: "" };

function fieldText(value: unknown): string {
  if (typeof value === "string") return value;
  if (typeof value === "number" || typeof value === "boolean") return String(value);
  return value === null || value === undefined ? "" : JSON.stringify(value);
}

/** The stored profile, each field as text; the empty profile when nothing readable is stored. */
export function loadAiProfile(): AiProfile {
  const stored = readStoredJson(AI_PROFILE_STORAGE_KEY);
  if (typeof stored !== "object" || stored === null || Array.isArray(stored)) return { ...EMPTY_AI_PROFILE };
  const record = stored as Record<string, unknown>;
  return Object.fromEntries(AI_PROFILE_FIELDS.map((field) => [field, fieldText(record[field])])) as AiProfile;
}

/** What a request carries: the trimmed, cut fields that are not empty; null when none is. */
export function requestProfile(profile: AiProfile): Partial<AiProfile> | null {
  const fields = AI_PROFILE_FIELDS.map((field) => [field, profile[field].trim().slice(0, AI_PROFILE_LIMITS[field])] as const).filter(
    ([, text]) => text !== "",
  );
  return fields.length === 0 ? null : Object.fromEntries(fields);
}

/** The profile while the program runs: loaded once, written back whole after every change. */
export const aiProfileStore = createExternalStore<{ profile: AiProfile }>(() => ({ profile: loadAiProfile() }));

export function updateAiProfile(field: AiProfileField, text: string): void {
  aiProfileStore.update((state) => ({ profile: { ...state.profile, [field]: text.slice(0, AI_PROFILE_LIMITS[field]) } }));
  writeStoredJson(AI_PROFILE_STORAGE_KEY, aiProfileStore.get().profile);
}
