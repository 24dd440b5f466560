// Recovery codes: 15 random bytes written in Crockford's Base32 (24 characters, six groups of
// four), and the recovery wrap of the data key under a key derived from the code.
import { SyncKeyExchangeError } from "./errors";
import { hkdf, openKeyMaterial, sealKeyMaterial } from "./keyMaterial";
import { RECOVERY_AAD_PREFIX, RECOVERY_LABEL } from "./labels";
import { utf8 } from "./bytes";

export const RECOVERY_CODE_BYTES = 15;
const ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
const CODE_LENGTH = 24;

export function encodeRecoveryCode(bytes: Uint8Array): string {
  let bits = 0;
  let value = 0;
  let out = "";
  for (const byte of bytes) {
    value = (value << 8) | byte;
    bits += 8;
    while (bits >= 5) {
      out += ALPHABET[(value >>> (bits - 5)) & 31];
      bits -= 5;
    }
    value &= (1 << bits) - 1;
  }
  if (bits > 0) out += ALPHABET[(value << (5 - bits)) & 31];
  return out;
}

/** "XXXX-XXXX-…": groups of four joined by "-". */
export function groupRecoveryCode(code: string): string {
  return code.match(/.{1,4}/g)?.join("-") ?? "";
}

/** The 15 bytes of a typed code: case, blanks and "-" do not matter; O reads as 0, I and L as 1. */
export function parseRecoveryCode(typed: string): Uint8Array<ArrayBuffer> {
  const text = typed.toUpperCase().replace(/[\s-]/g, "").replace(/O/g, "0").replace(/[IL]/g, "1");
  if (text.length !== CODE_LENGTH) throw new SyncKeyExchangeError("INVALID_RECOVERY_CODE");
  const bytes: number[] = [];
  let bits = 0;
  let value = 0;
  for (const char of text) {
    const digit = ALPHABET.indexOf(char);
    if (digit < 0) throw new SyncKeyExchangeError("INVALID_RECOVERY_CODE");
    value = (value << 5) | digit;
    bits += 5;
    if (bits >= 8) {
      bytes.push((value >>> (bits - 8)) & 255);
      bits -= 8;
      value &= (1 << bits) - 1;
    }
  }
  // 24 characters of five bits are the 120 bits of the code's 15 bytes.
  return new Uint8Array(bytes);
}

/** HKDF-SHA-256 over the code's bytes, the account id as salt and the recovery label. */
export function deriveRecoveryKey(codeBytes: Uint8Array<ArrayBuffer>, accountId: string): Promise<Uint8Array<ArrayBuffer>> {
  return hkdf(codeBytes, utf8(accountId), utf8(RECOVERY_LABEL), 32);
}

const recoveryAad = (keyId: string) => `${RECOVERY_AAD_PREFIX}${keyId}`;

export function wrapForRecovery(recoveryKey: Uint8Array<ArrayBuffer>, dataKey: Uint8Array<ArrayBuffer>, keyId: string): Promise<string> {
  return sealKeyMaterial(recoveryKey, dataKey, recoveryAad(keyId));
}

/** The data key; DECRYPTION_FAILED when the wrap is not for this code, account and key id. */
export function unwrapRecovery(recoveryKey: Uint8Array<ArrayBuffer>, wrap: string, keyId: string): Promise<Uint8Array<ArrayBuffer>> {
  return openKeyMaterial(recoveryKey, wrap, recoveryAad(keyId));
}
