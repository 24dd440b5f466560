// The data key and what is made from it: its id, the row cipher, sealed key material and
// the password wrap. Everything uses the web view's own cryptography.
import { SyncKeyExchangeError } from "./errors";
import { KEY_ID_LABEL } from "./labels";
import { concatBytes, fromBase64, fromUtf8, randomBytes, toBase64, toHex, utf8 } from "./bytes";

export const DATA_KEY_BYTES = 32;
const IV_BYTES = 12;

export const generateDataKey = (): Uint8Array<ArrayBuffer> => randomBytes(DATA_KEY_BYTES);

export async function hkdf(secret: Uint8Array<ArrayBuffer>, salt: Uint8Array<ArrayBuffer>, info: Uint8Array<ArrayBuffer>, length: number): Promise<Uint8Array<ArrayBuffer>> {
  const base = await crypto.subtle.importKey("raw", secret, "HKDF", false, ["deriveBits"]);
  return new Uint8Array(await crypto.subtle.deriveBits({ name: "HKDF", hash: "SHA-256", salt, info }, base, length * 8));
}

/** 16 bytes of HKDF-SHA-256 over the key (empty salt, the key-id label), as 32 hex characters. */
export async function computeKeyId(dataKey: Uint8Array<ArrayBuffer>): Promise<string> {
  return toHex(await hkdf(dataKey, new Uint8Array(0), utf8(KEY_ID_LABEL), 16));
}

/** A non-extractable AES-GCM key for encryption and decryption. */
export function importAesKey(raw: Uint8Array<ArrayBuffer>): Promise<CryptoKey> {
  return crypto.subtle.importKey("raw", raw, { name: "AES-GCM" }, false, ["encrypt", "decrypt"]);
}

async function seal(key: CryptoKey, plain: Uint8Array<ArrayBuffer>, aad?: Uint8Array<ArrayBuffer>, iv = randomBytes(IV_BYTES)): Promise<string> {
  const params: AesGcmParams = aad ? { name: "AES-GCM", iv, additionalData: aad } : { name: "AES-GCM", iv };
  return toBase64(concatBytes(iv, new Uint8Array(await crypto.subtle.encrypt(params, key, plain))));
}

/** The plain bytes, or null when the text is not Base64 of an IV and a cipher text that opens. */
async function open(key: CryptoKey, sealed: string, aad?: Uint8Array<ArrayBuffer>): Promise<Uint8Array<ArrayBuffer> | null> {
  const bytes = fromBase64(sealed);
  if (!bytes || bytes.length < IV_BYTES + 16) return null;
  const iv = bytes.subarray(0, IV_BYTES);
  const params: AesGcmParams = aad ? { name: "AES-GCM", iv, additionalData: aad } : { name: "AES-GCM", iv };
  try {
    return new Uint8Array(await crypto.subtle.decrypt(params, key, bytes.subarray(IV_BYTES)));
  } catch {
    return null;
  }
}

/** The row's JSON text under the data key: Base64 of IV and cipher text, no additional data. */
export async function encryptRow(key: CryptoKey, row: unknown): Promise<string> {
  return seal(key, utf8(JSON.stringify(row)));
}

/** The largest draw of random bytes at once. */
const RANDOM_QUOTA = 65536;

/** Each row as `encryptRow` seals it; their IVs come from one draw of random bytes per 5,461 rows. */
export function encryptRows(key: CryptoKey, rows: readonly unknown[]): Promise<string[]> {
  const perDraw = Math.floor(RANDOM_QUOTA / IV_BYTES);
  const sealed: Promise<string>[] = [];
  for (let start = 0; start < rows.length; start += perDraw) {
    const chunk = rows.slice(start, start + perDraw);
    const ivs = randomBytes(chunk.length * IV_BYTES);
    chunk.forEach((row, index) => sealed.push(seal(key, utf8(JSON.stringify(row)), undefined, ivs.subarray(index * IV_BYTES, (index + 1) * IV_BYTES))));
  }
  return Promise.all(sealed);
}

/** The row object; fails when the text does not open or does not hold a JSON object. */
export async function decryptRow(key: CryptoKey, encrypted: string): Promise<Record<string, unknown>> {
  const plain = await open(key, encrypted);
  if (!plain) throw new SyncKeyExchangeError("DECRYPTION_FAILED");
  let value: unknown;
  try {
    value = JSON.parse(fromUtf8(plain));
  } catch {
    throw new SyncKeyExchangeError("DECRYPTION_FAILED");
  }
  if (typeof value !== "object" || value === null || Array.isArray(value)) throw new SyncKeyExchangeError("DECRYPTION_FAILED");
  return value as Record<string, unknown>;
}

/** Key material sealed under a 32-byte key with a text as additional data. */
export async function sealKeyMaterial(key: Uint8Array<ArrayBuffer>, material: Uint8Array<ArrayBuffer>, aad: string): Promise<string> {
  return seal(await importAesKey(key), material, utf8(aad));
}

export async function openKeyMaterial(key: Uint8Array<ArrayBuffer>, sealed: string, aad: string): Promise<Uint8Array<ArrayBuffer>> {
  const plain = await open(await importAesKey(key), sealed, utf8(aad));
  if (!plain) throw new SyncKeyExchangeError("DECRYPTION_FAILED");
  return plain;
}

/** The data key under the password-derived key, no additional data. */
export async function wrapWithPasswordKey(passwordKey: Uint8Array<ArrayBuffer>, dataKey: Uint8Array<ArrayBuffer>): Promise<string> {
  return seal(await importAesKey(passwordKey), dataKey);
}

/** The wrapped bytes, or null when the wrap does not open under this key. */
export async function unwrapWithPasswordKey(passwordKey: Uint8Array<ArrayBuffer>, wrap: string): Promise<Uint8Array<ArrayBuffer> | null> {
  return open(await importAesKey(passwordKey), wrap);
}
