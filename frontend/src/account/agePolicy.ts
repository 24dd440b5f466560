// The person's declared age band: stored locally, enforced before every server request, and
// taken over from the service's answers.
import { loadAppLanguage } from "../shell/i18n/language";
import { readStoredJson, removeStored, writeStoredJson } from "../shell/storage";
import { setServerAgePolicy } from "./serverAgePolicy";

export const AGE_POLICY_KEY = "kelvara.age.policy.v1";
export const AGE_POLICY_CHANGED_EVENT = "kelvara-age-policy-changed";

export const AGE_BANDS = ["under16", "16to17", "adult"] as const;
export type AgeBand = (typeof AGE_BANDS)[number];

export interface AgePolicy {
  band: AgeBand | null;
  source: string;
  recordedAt: string;
  version: number;
}

export interface AgeDeclaration {
  band: AgeBand;
  source: "self_declared" | "apple_declared";
}

export type AgeRestrictionError = Error & { status: 403; code: "ADULT_FEATURE_REQUIRED" | "ACCOUNT_AGE_RESTRICTED" };

export const isAgeBand = (value: unknown): value is AgeBand => AGE_BANDS.includes(value as AgeBand);

/** The stored policy; one whose band is not a band or null, or that does not parse, is none. */
export function loadAgePolicy(): AgePolicy | null {
  const stored = readStoredJson(AGE_POLICY_KEY);
  if (typeof stored !== "object" || stored === null || Array.isArray(stored)) return null;
  const band = (stored as { band?: unknown }).band;
  return band === null || isAgeBand(band) ? (stored as AgePolicy) : null;
}

/** Stores the policy (null removes it) and always announces the change. */
export function saveAgePolicy(policy: AgePolicy | null): void {
  if (policy === null) removeStored(AGE_POLICY_KEY);
  else writeStoredJson(AGE_POLICY_KEY, policy);
  if (typeof window !== "undefined") window.dispatchEvent(new Event(AGE_POLICY_CHANGED_EVENT));
}

const policyOf = (band: AgeBand, source: string): AgePolicy => ({ band, source, recordedAt: new Date().toISOString(), version: 1 });

export function saveSelfDeclaredAgeBand(band: AgeBand): void {
  saveAgePolicy(policyOf(band, "self_declared"));
}

/** The service's policy when given; else the declared band; else an adult legacy account. */
export function applyAccountAgePolicy(serverPolicy?: unknown, declaration?: AgeDeclaration | null): void {
  if (serverPolicy !== undefined && serverPolicy !== null) saveAgePolicy(serverPolicy as AgePolicy);
  else if (declaration) saveSelfDeclaredAgeBand(declaration.band);
  else saveAgePolicy(policyOf("adult", "legacy_account"));
}

/** A signed-in installation without a policy counts as adult (run before the interface mounts). */
export function ensureAgePolicy(): void {
  if (loadAgePolicy() === null) saveAgePolicy(policyOf("adult", "legacy_account"));
}

export function isOnlineFeatureAllowed(): boolean {
  return loadAgePolicy()?.band !== "under16";
}

export function isAdultAccount(): boolean {
  return loadAgePolicy()?.band === "adult";
}

const RESTRICTION_TEXTS = {
  adult: {
    it: "Kelvara AI e la pubblicazione di contenuti sono disponibili dai 18 anni.",
    en: "Kelvara AI and content publishing are available from age 18.",
  },
  online: {
    it: "Le funzioni online richiedono almeno 16 anni. Puoi continuare offline.",
    en: "Online features require age 16 or above. You can continue offline.",
  },
};

export function createAgeRestrictionError(adult: boolean): AgeRestrictionError {
  const texts = adult ? RESTRICTION_TEXTS.adult : RESTRICTION_TEXTS.online;
  const error = new Error(texts[loadAppLanguage()]) as AgeRestrictionError;
  error.status = 403;
  error.code = adult ? "ADULT_FEATURE_REQUIRED" : "ACCOUNT_AGE_RESTRICTED";
  return error;
}

export function assertOnlineFeatureAllowed(): void {
  if (!isOnlineFeatureAllowed()) throw createAgeRestrictionError(false);
}

export function assertAdultFeatureAllowed(): void {
  if (!isAdultAccount()) throw createAgeRestrictionError(true);
}

/** The url, unless it is an absolute web address and online features are not allowed. */
export function ageSafeUrl(url: string | null | undefined): string | undefined {
  if (!url) return undefined;
  const absolute = /^(https?:)?\/\//i.test(url);
  return !absolute || isOnlineFeatureAllowed() ? url : undefined;
}

function declarationRequired(): Error {
  return Object.assign(new Error("AGE_DECLARATION_REQUIRED"), { status: 403, code: "AGE_DECLARATION_REQUIRED" });
}

/** Runs before every server request; throws the age errors before anything is sent. */
export function checkAgeGateForRequest(method: string, rawPath: string, body: unknown): void {
  const path = rawPath.startsWith("/") ? rawPath : `/${rawPath}`;
  const declaration = (typeof body === "object" && body !== null ? (body as { ageDeclaration?: unknown }).ageDeclaration : undefined) as
    | { band?: unknown; source?: unknown }
    | null
    | undefined;
  const isRegistration = path === "/auth/register" || path === "/auth/complete-registration";
  const isProvider = (path === "/auth/apple" || path === "/auth/google") && declaration !== undefined;
  if (isRegistration || isProvider) {
    if (
      typeof declaration !== "object" ||
      declaration === null ||
      !isAgeBand(declaration.band) ||
      (declaration.source !== "self_declared" && declaration.source !== "apple_declared")
    )
      throw declarationRequired();
    if (declaration.band === "under16") throw createAgeRestrictionError(false);
    return;
  }
  if (path === "/me" || path === "/me/age-policy" || path.startsWith("/me/verify-email/") || path.startsWith("/auth/")) return;
  if (method.toUpperCase() === "DELETE") return;
  assertOnlineFeatureAllowed();
  if (path.startsWith("/ai/") || path.startsWith("/recipes/publications")) assertAdultFeatureAllowed();
}

/** Stores a policy carried by an account answer (a null one removes the stored policy). */
export function applyAgePolicyFromResponse(rawPath: string, answer: unknown): void {
  const path = rawPath.startsWith("/") ? rawPath : `/${rawPath}`;
  if (path !== "/me" && path !== "/me/age-policy" && !path.startsWith("/auth/")) return;
  if (typeof answer !== "object" || answer === null || !("agePolicy" in answer)) return;
  const policy = answer.agePolicy;
  saveAgePolicy(policy === null ? null : (policy as AgePolicy));
}

/** Puts these rules into every server request. */
export function installAgePolicy(): void {
  setServerAgePolicy({
    checkRequest: checkAgeGateForRequest,
    restrictionError: createAgeRestrictionError,
    applyFromAnswer: applyAgePolicyFromResponse,
  });
}
