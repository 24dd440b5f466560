// The cryptography of device approval: commit-then-reveal of the new device's ECDH P-256 key,
// the three-digit number both screens show, and the data key sealed for the new device.
import { concatBytes, constantTimeEqual, fromHex, randomBytes, toHex, utf8 } from "../keys/bytes";
import { SyncKeyExchangeError } from "../keys/errors";
import { hkdf, openKeyMaterial, sealKeyMaterial } from "../keys/keyMaterial";
import { COMMITMENT_LABEL, CONFIRMATION_LABEL, WRAP_LABEL } from "../keys/labels";

export const PUBLIC_KEY_BYTES = 65;
export const NONCE_BYTES = 32;

export interface EcdhPair {
  privateKey: CryptoKey;
  /** The raw public key: 65 bytes beginning with 4. */
  publicKey: Uint8Array<ArrayBuffer>;
}

/** A key pair whose private half never leaves this page. */
export async function generateEcdhPair(): Promise<EcdhPair> {
  const pair = await crypto.subtle.generateKey({ name: "ECDH", namedCurve: "P-256" }, false, ["deriveBits"]);
  return { privateKey: pair.privateKey, publicKey: new Uint8Array(await crypto.subtle.exportKey("raw", pair.publicKey)) };
}

export const newNonce = () => randomBytes(NONCE_BYTES);

async function sha256(...parts: Uint8Array[]): Promise<Uint8Array<ArrayBuffer>> {
  return new Uint8Array(await crypto.subtle.digest("SHA-256", concatBytes(...parts)));
}

/** Hex SHA-256 over the commitment label, the public key and the nonce. */
export async function makeCommitment(publicKey: Uint8Array, nonce: Uint8Array): Promise<string> {
  return toHex(await sha256(utf8(COMMITMENT_LABEL), publicKey, nonce));
}

/** Whether the revealed key and nonce are what the commitment promised (compared in constant time). */
export async function commitmentMatches(commitment: string, publicKey: Uint8Array, nonce: Uint8Array): Promise<boolean> {
  const expected = fromHex(commitment);
  if (!expected) return false;
  return constantTimeEqual(await sha256(utf8(COMMITMENT_LABEL), publicKey, nonce), expected);
}

/** The three digits (100 to 999) both devices show, from the approval and both public keys. */
export async function confirmationNumber(approvalId: string, requesterPub: Uint8Array, approverPub: Uint8Array, nonce: Uint8Array): Promise<string> {
  const separator = new Uint8Array([0]);
  const digest = await sha256(utf8(CONFIRMATION_LABEL), separator, utf8(approvalId), separator, requesterPub, approverPub, nonce);
  const value = new DataView(digest.buffer).getUint32(0);
  return String(100 + (value % 900));
}

const randomThreeDigits = () => String(100 + (crypto.getRandomValues(new Uint32Array(1))[0] % 900));

/** The right number among two other distinct three-digit numbers, ascending. */
export function decoyNumbers(number: string): string[] {
  const choices = new Set([number]);
  while (choices.size < 3) choices.add(randomThreeDigits());
  return [...choices].sort((a, b) => Number(a) - Number(b));
}

/** Imports a peer's raw public key: 65 bytes beginning with 4. */
export async function importPeerKey(raw: Uint8Array<ArrayBuffer>): Promise<CryptoKey> {
  if (raw.length !== PUBLIC_KEY_BYTES || raw[0] !== 4) throw new SyncKeyExchangeError("INVALID_PUBLIC_KEY");
  try {
    return await crypto.subtle.importKey("raw", raw, { name: "ECDH", namedCurve: "P-256" }, false, []);
  } catch {
    throw new SyncKeyExchangeError("INVALID_PUBLIC_KEY");
  }
}

export async function sharedSecret(privateKey: CryptoKey, peerPub: Uint8Array<ArrayBuffer>): Promise<Uint8Array<ArrayBuffer>> {
  const peer = await importPeerKey(peerPub);
  return new Uint8Array(await crypto.subtle.deriveBits({ name: "ECDH", public: peer }, privateKey, 256));
}

/** HKDF of the shared secret: the approval id as salt; the wrap label, commitment and approver's key as info. */
export async function deriveTransferKey(shared: Uint8Array<ArrayBuffer>, approvalId: string, commitment: string, approverPub: Uint8Array): Promise<Uint8Array<ArrayBuffer>> {
  const commitmentBytes = /^[0-9a-fA-F]{64}$/.test(commitment) ? fromHex(commitment) : null;
  if (!commitmentBytes) throw new SyncKeyExchangeError("INVALID_COMMITMENT");
  return hkdf(shared, utf8(approvalId), concatBytes(utf8(WRAP_LABEL), commitmentBytes, approverPub), 32);
}

const transferAad = (approvalId: string, keyId: string) => `${approvalId}|${keyId}`;

export function wrapForTransfer(transferKey: Uint8Array<ArrayBuffer>, dataKey: Uint8Array<ArrayBuffer>, approvalId: string, keyId: string): Promise<string> {
  return sealKeyMaterial(transferKey, dataKey, transferAad(approvalId, keyId));
}

export function unwrapTransfer(transferKey: Uint8Array<ArrayBuffer>, sealed: string, approvalId: string, keyId: string): Promise<Uint8Array<ArrayBuffer>> {
  return openKeyMaterial(transferKey, sealed, transferAad(approvalId, keyId));
}
