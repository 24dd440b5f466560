// The data key of a sync run, and the older protocol 1 whose key comes from the password.
import { KEYCHAIN_KEYS, keychainGet } from "../../keychain";
import type { AccountProfile } from "../../profile";
import { markDeviceUntrusted } from "../deviceTrust";
import { NOT_CONFIGURED_MESSAGE } from "../syncMessages";
import { readStoredText, SYNC_KEYS } from "../syncStorage";
import { setKeyState, setSyncState, syncEvent } from "../syncState";
import { raiseProtocolFloorForStoredKey, SYNC_KEY_STORE } from "./dataKeyRecord";
import { deriveSyncKey } from "./deriveSyncKey";
import { isKeyManagerError, WrongSyncPasswordError } from "./errors";
import { importAesKey, unwrapWithPasswordKey, wrapWithPasswordKey } from "./keyMaterial";
import { SyncKeyManager } from "./keyManager";
import { createSyncKeyServer, type SyncKeyServer } from "./keyServer";
import { cachedProtocol1Key, cacheProtocol1Key, forgetProtocol1Key } from "./protocol1Cache";

export interface ResolvedSyncKey {
  key: CryptoKey;
  /** Null for protocol 1, whose rows carry no key id. */
  keyId: string | null;
}

async function protocol1Key(server: SyncKeyServer): Promise<CryptoKey> {
  const cached = cachedProtocol1Key();
  if (cached) return cached;
  const password = await keychainGet(KEYCHAIN_KEYS.syncPassword);
  const accountId = readStoredText(SYNC_KEYS.accountId);
  if (!password || !accountId) throw new Error(NOT_CONFIGURED_MESSAGE);
  const passwordKey = await deriveSyncKey(password, accountId);
  const wrap = await server.fetchWrappedKey();
  let dataKey = passwordKey;
  if (wrap) {
    const opened = await unwrapWithPasswordKey(passwordKey, wrap);
    if (!opened) throw new WrongSyncPasswordError();
    dataKey = opened;
  } else {
    await server.putPasswordWrap(await wrapWithPasswordKey(passwordKey, passwordKey));
  }
  const key = await importAesKey(dataKey);
  cacheProtocol1Key(key);
  return key;
}

async function migrate(manager: SyncKeyManager, profile: AccountProfile): Promise<AccountProfile> {
  try {
    const outcome = await manager.migrateLegacyIfNeeded();
    if (outcome.kind === "blocked") {
      setSyncState({ legacyMigrationBlocked: outcome.unreadable });
      return profile;
    }
    if (outcome.kind === "notNeeded") return profile;
    setSyncState(
      outcome.kind === "registeredReportingUnreadable"
        ? { legacyMigrationBlocked: null, unreadableLegacyRows: outcome.unreadable }
        : { legacyMigrationBlocked: null },
    );
    return await manager.server.fetchProfile();
  } catch (error) {
    syncEvent("warning", "Migrazione chiave sync non completata", error instanceof Error ? error.message : String(error));
    return profile;
  }
}

/** The run's key, or null when this device cannot sync yet (the key state then says why). */
export async function resolveSyncKey(token: string): Promise<ResolvedSyncKey | null> {
  const server = createSyncKeyServer(() => Promise.resolve(token));
  await raiseProtocolFloorForStoredKey();
  // Protocol 1 only for a device that never saw protocol 2 (the profile is floored).
  let profile = await server.fetchProfile();
  if (profile.syncProtocolVersion < 2) return { key: await protocol1Key(server), keyId: null };
  if (!profile.syncDeviceTrusted) {
    markDeviceUntrusted();
    setKeyState({ kind: "untrusted" });
    return null;
  }
  const accountId = profile.id || readStoredText(SYNC_KEYS.accountId);
  if (!accountId) throw new Error(NOT_CONFIGURED_MESSAGE);
  const manager = new SyncKeyManager(server, SYNC_KEY_STORE, accountId, deriveSyncKey);
  profile = await migrate(manager, profile);
  try {
    const { dek, keyId } = await manager.currentKey(profile);
    forgetProtocol1Key();
    setKeyState({ kind: "keyed", keyId, needsDeviceRegistration: false });
    return { key: await importAesKey(dek), keyId };
  } catch (error) {
    if (isKeyManagerError(error, "NOT_KEYED")) {
      setKeyState(error.state ?? null);
      return null;
    }
    throw error;
  }
}
