// The front end's wrappers of the credential-store commands.
import { invokeCommand } from "../host";

export const KEYCHAIN_KEYS = {
  refreshToken: "refresh-token",
  accountRefreshToken: "account-refresh-token",
  syncPassword: "sync-password",
  syncDekRecord: "sync-dek-record-v1",
} as const;

export type KeychainReading = { kind: "found"; value: string } | { kind: "notFound" } | { kind: "locked" };

/** Stores a value; a failure reaches the caller. */
export async function keychainSet(key: string, value: string): Promise<void> {
  await invokeCommand("keychain_set", { key, value });
}

/** The stored value, or null when it is empty or cannot be read. */
export async function keychainGet(key: string): Promise<string | null> {
  try {
    const value = await invokeCommand<string>("keychain_get", { key });
    return typeof value === "string" && value !== "" ? value : null;
  } catch {
    return null;
  }
}

/** Tells a missing entry from a store that exists but cannot be read. */
export async function keychainRead(key: string): Promise<KeychainReading> {
  try {
    const value = await invokeCommand<string>("keychain_get", { key });
    return typeof value === "string" && value !== "" ? { kind: "found", value } : { kind: "notFound" };
  } catch (error) {
    const text = String(error instanceof Error ? error.message : error).toLowerCase();
    return /no matching entry|not found|noentry/.test(text) ? { kind: "notFound" } : { kind: "locked" };
  }
}

/** Deletes an entry; failures are ignored. */
export async function keychainDelete(key: string): Promise<void> {
  try {
    await invokeCommand("keychain_delete", { key });
  } catch {
    // nothing more to do: the entry is gone or the store cannot be reached
  }
}

/** Forgets the sync secrets of the account that was signed in (its data-key record and password). */
export async function deleteSyncSecrets(): Promise<void> {
  await Promise.all([keychainDelete(KEYCHAIN_KEYS.syncDekRecord), keychainDelete(KEYCHAIN_KEYS.syncPassword)]);
}
