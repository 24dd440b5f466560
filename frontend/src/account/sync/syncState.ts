// The in-memory sync state the views follow, and the sync engine's own short-lived copy of
// the access token.
import { recordDiagnosticEvent, type DiagnosticLevel } from "../../shell/diagnostics";
import { jwtExpiry } from "../jwt";
import { KEYCHAIN_KEYS, keychainGet, keychainSet } from "../keychain";
import { syncServerRequest } from "../serverRequest";
import { getValidAccessToken } from "../session";
import { onSyncUpdateRequested, SYNC_MODULES, type SyncModuleSwitches } from "../../shell/syncRequests";
import { keyStateMessage, type KeyState } from "./keys/keyState";

export type SyncStatus = "disabled" | "syncing" | "ok" | "error";

export interface SyncState {
  status: SyncStatus;
  lastSyncAt: string | null;
  lastError: string | null;
  updateRequested: boolean;
  modulesEnabled: SyncModuleSwitches;
  accessToken: string | null;
  accessTokenExpiresAt: number | null;
  keyState: KeyState | null;
  unreadableLegacyRows: Record<string, number> | null;
  legacyMigrationBlocked: Record<string, number> | null;
}

export const SYNC_TOKEN_TTL_MS = 840_000;

const allOff = () => Object.fromEntries(SYNC_MODULES.map((id) => [id, false])) as SyncModuleSwitches;

let state: SyncState = {
  status: "disabled",
  lastSyncAt: null,
  lastError: null,
  updateRequested: false,
  modulesEnabled: allOff(),
  accessToken: null,
  accessTokenExpiresAt: null,
  keyState: null,
  unreadableLegacyRows: null,
  legacyMigrationBlocked: null,
};
const listeners = new Set<(state: SyncState) => void>();

export const getSyncState = (): SyncState => state;

export function syncEvent(level: DiagnosticLevel, title: string, detail?: string, extra: { status?: number; code?: string } = {}): void {
  recordDiagnosticEvent({ area: "sync", level, title, detail, ...extra });
}

export function setSyncState(patch: Partial<SyncState>): void {
  state = { ...state, ...patch };
  if (patch.lastError && state.status === "error") syncEvent("error", "Errore sync", patch.lastError);
  for (const listener of [...listeners]) listener(state);
}

export function onSyncStateChange(listener: (state: SyncState) => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/** Puts the key state in; a state that tells the person to act also sets the error. */
export function setKeyState(keyState: KeyState | null): void {
  const message = keyState ? keyStateMessage(keyState) : null;
  setSyncState(message ? { keyState, status: "error", lastError: message } : { keyState });
}

onSyncUpdateRequested(() => setSyncState({ updateRequested: true }));

let expiryTimer: ReturnType<typeof setTimeout> | null = null;

/** How long a token may be cached: `lifetimeMs`, never past the token's own expiry. */
function cacheLifetime(token: string, lifetimeMs: number): number {
  const expiry = jwtExpiry(token);
  return expiry === null ? lifetimeMs : Math.min(lifetimeMs, expiry * 1000 - Date.now());
}

/** Caches the token for `lifetimeMs` (at most until it expires); a newer token keeps its own lifetime. */
export function setAccessToken(token: string | null, requestedLifetimeMs = SYNC_TOKEN_TTL_MS): void {
  if (expiryTimer !== null) clearTimeout(expiryTimer);
  expiryTimer = null;
  const lifetimeMs = token ? cacheLifetime(token, requestedLifetimeMs) : 0;
  if (!token || lifetimeMs <= 0) {
    setSyncState({ accessToken: null, accessTokenExpiresAt: null });
    return;
  }
  setSyncState({ accessToken: token, accessTokenExpiresAt: Date.now() + lifetimeMs });
  syncEvent("info", "Token sync aggiornato", `Scadenza tra ${Math.max(1, Math.floor(lifetimeMs / 60_000))} minuti.`);
  expiryTimer = setTimeout(() => {
    if (state.accessToken !== token) return;
    syncEvent("warning", "Token sync scaduto", "Il token in memoria e stato azzerato alla scadenza prevista.");
    setSyncState({ accessToken: null, accessTokenExpiresAt: null });
  }, lifetimeMs);
}

export function getAccessToken(): string | null {
  if (!state.accessToken) return null;
  if (state.accessTokenExpiresAt !== null && state.accessTokenExpiresAt <= Date.now()) {
    syncEvent("warning", "Token sync non valido", "Il token in memoria era scaduto quando e stato richiesto.");
    setSyncState({ accessToken: null, accessTokenExpiresAt: null });
    return null;
  }
  return state.accessToken;
}

export function primeSyncWithAccountToken(token: string): void {
  setAccessToken(token, SYNC_TOKEN_TTL_MS);
}

let refreshing: Promise<string | null> | null = null;

/** A session of the sync's own refresh token (older installations); concurrent callers share one request. */
export function refreshSyncSession(): Promise<string | null> {
  refreshing ??= (async () => {
    try {
      const refreshToken = await keychainGet(KEYCHAIN_KEYS.refreshToken);
      if (!refreshToken) return null;
      const answer = await syncServerRequest<{ accessToken?: unknown; refreshToken?: unknown }>("POST", "/auth/refresh", { body: { refreshToken } });
      if (typeof answer?.accessToken !== "string") return null;
      if (typeof answer.refreshToken === "string") await keychainSet(KEYCHAIN_KEYS.refreshToken, answer.refreshToken);
      setAccessToken(answer.accessToken, SYNC_TOKEN_TTL_MS);
      return answer.accessToken;
    } catch {
      return null;
    }
  })().finally(() => {
    refreshing = null;
  });
  return refreshing;
}

/** A valid token for a request a view makes now: the account's (refreshed when near expiry), else the sync engine's. */
export async function currentAccessToken(): Promise<string | null> {
  return (await getValidAccessToken().catch(() => null)) ?? (await ensureAccessToken());
}

export async function ensureAccessToken(): Promise<string | null> {
  const cached = getAccessToken();
  if (cached) return cached;
  const refreshed = await refreshSyncSession();
  if (refreshed) return refreshed;
  try {
    const token = await getValidAccessToken();
    if (token) setAccessToken(token, SYNC_TOKEN_TTL_MS);
    return token;
  } catch {
    return null;
  }
}
