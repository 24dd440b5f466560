// The account session: storing and clearing it, keeping the access token fresh (one refresh
// at a time), and the offline grace that keeps it usable for 48 hours without the service.
import { readStoredText, writeStoredText } from "../shell/storage";
import { saveAgePolicy } from "./agePolicy";
import { accountEvent, accountFailure } from "./accountEvents";
import { clearAuthState, loadAuthState, readStoredAuth, saveAuthState, updateAuthState } from "./authState";
import { accountDeviceId } from "./device";
import { isJwtExpired, jwtExpiry } from "./jwt";
import { KEYCHAIN_KEYS, deleteSyncSecrets, keychainDelete, keychainGet, keychainSet } from "./keychain";
import { serverRequest } from "./serverRequest";

export const ACCOUNT_ID_KEY = "kelvara.sync.accountId";
export const REFRESH_THRESHOLD_SECONDS = 120;
export const OFFLINE_GRACE_MS = 172_800_000;

/** Statuses that mean the refresh token will never work again. */
export function isPermanentAuthError(error: unknown): boolean {
  const status = (error as { status?: unknown } | null)?.status;
  return status === 400 || status === 401 || status === 403 || status === 410;
}

export async function storeAccountSession(accessToken: string, refreshToken: string, userId: string, email: string): Promise<void> {
  const previous = loadAuthState()?.userId ?? readStoredText(ACCOUNT_ID_KEY);
  if (previous && previous !== userId) await deleteSyncSecrets();
  await keychainSet(KEYCHAIN_KEYS.accountRefreshToken, refreshToken);
  saveAuthState({ accessToken, userId, accountEmail: email, lastValidatedAt: new Date().toISOString(), offlineGraceStartedAt: null });
  writeStoredText(ACCOUNT_ID_KEY, userId);
}

export async function clearAccountSession(): Promise<void> {
  saveAgePolicy(null);
  clearAuthState();
  await keychainDelete(KEYCHAIN_KEYS.accountRefreshToken);
}

/** The account's refresh token; one left in an older session record moves to the credential store. */
export async function loadAccountRefreshToken(): Promise<string | null> {
  const stored = await keychainGet(KEYCHAIN_KEYS.accountRefreshToken);
  if (stored) return stored;
  const legacy = readStoredAuth();
  if (!legacy?.legacyRefreshToken) return null;
  await keychainSet(KEYCHAIN_KEYS.accountRefreshToken, legacy.legacyRefreshToken);
  saveAuthState(legacy.state);
  accountEvent("info", "Refresh token account migrato");
  return legacy.legacyRefreshToken;
}

/** The stored start of the offline grace, or now (stored) when none has started. */
export function ensureOfflineGraceStart(): number {
  const stored = loadAuthState()?.offlineGraceStartedAt;
  if (stored) {
    const parsed = Date.parse(stored);
    return Number.isNaN(parsed) ? Number.NaN : parsed;
  }
  const now = Date.now();
  updateAuthState({ offlineGraceStartedAt: new Date(now).toISOString() });
  return now;
}

export function isWithinOfflineGrace(): boolean {
  const started = ensureOfflineGraceStart();
  return !Number.isNaN(started) && Date.now() - started < OFFLINE_GRACE_MS;
}

export function offlineGraceHoursLeft(): number {
  const started = ensureOfflineGraceStart();
  if (Number.isNaN(started)) return 0;
  return Math.max(0, Math.ceil((started + OFFLINE_GRACE_MS - Date.now()) / 3_600_000));
}

/** Removes a session whose token expired and whose grace ran out; true when it did. */
export async function cleanupExpiredAuthTokens(): Promise<boolean> {
  const state = loadAuthState();
  if (!state || !isJwtExpired(state.accessToken) || !state.offlineGraceStartedAt) return false;
  const started = Date.parse(state.offlineGraceStartedAt);
  if (Number.isNaN(started) || Date.now() - started <= OFFLINE_GRACE_MS) return false;
  clearAuthState();
  await keychainDelete(KEYCHAIN_KEYS.accountRefreshToken);
  accountEvent("info", "Token account scaduti rimossi");
  return true;
}

let refreshing: Promise<void> | null = null;

async function refreshOnce(): Promise<void> {
  const state = loadAuthState();
  const refreshToken = await loadAccountRefreshToken();
  if (!state || !refreshToken) {
    accountEvent("warning", "Refresh token saltato");
    throw new Error("No stored auth tokens");
  }
  if (isJwtExpired(refreshToken)) {
    await clearAccountSession();
    accountEvent("info", "Refresh token account scaduto");
    throw Object.assign(new Error("Refresh token expired"), { status: 401 });
  }
  try {
    const answer = await serverRequest<{ accessToken?: unknown; refreshToken?: unknown }>("POST", "/auth/refresh", {
      body: { refreshToken },
    });
    if (typeof answer?.accessToken !== "string" || typeof answer.refreshToken !== "string")
      throw new Error("Risposta di aggiornamento token non valida.");
    await storeAccountSession(answer.accessToken, answer.refreshToken, state.userId, state.accountEmail);
    accountEvent("info", "Token account aggiornato");
  } catch (error) {
    accountFailure("Refresh token account fallito", error);
    throw error;
  }
}

/** Refreshes the session's tokens; callers that arrive while one runs share its outcome. */
export function refreshAccessToken(): Promise<void> {
  if (!refreshing) refreshing = refreshOnce().finally(() => (refreshing = null));
  return refreshing;
}

/**
 * An access token to send, refreshed when under two minutes remain (or under `minValiditySeconds`,
 * for a caller that keeps the token for a while); null without a usable session.
 */
export async function getValidAccessToken(minValiditySeconds = REFRESH_THRESHOLD_SECONDS): Promise<string | null> {
  const state = loadAuthState();
  if (!state) {
    accountEvent("warning", "Token account assenti");
    return null;
  }
  if (await cleanupExpiredAuthTokens()) return null;
  const expiry = jwtExpiry(state.accessToken);
  if (expiry === null || expiry - Date.now() / 1000 >= Math.max(minValiditySeconds, REFRESH_THRESHOLD_SECONDS)) return state.accessToken;
  accountEvent("warning", isJwtExpired(state.accessToken) ? "Token account scaduto" : "Token account in scadenza");
  try {
    await refreshAccessToken();
    return loadAuthState()?.accessToken ?? null;
  } catch (error) {
    if (isPermanentAuthError(error)) {
      accountFailure("Refresh token non recuperabile", error);
      await clearAccountSession();
      return null;
    }
    if (isWithinOfflineGrace()) {
      accountEvent("warning", "Sessione account in grace offline", `${offlineGraceHoursLeft()} ore rimanenti`);
      return loadAuthState()?.accessToken ?? null;
    }
    accountEvent("error", "Grace offline account scaduta");
    await clearAccountSession();
    return null;
  }
}

/** The token for a request made now: a copy `kept` from earlier may have expired meanwhile. */
export async function tokenForRequest(kept: string): Promise<string> {
  return (await getValidAccessToken().catch(() => null)) ?? kept;
}

export async function isLoggedIn(): Promise<boolean> {
  if (await cleanupExpiredAuthTokens()) return false;
  const state = loadAuthState();
  if (!state) return false;
  return isJwtExpired(state.accessToken) ? isWithinOfflineGrace() : true;
}

export function getStoredEmail(): string | null {
  return loadAuthState()?.accountEmail || null;
}

/** This device's id as the account knows it. */
export function getCurrentAccountDeviceId(): Promise<string> {
  return accountDeviceId();
}
