// The key material against Node's own cryptography, and the rules of recovery codes,
// records and key states.
import { createCipheriv, createDecipheriv, hkdfSync } from "node:crypto";
import { describe, expect, it } from "vitest";
import { constantTimeEqual, fromBase64, fromHex, fromUtf8, toBase64, toHex, utf8 } from "./bytes";
import { matchingKeyBytes, makeDataKeyRecord, parseDataKeyRecord } from "./dataKeyRecord";
import { computeKeyId, decryptRow, encryptRows, generateDataKey, encryptRow, importAesKey, sealKeyMaterial, openKeyMaterial } from "./keyMaterial";
import { evaluateKeyState, keyStateMessage, type KeyProfile } from "./keyState";
import { KEY_ID_LABEL } from "./labels";
import { deriveRecoveryKey, encodeRecoveryCode, groupRecoveryCode, parseRecoveryCode, unwrapRecovery, wrapForRecovery } from "./recoveryCode";

const bytes = (length: number, fill = (i: number) => i) => Uint8Array.from({ length }, (_, i) => fill(i) & 255);
const KEY = bytes(32, (i) => i * 7 + 1);

describe("byte helpers", () => {
  it.each([
    ["Base64 of a length not a multiple of 4", () => fromBase64("QUJDRA")],
    ["Base64 with padding inside", () => fromBase64("QU=DRA==")],
    ["Base64 with a character outside its alphabet", () => fromBase64("QUJD-A==")],
    ["Base64 with a character past ASCII", () => fromBase64("QUJ\u0080")],
    ["Base64 with a letter of another alphabet", () => fromBase64("QUJé")],
    ["hex of odd length", () => fromHex("abc")],
    ["hex with a letter past f", () => fromHex("0g")],
  ])("refuse %s", (_case, read) => {
    expect(read()).toBeNull();
  });

  it("read Base64 and hex of both cases back to the same bytes, also past one chunk", () => {
    const long = Uint8Array.from({ length: 0x8000 + 3 }, (_, i) => (i * 31) & 255);
    expect(toHex(fromBase64(toBase64(long))!)).toBe(toHex(long));
    expect(Array.from(fromHex("00ffA0")!)).toEqual([0, 255, 160]);
    // Zero bytes are Base64 of the alphabet's first letter, never a refusal.
    expect([fromBase64("AAAA"), fromBase64("AA=="), fromBase64("")].map((read) => Array.from(read!))).toEqual([[0, 0, 0], [0], []]);
  });

  it("refuse text that is not UTF-8 instead of replacing it", () => {
    expect(() => fromUtf8(Uint8Array.of(0x7b, 0xff, 0x7d))).toThrow();
    expect(fromUtf8(utf8("Café ☕"))).toBe("Café ☕");
  });

  it("compare equal only bytes of the same length", () => {
    expect(constantTimeEqual(Uint8Array.of(1, 2), Uint8Array.of(1, 2))).toBe(true);
    expect(constantTimeEqual(Uint8Array.of(1, 2), Uint8Array.of(1, 2, 0))).toBe(false);
    expect(constantTimeEqual(Uint8Array.of(1, 2, 0), Uint8Array.of(1, 2))).toBe(false);
    expect(constantTimeEqual(Uint8Array.of(1, 2), Uint8Array.of(1, 3))).toBe(false);
  });
});

describe("data key", () => {
  it("is 32 bytes from the random source, another each time", () => {
    const first = generateDataKey();
    expect(first).toBeInstanceOf(Uint8Array);
    expect(first).toHaveLength(32);
    expect(toHex(generateDataKey())).not.toBe(toHex(first));
  });
});

describe("key id", () => {
  it("is 16 bytes of HKDF-SHA-256 with an empty salt and the key-id label, in hex", async () => {
    const expected = Buffer.from(hkdfSync("sha256", KEY, new Uint8Array(0), KEY_ID_LABEL, 16)).toString("hex");
    expect(await computeKeyId(KEY)).toBe(expected);
    // Pinned (computed with Python's hmac): every device must derive the same id from the same key.
    expect(await computeKeyId(bytes(32))).toBe("820e4cb4a22722c54e6308e67ed2edf9");
  });

  it("is the same for the same bytes and differs for one changed byte", async () => {
    const changed = KEY.slice();
    changed[31] ^= 1;
    expect(await computeKeyId(KEY.slice())).toBe(await computeKeyId(KEY));
    expect(await computeKeyId(changed)).not.toBe(await computeKeyId(KEY));
  });
});

describe("row cipher", () => {
  it("seals many rows as one each, every row under its own IV, past one draw of random bytes", async () => {
    const key = await importAesKey(KEY);
    // One more row than a single draw of random bytes gives IVs for.
    const rows = Array.from({ length: 5_462 }, (_, i) => ({ id: `r${i}` }));
    const sealed = await encryptRows(key, rows);
    expect(sealed).toHaveLength(rows.length);
    const ivs = new Set(sealed.map((text) => toHex(fromBase64(text)!.subarray(0, 12))));
    expect(ivs.size).toBe(rows.length);
    const opened = await Promise.all([0, 1, 5_460, 5_461].map((i) => decryptRow(key, sealed[i])));
    expect(opened).toEqual([rows[0], rows[1], rows[5_460], rows[5_461]]);
  });

  it("is Base64 of a 12-byte IV and AES-GCM of the row's JSON, which Node opens", async () => {
    const row = { id: "t1", title: "Café ☕", position: 2 };
    const sealed = await encryptRow(await importAesKey(KEY), row);
    const raw = Buffer.from(sealed, "base64");
    expect(toBase64(raw)).toBe(sealed);
    const decipher = createDecipheriv("aes-256-gcm", KEY, raw.subarray(0, 12));
    decipher.setAuthTag(raw.subarray(raw.length - 16));
    const plain = Buffer.concat([decipher.update(raw.subarray(12, raw.length - 16)), decipher.final()]).toString("utf8");
    expect(JSON.parse(plain)).toEqual(row);
    expect(await decryptRow(await importAesKey(KEY), sealed)).toEqual(row);
  });

  it("uses a fresh IV each time and refuses changed text, another key and non-objects", async () => {
    const key = await importAesKey(KEY);
    // The data key in memory cannot be read back out of its key object.
    expect(key.extractable).toBe(false);
    const [a, b] = [await encryptRow(key, { id: 1 }), await encryptRow(key, { id: 1 })];
    expect(a).not.toBe(b);
    const tampered = fromBase64(a)!;
    tampered[20] ^= 1;
    const otherKey = await importAesKey(bytes(32, (i) => 255 - i));
    const [list, nothing, number, text] = await Promise.all([[1, 2], null, 3, "riga"].map((value) => encryptRow(key, value)));
    // Sealed right, but what opens is not JSON, or not UTF-8.
    const sealedBytes = (plain: Buffer) => {
      const cipher = createCipheriv("aes-256-gcm", KEY, Buffer.alloc(12, 7));
      const body = Buffer.concat([cipher.update(plain), cipher.final()]);
      return toBase64(Buffer.concat([Buffer.alloc(12, 7), body, cipher.getAuthTag()]));
    };
    const [notJson, notUtf8] = [sealedBytes(Buffer.from("{riga")), sealedBytes(Buffer.from([0x7b, 0xff, 0x7d]))];
    const attempts = [toBase64(tampered), "not base64!", toBase64(fromBase64(a)!.slice(0, 27)), list, nothing, number, text, notJson, notUtf8].map(
      (sealed) => () => decryptRow(key, sealed),
    );
    for (const attempt of [...attempts, () => decryptRow(otherKey, a)])
      await expect(attempt()).rejects.toMatchObject({ name: "SyncKeyExchangeError", code: "DECRYPTION_FAILED" });
  });

  it("binds sealed key material to its additional data", async () => {
    const sealed = await sealKeyMaterial(KEY, bytes(32), "approval-1|abc");
    expect(toHex(await openKeyMaterial(KEY, sealed, "approval-1|abc"))).toBe(toHex(bytes(32)));
    await expect(openKeyMaterial(KEY, sealed, "approval-2|abc")).rejects.toMatchObject({ code: "DECRYPTION_FAILED" });
  });
});

describe("recovery code", () => {
  it("writes 15 bytes as 24 Crockford characters in six groups and reads them back", () => {
    const code = encodeRecoveryCode(bytes(15, (i) => i * 17 + 3));
    expect(code).toMatch(/^[0-9ABCDEFGHJKMNPQRSTVWXYZ]{24}$/);
    expect(groupRecoveryCode(code)).toMatch(/^(?:[0-9A-Z]{4}-){5}[0-9A-Z]{4}$/);
    expect(Array.from(parseRecoveryCode(groupRecoveryCode(code)))).toEqual(Array.from(bytes(15, (i) => i * 17 + 3)));
    expect(encodeRecoveryCode(new Uint8Array(15).fill(255))).toBe("Z".repeat(24));
  });

  it.each([
    ["lower case with blanks", (code: string) => ` ${code.toLowerCase().replace(/(.{4})/g, "$1 ")} `],
    ["O for zero and L or I for one", (code: string) => code.replace(/0/g, "O").replace(/1/g, (_m, at: number) => (at % 2 ? "L" : "i"))],
  ])("accepts %s", (_case, typed) => {
    const original = bytes(15, (i) => (i * 29) ^ 0x10);
    const code = "01" + encodeRecoveryCode(original).slice(2);
    expect(toHex(parseRecoveryCode(typed(code)))).toBe(toHex(parseRecoveryCode(code)));
  });

  it.each([
    ["23 characters", "0".repeat(23)],
    ["25 characters", "0".repeat(25)],
    ["a U", "U" + "0".repeat(23)],
    ["a symbol", "#" + "0".repeat(23)],
    ["nothing", ""],
  ])("refuses %s", (_case, typed) => {
    expect(() => parseRecoveryCode(typed)).toThrow(expect.objectContaining({ name: "SyncKeyExchangeError", code: "INVALID_RECOVERY_CODE" }));
  });

  it("opens its wrap only with the same code, account and key id", async () => {
    const code = bytes(15, (i) => i + 40);
    const wrap = await wrapForRecovery(await deriveRecoveryKey(code, "account-1"), KEY, "key-a");
    expect(toHex(await unwrapRecovery(await deriveRecoveryKey(code, "account-1"), wrap, "key-a"))).toBe(toHex(KEY));
    const otherCode = code.slice();
    otherCode[0] ^= 1;
    for (const [codeBytes, account, keyId] of [[otherCode, "account-1", "key-a"], [code, "account-2", "key-a"], [code, "account-1", "key-b"]] as const)
      await expect(unwrapRecovery(await deriveRecoveryKey(codeBytes, account), wrap, keyId)).rejects.toMatchObject({ code: "DECRYPTION_FAILED" });
  });
});

describe("data-key record", () => {
  it("serves only its own account with a 32-byte key whose id it carries", async () => {
    const record = await makeDataKeyRecord("acc", KEY);
    expect(Object.keys(record)).toEqual(["accountId", "dek", "keyId", "storageVersion"]);
    expect(toHex((await matchingKeyBytes(record, "acc"))!)).toBe(toHex(KEY));
    const cases = [
      { ...record, accountId: "other" },
      { ...record, storageVersion: 2 },
      { ...record, dek: toBase64(KEY.slice(0, 31)) },
      { ...record, keyId: "0".repeat(32) },
      { ...record, dek: "%%%" },
      // A short key with its own key id: still not a data key.
      { ...record, dek: toBase64(KEY.slice(0, 16)), keyId: await computeKeyId(KEY.slice(0, 16)) },
    ];
    for (const candidate of [...cases, null]) expect(await matchingKeyBytes(candidate, "acc")).toBeNull();
  });

  it("reads stored text leniently but refuses wrong types", () => {
    expect(parseDataKeyRecord('{"storageVersion":1,"accountId":"a","keyId":"k","dek":"d","extra":true}')).toEqual({ storageVersion: 1, accountId: "a", keyId: "k", dek: "d" });
    for (const text of ["{", "null", '{"storageVersion":"1","accountId":"a","keyId":"k","dek":"d"}', '{"storageVersion":1,"accountId":"a","keyId":"k"}', '{"storageVersion":1,"accountId":7,"keyId":"k","dek":"d"}', '{"storageVersion":1,"accountId":"a","dek":"d"}'])
      expect(parseDataKeyRecord(text)).toBeNull();
  });
});

describe("key state", () => {
  const base: KeyProfile = {
    syncProtocolVersion: 2,
    syncSuspendedReason: null,
    syncDeviceTrusted: true,
    syncKeyId: null,
    syncKeyOrigin: null,
    deviceSyncKeyId: null,
    hasPasswordWrap: false,
    hasRecovery: false,
    otherKeyedDeviceCount: 0,
  };

  it("follows the order of its checks", async () => {
    const record = await makeDataKeyRecord("acc", KEY);
    const keyId = record.keyId;
    const found = { kind: "found" as const, record };
    const none = { kind: "notFound" as const };
    const cases: [string, Parameters<typeof evaluateKeyState>[0], Partial<KeyProfile>, unknown][] = [
      ["a protocol-1 account", { kind: "locked" }, { syncProtocolVersion: 1 }, { kind: "serverLegacy" }],
      ["a locked store", { kind: "locked" }, { syncSuspendedReason: "X", syncDeviceTrusted: false }, { kind: "keychainLocked" }],
      ["a suspended account", found, { syncSuspendedReason: "PASSWORD_DERIVED_KEY_EXPOSED", syncDeviceTrusted: false }, { kind: "suspended", reason: "PASSWORD_DERIVED_KEY_EXPOSED" }],
      ["an untrusted device", found, { syncDeviceTrusted: false }, { kind: "untrusted" }],
      ["a key before the account had one", found, {}, { kind: "legacyMigration", keyId }],
      ["another key than the account's", found, { syncKeyId: "f".repeat(32), hasRecovery: true }, { kind: "mismatch", options: { approveFromDevice: false, recoveryCode: true, password: false } }],
      ["the account's key, not yet registered", found, { syncKeyId: keyId }, { kind: "keyed", keyId, needsDeviceRegistration: true }],
      ["the account's key, registered", found, { syncKeyId: keyId, deviceSyncKeyId: keyId }, { kind: "keyed", keyId, needsDeviceRegistration: false }],
      ["no key here, one on the account", none, { syncKeyId: keyId, otherKeyedDeviceCount: 1, hasPasswordWrap: true }, { kind: "keyless", options: { approveFromDevice: true, recoveryCode: false, password: true } }],
      ["another account's record", { kind: "found", record: { ...record, accountId: "other" } }, { syncKeyOrigin: "DEVICE" }, { kind: "keyless", options: { approveFromDevice: false, recoveryCode: false, password: false } }],
      ["an undecodable record, no account key", { kind: "failure", message: "undecodable record" }, {}, { kind: "noAccountKey" }],
    ];
    for (const [name, reading, profile, expected] of cases)
      expect(await evaluateKeyState(reading, "acc", { ...base, ...profile }), name).toEqual(expected);
  });

  it("asks the person to act for every state but keyed and protocol 1", () => {
    expect(keyStateMessage({ kind: "keyed", keyId: "k", needsDeviceRegistration: false })).toBeNull();
    expect(keyStateMessage({ kind: "serverLegacy" })).toBeNull();
    expect(keyStateMessage({ kind: "untrusted" })).toMatch(/^dispositivo da verificare/);
    expect(keyStateMessage({ kind: "noAccountKey" })).toMatch(/^Sblocca i dati sincronizzati/);
    expect(keyStateMessage({ kind: "suspended", reason: "R" })).toMatch(/^Sincronizzazione sospesa/);
    expect(keyStateMessage({ kind: "keychainLocked" })).toMatch(/^Portachiavi non disponibile/);
  });
});
