// Known answers of every derivation and exchange step of sync. The expected bytes were written
// once from this implementation: a change here means older devices can no longer read what this
// one writes (or the other way round), so it must fail until the protocol's version changes.
import { afterEach, describe, expect, it, vi } from "vitest";
import { drawNext } from "../../testing/fixedRandom";
import type { Approval, ApprovalApi } from "./approval/approvalApi";
import { ApprovalRequester } from "./approval/requester";
import { ApprovalResponder } from "./approval/responder";
import { fromBase64, fromHex, toBase64, toHex } from "./keys/bytes";
import type { SyncKeyManager } from "./keys/keyManager";
import { computeKeyId, decryptRow, encryptRow, importAesKey, unwrapWithPasswordKey, wrapWithPasswordKey } from "./keys/keyMaterial";
import { deriveRecoveryKey, encodeRecoveryCode, groupRecoveryCode, parseRecoveryCode, unwrapRecovery, wrapForRecovery } from "./keys/recoveryCode";
import {
  commitmentMatches,
  confirmationNumber,
  deriveTransferKey,
  makeCommitment,
  sharedSecret,
  unwrapTransfer,
  wrapForTransfer,
} from "./approval/approvalCrypto";

const seq = (length: number, at: (i: number) => number) => Uint8Array.from({ length }, (_, i) => at(i) & 255);
const hex = (text: string) => fromHex(text)!;

const DATA_KEY = seq(32, (i) => i * 7 + 1);
const PASSWORD_KEY = seq(32, (i) => 200 - i * 3);
const IV = seq(12, (i) => 0xa0 + i);
const NONCE = seq(32, (i) => 255 - i * 5);
const ACCOUNT = "acc-7f3e";
const APPROVAL = "appr-1";

// P-256 private keys (PKCS #8); each ends with its raw public key.
const REQUESTER_PKCS8 =
  "308187020100301306072a8648ce3d020106082a8648ce3d030107046d306b0201010420af2772c2854b0f6367839f681a75aba1b3a2eebce40f8ad691355b987f3809d3a14403420004c4743ee5d60d135439696084cd3a66c9730e586383274fcf82ba2900da8e94998374e01acc02fcb300a755554a42494a1afc95421fa55703ae708d84bc29953c";
const APPROVER_PKCS8 =
  "308187020100301306072a8648ce3d020106082a8648ce3d030107046d306b020101042010b400d3afb5560835b673f5e27f4d10b1a5b56c53fc98b043aa6ed8f12704d4a14403420004490fd89911ebc231f52b7c5a2d4fa1e10a9c69626bf8ff1ba4d9b1a471a9dd744f8e5b1380961207dab1e1c400957a5a6a1a46c33094da882dfb7cc7fd025839";
const REQUESTER_PUB = hex(REQUESTER_PKCS8.slice(-130));
const APPROVER_PUB = hex(APPROVER_PKCS8.slice(-130));
const privateKey = (pkcs8: string) => crypto.subtle.importKey("pkcs8", hex(pkcs8), { name: "ECDH", namedCurve: "P-256" }, false, ["deriveBits"]);

const KNOWN = {
  keyId: "e563f3503d290e85cb1ac0b4c01341c5",
  row: "oKGio6SlpqeoqaqrKl2O9IW+Odknixc1rr3sfeC7hhfVMn9cw3N6Pde8KeRWYVgHmBb1GBseM4WMrbHhqi2E6OurKXgCPCdYLAdE/djHf7tqieIyE0/PI3xPLyJYOMumJA==",
  recoveryCode: "0CA2ADJ7B1MQN2WWNPZCZR7H",
  recoveryKey: "2ebf247ce288a4ae9ad3c7b75f1557a6972aa0be0608293992528763e1961959",
  recoveryWrap: "oKGio6Slpqeoqaqr2yet/sOKT114ipdge5D4V5CeruoTpLls3JvK5djtpjk1HjS//S7SXG3OCzXm8D9x",
  passwordWrap: "oKGio6SlpqeoqaqryKH8tM83DlVdwvUyW1/QMQrEZ4iVaxj+H2VrM6PaBv0s6XCoVb+oW4vWyEe/yG0k",
  commitment: "715364683bf039f6fc47d207b9fab774ee320e63dff267e85028347c63a644a5",
  sharedSecret: "06677a8baa1359fe5147774df726121445848ffd1ad2f9108ac05ab28e3994df",
  transferKey: "fb05ee00f055104304432e061cc09b1dd1abede0d3451e66400f1f9547c67a0b",
  transferWrap: "oKGio6SlpqeoqaqrX4vZw+rg3xcX9G16PmKl5xo4ussOPk27abZ7uF2lgqq5DomSp5z0C9ufwOuWAr/t",
};
const ROW = { id: "t1", title: "Café ☕", position: 2, done: false, note: null };
const RECOVERY_BYTES = seq(15, (i) => i * 17 + 3);

afterEach(() => {
  vi.restoreAllMocks();
});

describe("derivations give their known answers", () => {
  it("key id of a data key", async () => {
    expect(await computeKeyId(DATA_KEY)).toBe(KNOWN.keyId);
  });

  it("recovery code text and the key derived from it with the account id", async () => {
    expect(encodeRecoveryCode(RECOVERY_BYTES)).toBe(KNOWN.recoveryCode);
    expect(toHex(parseRecoveryCode(groupRecoveryCode(KNOWN.recoveryCode).toLowerCase()))).toBe(toHex(RECOVERY_BYTES));
    expect(toHex(await deriveRecoveryKey(RECOVERY_BYTES, ACCOUNT))).toBe(KNOWN.recoveryKey);
  });

  it("commitment to the new device's key and nonce", async () => {
    expect(await makeCommitment(REQUESTER_PUB, NONCE)).toBe(KNOWN.commitment);
    expect(await commitmentMatches(KNOWN.commitment.toUpperCase(), REQUESTER_PUB, NONCE)).toBe(true);
    expect(await commitmentMatches(KNOWN.commitment, APPROVER_PUB, NONCE)).toBe(false);
  });

  it.each([
    [APPROVAL, "753"],
    ["3f1c2d9e-aaaa-4bbb-8ccc-0123456789ab", "987"],
    ["x", "556"],
  ])("confirmation number of approval %s", async (approvalId, number) => {
    expect(await confirmationNumber(approvalId, REQUESTER_PUB, APPROVER_PUB, NONCE)).toBe(number);
  });

  it("shared secret, the same from both sides, and the transfer key", async () => {
    expect(toHex(await sharedSecret(await privateKey(REQUESTER_PKCS8), APPROVER_PUB))).toBe(KNOWN.sharedSecret);
    expect(toHex(await sharedSecret(await privateKey(APPROVER_PKCS8), REQUESTER_PUB))).toBe(KNOWN.sharedSecret);
    expect(toHex(await deriveTransferKey(hex(KNOWN.sharedSecret), APPROVAL, KNOWN.commitment, APPROVER_PUB))).toBe(KNOWN.transferKey);
    expect(toHex(await deriveTransferKey(hex(KNOWN.sharedSecret), APPROVAL, KNOWN.commitment.toUpperCase(), APPROVER_PUB))).toBe(KNOWN.transferKey);
  });
});

// Each seal with a fixed IV gives the known text, and the known text opens to the plain bytes
// only under the same key and additional data.
describe.each([
  {
    name: "row",
    seal: async () => encryptRow(await importAesKey(DATA_KEY), ROW),
    open: async (key: Uint8Array<ArrayBuffer>, text: string) => decryptRow(await importAesKey(key), text),
    key: DATA_KEY,
    sealed: KNOWN.row,
    plain: ROW,
    misopen: async (text: string) => decryptRow(await importAesKey(PASSWORD_KEY), text),
  },
  {
    name: "password wrap",
    seal: () => wrapWithPasswordKey(PASSWORD_KEY, DATA_KEY),
    open: async (key: Uint8Array<ArrayBuffer>, text: string) => {
      const opened = await unwrapWithPasswordKey(key, text);
      if (!opened) throw new Error("did not open");
      return toHex(opened);
    },
    key: PASSWORD_KEY,
    sealed: KNOWN.passwordWrap,
    plain: toHex(DATA_KEY),
    misopen: async (text: string) => {
      if (!(await unwrapWithPasswordKey(DATA_KEY, text))) throw new Error("did not open");
    },
  },
  {
    name: "recovery wrap",
    seal: () => wrapForRecovery(hex(KNOWN.recoveryKey), DATA_KEY, KNOWN.keyId),
    open: async (key: Uint8Array<ArrayBuffer>, text: string) => toHex(await unwrapRecovery(key, text, KNOWN.keyId)),
    key: hex(KNOWN.recoveryKey),
    sealed: KNOWN.recoveryWrap,
    plain: toHex(DATA_KEY),
    misopen: (text: string) => unwrapRecovery(hex(KNOWN.recoveryKey), text, "0".repeat(32)),
  },
  {
    name: "transfer wrap",
    seal: () => wrapForTransfer(hex(KNOWN.transferKey), DATA_KEY, APPROVAL, KNOWN.keyId),
    open: async (key: Uint8Array<ArrayBuffer>, text: string) => toHex(await unwrapTransfer(key, text, APPROVAL, KNOWN.keyId)),
    key: hex(KNOWN.transferKey),
    sealed: KNOWN.transferWrap,
    plain: toHex(DATA_KEY),
    misopen: (text: string) => unwrapTransfer(hex(KNOWN.transferKey), text, "appr-2", KNOWN.keyId),
  },
])("$name", ({ seal, open, key, sealed, plain, misopen }) => {
  it("seals to the known text with a fixed IV", async () => {
    drawNext(IV);
    expect(await seal()).toBe(sealed);
  });

  it("opens the known text, and not under another key or additional data", async () => {
    expect(await open(key, sealed)).toEqual(plain);
    await expect(misopen(sealed)).rejects.toThrow();
  });
});

describe("device approval exchange", () => {
  it("brings the data key from the approver to the new device with the known texts at each step", async () => {
    // New device: commits, later reveals its key and nonce.
    const commitment = await makeCommitment(REQUESTER_PUB, NONCE);
    // Approver: checks the reveal, shows its number, seals the data key for the new device.
    expect(await commitmentMatches(commitment, REQUESTER_PUB, NONCE)).toBe(true);
    const approverNumber = await confirmationNumber(APPROVAL, REQUESTER_PUB, APPROVER_PUB, NONCE);
    const approverTransfer = await deriveTransferKey(await sharedSecret(await privateKey(APPROVER_PKCS8), REQUESTER_PUB), APPROVAL, commitment, APPROVER_PUB);
    drawNext(IV);
    const sealed = await wrapForTransfer(approverTransfer, DATA_KEY, APPROVAL, await computeKeyId(DATA_KEY));
    expect(sealed).toBe(KNOWN.transferWrap);
    // New device: the same number, its own transfer key, the data key whose id the account holds.
    expect(await confirmationNumber(APPROVAL, REQUESTER_PUB, APPROVER_PUB, NONCE)).toBe(approverNumber);
    const requesterTransfer = await deriveTransferKey(await sharedSecret(await privateKey(REQUESTER_PKCS8), APPROVER_PUB), APPROVAL, commitment, APPROVER_PUB);
    const received = await unwrapTransfer(requesterTransfer, sealed, APPROVAL, KNOWN.keyId);
    expect(await computeKeyId(received)).toBe(KNOWN.keyId);
  });
});

/** One approval as the service keeps it, moved on by each side's calls. */
function approvalRelay() {
  const approval: Approval = {
    id: APPROVAL,
    status: "PENDING",
    protocol: 2,
    purpose: "TRUST",
    commitment: null,
    deviceName: "Nuovo",
    platform: "linux",
    ipHint: "",
    numbers: [],
    expiresAt: null,
    approverPub: null,
    requesterPub: null,
    requesterNonce: null,
    transferKey: null,
    emailSent: false,
  };
  const api: Partial<ApprovalApi> = {
    create: async (body) => {
      approval.commitment = body?.commitment ?? null;
      return { mode: "APPROVAL", approvalId: APPROVAL, expiresAt: null, emailMasked: null, targetDevices: [], number: null };
    },
    snapshot: async () => ({ ...approval }),
    accept: async (_id, approverPub) => void Object.assign(approval, { status: "ACCEPTED", approverPub }),
    reveal: async (_id, requesterPub, requesterNonce) => void Object.assign(approval, { requesterPub, requesterNonce }),
    approve: async (_id, body) => void Object.assign(approval, { status: "APPROVED", ...body }),
    deny: async () => void Object.assign(approval, { status: "DENIED" }),
    cancel: async () => void Object.assign(approval, { status: "CANCELLED" }),
  };
  return { approval, api: api as ApprovalApi };
}

/** Each new ECDH pair is the next of these fixed keys; nonces and IVs are the fixed ones. */
async function fixedKeyPairs(...pkcs8: string[]) {
  const pairs = await Promise.all(
    pkcs8.map(async (key) => ({
      privateKey: await privateKey(key),
      publicKey: await crypto.subtle.importKey("raw", hex(key.slice(-130)), { name: "ECDH", namedCurve: "P-256" }, true, []),
    })),
  );
  vi.spyOn(crypto.subtle, "generateKey").mockImplementation(async () => pairs.shift()!);
  const random = crypto.getRandomValues.bind(crypto);
  vi.spyOn(crypto, "getRandomValues").mockImplementation(<T extends ArrayBufferView | null>(array: T): T => {
    const fixed = array instanceof Uint8Array ? { 32: NONCE, 12: IV }[array.length] : undefined;
    if (!fixed) return random(array as ArrayBufferView<ArrayBuffer>) as T;
    (array as Uint8Array).set(fixed);
    return array;
  });
}

describe("device approval between the two sides", () => {
  it("sends and takes the known commitment, reveal, number and sealed key", async () => {
    await fixedKeyPairs(REQUESTER_PKCS8, APPROVER_PKCS8);
    const { approval, api } = approvalRelay();
    let stored: Uint8Array | null = null;
    const requesterManager = {
      server: { fetchProfile: async () => ({ syncKeyId: KNOWN.keyId }) },
      storeTransferredKey: async ({ dek }: { dek: Uint8Array<ArrayBuffer> }) => ((stored = dek), computeKeyId(dek)),
    };
    const approverManager = { localKey: async () => ({ dek: DATA_KEY, keyId: KNOWN.keyId }) };

    const requester = await ApprovalRequester.create(api, requesterManager as unknown as SyncKeyManager);
    await requester.start("TRUST");
    expect(approval.commitment).toBe(KNOWN.commitment);

    const responder = new ApprovalResponder(api, approverManager as unknown as SyncKeyManager, { ...approval });
    expect(await responder.accept()).toEqual({ kind: "waiting" });
    expect(await requester.poll()).toEqual({ kind: "confirmNumber", number: "753" });
    expect([toHex(fromBase64(approval.requesterPub!)!), toHex(fromBase64(approval.requesterNonce!)!)]).toEqual([toHex(REQUESTER_PUB), toHex(NONCE)]);
    expect(approval.approverPub).toBe(toBase64(APPROVER_PUB));

    const offered = await responder.poll();
    expect(offered).toMatchObject({ kind: "numbers", numbers: expect.arrayContaining(["753"]) });
    expect(await responder.choose("753")).toEqual({ kind: "finished", outcome: "sent" });
    expect(approval.transferKey).toBe(KNOWN.transferWrap);

    expect(await requester.poll()).toEqual({ kind: "completed", keyId: KNOWN.keyId });
    expect(toHex(stored!)).toBe(toHex(DATA_KEY));
  });
});
