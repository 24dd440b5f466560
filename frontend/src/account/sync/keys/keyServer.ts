// The key manager's requests to the service. Every call first takes the access token.
import { createServerError, syncServerRequest } from "../../serverRequest";
import { fetchAccountProfile, type AccountProfile } from "../../profile";
import { SESSION_EXPIRED_MESSAGE } from "../syncMessages";

export type TokenGetter = () => Promise<string | null>;

export interface LegacyRow {
  tableName: string;
  encryptedData: string;
}

export interface SyncKeyServer {
  fetchProfile(): Promise<AccountProfile>;
  fetchWrappedKey(): Promise<string | null>;
  putPasswordWrap(wrappedKey: string, expectedKeyId?: string | null): Promise<void>;
  registerKeyId(keyId: string, expectedKeyId: string | null): Promise<void>;
  fetchRecoveryWrap(): Promise<string | null>;
  putRecoveryWrap(recoveryWrap: string, expectedKeyId: string): Promise<void>;
  resetSync(newKeyId: string): Promise<void>;
  fetchLegacyRows(): Promise<LegacyRow[]>;
  /** Tells the service that a transferred key arrived (approval). */
  markDelivered(approvalId: string): Promise<void>;
  /** The token the requests use. */
  token(): Promise<string>;
}

const text = (value: unknown) => (typeof value === "string" && value !== "" ? value : null);

/** The id goes into the path encoded, so no id can name another path. */
export const approvalPath = (approvalId: string, suffix = "") => `/sync/approvals/${encodeURIComponent(approvalId)}${suffix}`;

export function createSyncKeyServer(getToken: TokenGetter): SyncKeyServer {
  const token = async () => {
    const accessToken = await getToken();
    if (!accessToken) throw createServerError(SESSION_EXPIRED_MESSAGE, 401, "UNAUTHORIZED");
    return accessToken;
  };
  const call = async <T = Record<string, unknown>>(method: string, path: string, body?: unknown): Promise<T> =>
    syncServerRequest<T>(method, path, { accessToken: await token(), body });

  return {
    token,
    fetchProfile: async () => fetchAccountProfile(await token()),
    fetchWrappedKey: async () => text((await call<{ wrappedKey?: unknown }>("GET", "/me/sync-key"))?.wrappedKey),
    putPasswordWrap: async (wrappedKey, expectedKeyId) => {
      await call("PUT", "/me/sync-key", expectedKeyId === undefined ? { wrappedKey } : { wrappedKey, expectedKeyId });
    },
    registerKeyId: async (keyId, expectedKeyId) => {
      await call("PUT", "/me/sync-key-id", { keyId, expectedKeyId });
    },
    fetchRecoveryWrap: async () => text((await call<{ recoveryWrap?: unknown }>("GET", "/me/sync-recovery"))?.recoveryWrap),
    putRecoveryWrap: async (recoveryWrap, expectedKeyId) => {
      await call("PUT", "/me/sync-recovery", { recoveryWrap, expectedKeyId });
    },
    resetSync: async (newKeyId) => {
      await call("POST", "/sync/reset", { newKeyId, confirm: "RESET" });
    },
    fetchLegacyRows: async () => {
      const answer = await call<{ rows?: unknown }>("GET", "/sync/pull");
      const rows = Array.isArray(answer?.rows) ? (answer.rows as Record<string, unknown>[]) : [];
      return rows
        .filter((row) => typeof row?.tableName === "string" && typeof row.encryptedData === "string")
        .map((row) => ({ tableName: row.tableName as string, encryptedData: row.encryptedData as string }));
    },
    markDelivered: async (approvalId) => {
      await call("POST", approvalPath(approvalId, "/delivered"));
    },
  };
}
