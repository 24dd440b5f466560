// What device approval refuses and the numbers it offers; the known answers are in protocolVectors.
import { describe, expect, it } from "vitest";
import { commitmentMatches, decoyNumbers, deriveTransferKey, generateEcdhPair, importPeerKey, makeCommitment } from "./approvalCrypto";

const key = Uint8Array.from({ length: 65 }, (_, i) => (i === 0 ? 4 : i));
const nonce = new Uint8Array(32).fill(9);
const shared = new Uint8Array(32).fill(1);

describe("approval numbers", () => {
  it("offer the right number among two other distinct three-digit ones, ascending", () => {
    for (const number of ["100", "537", "999"]) {
      const offered = decoyNumbers(number);
      expect(offered).toHaveLength(3);
      expect(new Set(offered).size).toBe(3);
      expect(offered).toContain(number);
      for (const choice of offered) expect(Number(choice)).toSatisfy((n: number) => Number.isInteger(n) && n >= 100 && n <= 999);
      expect(offered.map(Number)).toEqual(offered.map(Number).sort((a, b) => a - b));
    }
  });
});

describe("approval refusals", () => {
  it.each([
    ["not hex", "zz".repeat(32)],
    ["31 bytes", "ab".repeat(31)],
    ["33 bytes", "ab".repeat(33)],
    ["empty", ""],
  ])("a commitment that is %s matches nothing", async (_case, commitment) => {
    expect(await commitmentMatches(commitment, key, nonce)).toBe(false);
  });

  it.each([
    ["64 bytes", key.slice(1)],
    ["65 bytes not starting with 4", Uint8Array.from(key, (byte, i) => (i === 0 ? 3 : byte))],
    ["65 bytes off the curve", key],
  ])("a peer key of %s is refused by name", async (_case, raw) => {
    await expect(importPeerKey(raw)).rejects.toMatchObject({ name: "SyncKeyExchangeError", code: "INVALID_PUBLIC_KEY" });
  });

  it("a point of the curve in another encoding is refused, so both devices hash the same 65 bytes", async () => {
    const { publicKey } = await generateEcdhPair();
    const odd = publicKey[64] & 1;
    const compressed = Uint8Array.of(2 + odd, ...publicKey.subarray(1, 33));
    const hybrid = Uint8Array.of(6 + odd, ...publicKey.subarray(1));
    for (const raw of [compressed, hybrid])
      await expect(importPeerKey(raw)).rejects.toMatchObject({ name: "SyncKeyExchangeError", code: "INVALID_PUBLIC_KEY" });
  });

  it("a device's own public key is imported; its private key cannot be exported", async () => {
    const pair = await generateEcdhPair();
    expect([pair.publicKey.length, pair.publicKey[0]]).toEqual([65, 4]);
    expect(pair.privateKey.extractable).toBe(false);
    await expect(importPeerKey(pair.publicKey)).resolves.toBeDefined();
  });

  it.each([
    ["one byte more", async () => `${await makeCommitment(key, nonce)}00`],
    ["a character before it", async () => `x${await makeCommitment(key, nonce)}`],
    ["one byte less", async () => (await makeCommitment(key, nonce)).slice(2)],
  ])("a commitment with %s gives no transfer key", async (_case, commitment) => {
    await expect(deriveTransferKey(shared, "appr-1", await commitment(), key)).rejects.toMatchObject({ code: "INVALID_COMMITMENT" });
  });
});
