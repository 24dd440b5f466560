// The signed-in account's session as kept in local storage (the refresh token lives in the
// credential store).
import { readStoredJson, removeStored, writeStoredJson } from "../shell/storage";

export const AUTH_STATE_KEY = "kelvara.authState";

export interface AuthState {
  accessToken: string;
  userId: string;
  accountEmail: string;
  lastValidatedAt: string | null;
  offlineGraceStartedAt: string | null;
}

interface StoredAuth {
  state: AuthState;
  /** A refresh token older versions kept here; only read to move it. */
  legacyRefreshToken: string | null;
}

const text = (value: unknown) => (typeof value === "string" ? value : null);

export function readStoredAuth(): StoredAuth | null {
  const stored = readStoredJson(AUTH_STATE_KEY);
  if (typeof stored !== "object" || stored === null) return null;
  const record = stored as Record<string, unknown>;
  const accessToken = text(record.accessToken);
  const userId = text(record.userId);
  if (!accessToken || !userId) return null;
  return {
    state: {
      accessToken,
      userId,
      accountEmail: text(record.accountEmail) ?? "",
      lastValidatedAt: text(record.lastValidatedAt),
      offlineGraceStartedAt: text(record.offlineGraceStartedAt),
    },
    legacyRefreshToken: text(record.refreshToken),
  };
}

export function loadAuthState(): AuthState | null {
  return readStoredAuth()?.state ?? null;
}

/** Writes exactly the five fields, in their order. */
export function saveAuthState(state: AuthState): void {
  writeStoredJson(AUTH_STATE_KEY, {
    accessToken: state.accessToken,
    userId: state.userId,
    accountEmail: state.accountEmail,
    lastValidatedAt: state.lastValidatedAt,
    offlineGraceStartedAt: state.offlineGraceStartedAt,
  });
}

export function updateAuthState(patch: Partial<AuthState>): void {
  const current = loadAuthState();
  if (current) saveAuthState({ ...current, ...patch });
}

export function clearAuthState(): void {
  removeStored(AUTH_STATE_KEY);
}
