// Obtains, registers, stores, migrates and replaces the account's data key on this device.
// A key is stored here before the service hears of it, and a stored key is kept until its
// replacement is stored, so a failure never leaves the account with a key no device holds.
import type { AccountProfile } from "../../profile";
import { raiseProtocolFloor } from "../../protocolFloor";
import { randomBytes } from "./bytes";
import { SyncKeyManagerError, type SyncKeyManagerCode } from "./errors";
import { makeDataKeyRecord, matchingKeyBytes, type DataKeyRecord, type DataKeyStore, type RecordReading } from "./dataKeyRecord";
import { computeKeyId, decryptRow, generateDataKey, importAesKey, unwrapWithPasswordKey, wrapWithPasswordKey } from "./keyMaterial";
import { evaluateKeyState, keylessState, type KeyState } from "./keyState";
import { deriveRecoveryKey, encodeRecoveryCode, groupRecoveryCode, parseRecoveryCode, RECOVERY_CODE_BYTES, unwrapRecovery, wrapForRecovery } from "./recoveryCode";
import type { SyncKeyServer } from "./keyServer";

export type Kdf = (password: string, accountId: string) => Promise<Uint8Array<ArrayBuffer>>;

export interface DataKey {
  dek: Uint8Array<ArrayBuffer>;
  keyId: string;
}

export type LegacyOutcome =
  | { kind: "notNeeded" }
  | { kind: "registered"; keyId: string }
  | { kind: "registeredReportingUnreadable"; keyId: string; unreadable: Record<string, number> }
  | { kind: "blocked"; unreadable: Record<string, number> };

export type PasswordKeyUpdate =
  | { mode: "unchanged" }
  | { mode: "rewrap"; expectedKeyId: string; wrappedKey: string }
  | { mode: "rewrap"; expectedKeyId: null; previousWrappedKey: string; wrappedKey: string };

const serviceCode = (error: unknown) => (error as { code?: unknown } | null)?.code;

/** The service's codes that the manager reports as its own. */
function mapServiceError(error: unknown): unknown {
  const code = serviceCode(error);
  if (code === "KEY_ID_MISMATCH") return new SyncKeyManagerError("KEY_ID_MISMATCH");
  if (code === "RECOVERY_NOT_SET") return new SyncKeyManagerError("NO_RECOVERY");
  return error;
}

const fail = (code: SyncKeyManagerCode, state?: KeyState): never => {
  throw new SyncKeyManagerError(code, state);
};

export class SyncKeyManager {
  constructor(
    readonly server: SyncKeyServer,
    private readonly store: DataKeyStore,
    readonly accountId: string,
    private readonly kdf: Kdf,
  ) {}

  async state(): Promise<KeyState> {
    const [reading, profile] = await Promise.all([this.store.readRecord(), this.server.fetchProfile()]);
    return evaluateKeyState(reading, this.accountId, profile);
  }

  private async save(record: DataKeyRecord): Promise<void> {
    raiseProtocolFloor();
    if (!(await this.store.writeRecord(record))) fail("STORAGE_FAILED");
  }

  private async register(keyId: string, expectedKeyId: string | null): Promise<void> {
    try {
      await this.server.registerKeyId(keyId, expectedKeyId);
    } catch (error) {
      throw mapServiceError(error);
    }
  }

  /** Stores the record, then tells the service; when the service refuses, the earlier record comes back. */
  private async storeThenTell(record: DataKeyRecord, tell: () => Promise<void>): Promise<void> {
    const previous = await this.store.readRecord();
    await this.save(record);
    try {
      await tell();
    } catch (error) {
      await this.restore(previous);
      throw error;
    }
  }

  private async restore(previous: RecordReading): Promise<void> {
    if (previous.kind === "found") await this.store.writeRecord(previous.record);
    else if (previous.kind === "notFound") await this.store.deleteRecord();
  }

  private async unwrapWithPassword(wrap: string, password: string): Promise<Uint8Array<ArrayBuffer>> {
    const dek = await unwrapWithPasswordKey(await this.kdf(password, this.accountId), wrap);
    if (!dek || dek.length !== 32) return fail("WRONG_PASSWORD");
    return dek;
  }

  private async storedKey(): Promise<DataKey | null> {
    const reading = await this.store.readRecord();
    if (reading.kind !== "found") return null;
    const dek = await matchingKeyBytes(reading.record, this.accountId);
    return dek ? { dek, keyId: reading.record.keyId } : null;
  }

  /** The key for a sync run: this device's key when it is the account's. */
  async currentKey(profile: AccountProfile): Promise<DataKey> {
    const reading = await this.store.readRecord();
    const state = await evaluateKeyState(reading, this.accountId, profile);
    if (state.kind === "keyed") {
      const key = await this.storedKey();
      if (!key) return fail("LOCAL_KEY_UNAVAILABLE");
      if (state.needsDeviceRegistration) await this.register(key.keyId, key.keyId);
      return key;
    }
    // A stored key of another id stays stored until a new key replaces it.
    if (state.kind === "mismatch") return fail("NOT_KEYED", keylessState(profile));
    return fail("NOT_KEYED", state);
  }

  async localKey(): Promise<DataKey> {
    return (await this.storedKey()) ?? fail("LOCAL_KEY_UNAVAILABLE");
  }

  /** The first device of an account makes the account's key. */
  async initializeAccountKey(): Promise<string> {
    const record = await makeDataKeyRecord(this.accountId, generateDataKey());
    await this.storeThenTell(record, () => this.register(record.keyId, null));
    return record.keyId;
  }

  /** A new key; the service's sync data are cleared for it. */
  async resetKey(): Promise<string> {
    const record = await makeDataKeyRecord(this.accountId, generateDataKey());
    await this.storeThenTell(record, () => this.server.resetSync(record.keyId).catch((error: unknown) => Promise.reject(mapServiceError(error))));
    await this.store.deleteLegacySecrets();
    return record.keyId;
  }

  private async adopt(dek: Uint8Array<ArrayBuffer>, accountKeyId: string | null): Promise<string> {
    const keyId = await computeKeyId(dek);
    if (!accountKeyId || keyId !== accountKeyId) fail("KEY_ID_MISMATCH");
    await this.save(await makeDataKeyRecord(this.accountId, dek));
    await this.register(keyId, keyId);
    return keyId;
  }

  async unlockWithPassword(password: string): Promise<string> {
    const profile = await this.server.fetchProfile();
    if (profile.syncProtocolVersion < 2) fail("SERVER_LEGACY");
    const wrap = await this.server.fetchWrappedKey();
    if (!wrap) return fail("NO_PASSWORD_WRAP");
    const dek = await this.unwrapWithPassword(wrap, password);
    if (!profile.syncKeyId) {
      const keyId = await computeKeyId(dek);
      const outcome = await this.registerLegacy({ dek, keyId }, "passwordWrap");
      if (outcome.kind === "blocked") fail("NOT_KEYED", { kind: "legacyMigration", keyId });
      return keyId;
    }
    return this.adopt(dek, profile.syncKeyId);
  }

  async unlockWithRecoveryCode(code: string): Promise<string> {
    const profile = await this.server.fetchProfile();
    const accountKeyId = profile.syncKeyId;
    if (!accountKeyId) return fail("NO_RECOVERY");
    let codeBytes: Uint8Array<ArrayBuffer>;
    try {
      codeBytes = parseRecoveryCode(code);
    } catch {
      return fail("WRONG_RECOVERY_CODE");
    }
    let wrap: string | null;
    try {
      wrap = await this.server.fetchRecoveryWrap();
    } catch (error) {
      throw mapServiceError(error);
    }
    if (!wrap) return fail("NO_RECOVERY");
    let dek: Uint8Array<ArrayBuffer>;
    try {
      dek = await unwrapRecovery(await deriveRecoveryKey(codeBytes, this.accountId), wrap, accountKeyId);
    } catch {
      return fail("WRONG_RECOVERY_CODE");
    }
    return this.adopt(dek, accountKeyId);
  }

  /** A key another device handed over (device approval). */
  async storeTransferredKey(transfer: { dek: Uint8Array<ArrayBuffer>; approvalId: string }): Promise<string> {
    const profile = await this.server.fetchProfile();
    const keyId = await computeKeyId(transfer.dek);
    if (!profile.syncKeyId || keyId !== profile.syncKeyId) fail("KEY_ID_MISMATCH");
    await this.save(await makeDataKeyRecord(this.accountId, transfer.dek));
    await this.server.markDelivered(transfer.approvalId).catch(() => undefined);
    await this.register(keyId, keyId);
    return keyId;
  }

  /** Registers a key for data written before the account had a key id, when every row reads with it. */
  private async registerLegacy(candidate: DataKey, source: "passwordWrap" | "localKey"): Promise<LegacyOutcome> {
    const rows = await this.server.fetchLegacyRows();
    const key = await importAesKey(candidate.dek);
    const unreadable: Record<string, number> = {};
    for (const row of rows) {
      try {
        await decryptRow(key, row.encryptedData);
      } catch {
        unreadable[row.tableName] = (unreadable[row.tableName] ?? 0) + 1;
      }
    }
    const failures = Object.keys(unreadable).length > 0;
    if (failures && source !== "passwordWrap") return { kind: "blocked", unreadable };
    const record = await makeDataKeyRecord(this.accountId, candidate.dek);
    await this.storeThenTell(record, () => this.register(candidate.keyId, null));
    await this.store.deleteLegacySecrets();
    return failures ? { kind: "registeredReportingUnreadable", keyId: candidate.keyId, unreadable } : { kind: "registered", keyId: candidate.keyId };
  }

  async migrateLegacyIfNeeded(): Promise<LegacyOutcome> {
    const profile = await this.server.fetchProfile();
    if (profile.syncProtocolVersion < 2 || !profile.syncDeviceTrusted) return { kind: "notNeeded" };
    const reading = await this.store.readRecord();
    if (reading.kind === "locked") return { kind: "notNeeded" };
    const stored = await this.storedKey();
    if (stored) {
      if (stored.keyId === profile.syncKeyId) {
        await this.store.deleteLegacySecrets();
        return { kind: "notNeeded" };
      }
      if (profile.syncKeyId) return { kind: "notNeeded" };
      return this.registerLegacy(stored, "localKey");
    }
    const password = await this.store.legacyPassword();
    if (!password || !profile.hasPasswordWrap) return { kind: "notNeeded" };
    const wrap = await this.server.fetchWrappedKey();
    if (!wrap) return { kind: "notNeeded" };
    const dek = await this.unwrapWithPassword(wrap, password);
    const keyId = await computeKeyId(dek);
    if (profile.syncKeyId && profile.syncKeyId !== keyId) {
      await this.store.deleteLegacySecrets();
      return { kind: "notNeeded" };
    }
    if (profile.syncKeyId) {
      await this.save(await makeDataKeyRecord(this.accountId, dek));
      await this.register(keyId, keyId);
      await this.store.deleteLegacySecrets();
      return { kind: "registered", keyId };
    }
    return this.registerLegacy({ dek, keyId }, "passwordWrap");
  }

  /** A new recovery code for the local key; shown once and kept nowhere. */
  async createRecoveryCode(): Promise<string> {
    const { dek, keyId } = await this.localKey();
    const codeBytes = randomBytes(RECOVERY_CODE_BYTES);
    const wrap = await wrapForRecovery(await deriveRecoveryKey(codeBytes, this.accountId), dek, keyId);
    try {
      await this.server.putRecoveryWrap(wrap, keyId);
    } catch (error) {
      throw mapServiceError(error);
    }
    return groupRecoveryCode(encodeRecoveryCode(codeBytes));
  }

  async enablePasswordUnlock(password: string): Promise<void> {
    const { dek, keyId } = await this.localKey();
    const wrap = await wrapWithPasswordKey(await this.kdf(password, this.accountId), dek);
    try {
      await this.server.putPasswordWrap(wrap, keyId);
    } catch (error) {
      throw mapServiceError(error);
    }
  }

  /** The re-wrap a password change sends, computed before the change is sent. */
  async passwordChangeKeyUpdate(oldPassword: string, newPassword: string): Promise<PasswordKeyUpdate> {
    const profile = await this.server.fetchProfile();
    if (!profile.hasPasswordWrap) return { mode: "unchanged" };
    const wrap = await this.server.fetchWrappedKey();
    if (!wrap) return { mode: "unchanged" };
    const dek = await this.unwrapWithPassword(wrap, oldPassword);
    const keyId = await computeKeyId(dek);
    if (profile.syncKeyId && profile.syncKeyId !== keyId) fail("KEY_ID_MISMATCH");
    const wrappedKey = await wrapWithPasswordKey(await this.kdf(newPassword, this.accountId), dek);
    return profile.syncKeyId
      ? { mode: "rewrap", expectedKeyId: profile.syncKeyId, wrappedKey }
      : { mode: "rewrap", expectedKeyId: null, previousWrappedKey: wrap, wrappedKey };
  }

  async forgetKey(): Promise<void> {
    await this.store.deleteRecord();
    await this.store.deleteLegacySecrets();
  }
}
