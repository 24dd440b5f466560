// The data-key record kept in the credential store under "sync-dek-record-v1".
import { KEYCHAIN_KEYS, keychainDelete, keychainRead, keychainSet } from "../../keychain";
import { raiseProtocolFloor } from "../../protocolFloor";
import { fromBase64, toBase64 } from "./bytes";
import { DATA_KEY_BYTES, computeKeyId } from "./keyMaterial";

export interface DataKeyRecord {
  storageVersion: number;
  accountId: string;
  keyId: string;
  dek: string;
}

export type RecordReading = { kind: "found"; record: DataKeyRecord } | { kind: "notFound" } | { kind: "locked" } | { kind: "failure"; message: string };

/** An acceptable stored record: JSON with a numeric version and text account id, key id and key; other keys dropped. */
export function parseDataKeyRecord(text: string): DataKeyRecord | null {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  const raw = (typeof value === "object" && value !== null ? value : {}) as Record<string, unknown>;
  const { storageVersion, accountId, keyId, dek } = raw;
  if (typeof storageVersion !== "number" || typeof accountId !== "string" || typeof keyId !== "string" || typeof dek !== "string") return null;
  return { storageVersion, accountId, keyId, dek };
}

/** The record's 32-byte key when it serves this account (version 1, same account, the key id its own). */
export async function matchingKeyBytes(record: DataKeyRecord | null, accountId: string): Promise<Uint8Array<ArrayBuffer> | null> {
  if (!record || record.storageVersion !== 1 || record.accountId !== accountId) return null;
  const bytes = fromBase64(record.dek);
  if (!bytes || bytes.length !== DATA_KEY_BYTES) return null;
  return (await computeKeyId(bytes)) === record.keyId ? bytes : null;
}

export async function makeDataKeyRecord(accountId: string, dataKey: Uint8Array<ArrayBuffer>): Promise<DataKeyRecord> {
  // Written with the keys in this order.
  return { accountId, dek: toBase64(dataKey), keyId: await computeKeyId(dataKey), storageVersion: 1 };
}

export interface DataKeyStore {
  readRecord(): Promise<RecordReading>;
  /** True only when the record reads back unchanged. */
  writeRecord(record: DataKeyRecord): Promise<boolean>;
  deleteRecord(): Promise<void>;
  /** The stored protocol-1 password ("sync-password"), if any. */
  legacyPassword(): Promise<string | null>;
  deleteLegacySecrets(): Promise<void>;
}

async function readRecord(): Promise<RecordReading> {
  const reading = await keychainRead(KEYCHAIN_KEYS.syncDekRecord);
  if (reading.kind !== "found") return reading;
  const record = parseDataKeyRecord(reading.value);
  return record ? { kind: "found", record } : { kind: "failure", message: "undecodable record" };
}

async function writeRecord(record: DataKeyRecord): Promise<boolean> {
  const text = JSON.stringify({ accountId: record.accountId, dek: record.dek, keyId: record.keyId, storageVersion: record.storageVersion });
  try {
    await keychainSet(KEYCHAIN_KEYS.syncDekRecord, text);
  } catch {
    return false;
  }
  const back = await readRecord();
  return (
    back.kind === "found" &&
    back.record.accountId === record.accountId &&
    back.record.keyId === record.keyId &&
    back.record.dek === record.dek &&
    back.record.storageVersion === record.storageVersion
  );
}

async function legacyPassword(): Promise<string | null> {
  const reading = await keychainRead(KEYCHAIN_KEYS.syncPassword);
  return reading.kind === "found" ? reading.value : null;
}

export const SYNC_KEY_STORE: DataKeyStore = {
  readRecord,
  writeRecord,
  deleteRecord: () => keychainDelete(KEYCHAIN_KEYS.syncDekRecord),
  legacyPassword,
  deleteLegacySecrets: () => keychainDelete(KEYCHAIN_KEYS.syncPassword),
};

/** A data key stored on this device means per-device keys: protocol 1 is never used again here. */
export async function raiseProtocolFloorForStoredKey(store: DataKeyStore = SYNC_KEY_STORE): Promise<RecordReading> {
  const reading = await store.readRecord();
  if (reading.kind === "found") raiseProtocolFloor();
  return reading;
}
