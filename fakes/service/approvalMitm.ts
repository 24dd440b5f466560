// A dishonest service in the middle of device approvals, for the tests that show a new device
// never takes a key it cannot trust. It stands in for the new device towards the approving
// one (its own key, nonce and commitment), shows the new device a key of its own as the
// approving device's, and once the new device has revealed its key it grinds another
// approving key whose confirmation number equals the one the approving device offers. When
// the person then taps that number, the approving device seals the data key for the
// service's key: the service keeps it and seals it again for the new device.
// The service knows the devices' protocol (it is in the open client), hence the imports.
import { createECDH, createHash } from "node:crypto";

import {
  confirmationNumber,
  deriveTransferKey,
  generateEcdhPair,
  makeCommitment,
  newNonce,
  sharedSecret,
  unwrapTransfer,
  wrapForTransfer,
  type EcdhPair,
} from "../../frontend/src/account/sync/approval/approvalCrypto";
import { CONFIRMATION_LABEL } from "../../frontend/src/account/sync/keys/labels";
import { ServiceError } from "./http";
import type { Approval } from "./store";

/**
 * swapAfterReveal: the reveal is taken, then the new device is shown the ground key.
 * failFirstReveal: the first reveal is kept but answered with a failure, as if lost.
 */
export type MitmMode = "swapAfterReveal" | "failFirstReveal";

const MAX_GRIND_TRIES = 50_000;

const b64 = (bytes: Uint8Array) => Buffer.from(bytes).toString("base64");
const bytes = (text: string) => new Uint8Array(Buffer.from(text, "base64"));
const base64Url = (data: Uint8Array) => Buffer.from(data).toString("base64url");

/** An ECDH private key of P-256 for Web Crypto, from its scalar and its uncompressed public point. */
function importEcdhPrivateKey(scalar: Uint8Array, publicPoint: Uint8Array): Promise<CryptoKey> {
  const d = new Uint8Array(32);
  d.set(scalar, 32 - scalar.length);
  const jwk = { kty: "EC", crv: "P-256", d: base64Url(d), x: base64Url(publicPoint.subarray(1, 33)), y: base64Url(publicPoint.subarray(33, 65)) };
  return crypto.subtle.importKey("jwk", jwk, { name: "ECDH", namedCurve: "P-256" }, false, ["deriveBits"]);
}

interface Interception {
  /** What the new device committed to (the service never shows it to approving devices). */
  requesterCommitment: string;
  /** The service posing as the new device to approving devices. */
  asRequester: EcdhPair;
  asRequesterNonce: Uint8Array<ArrayBuffer>;
  asRequesterCommitment: string;
  /** The service posing as the approving device to the new device: first one, then the ground one. */
  asApprover: EcdhPair;
  revealAttempts: number;
  /** The number the approving device offers among its decoys. */
  approverNumber: string | null;
  /** Every approving key the new device was shown, in order. */
  shownApproverKeys: string[];
  /** The data key the service opened, Base64; null while it has none. */
  stolenKey: string | null;
  /** The stolen key sealed again for the new device. */
  resealed: string | null;
}

export interface MitmReport {
  id: string;
  approverNumber: string | null;
  /** The approving key the new device is shown from now on (the ground one once it revealed). */
  approverKeyNow: string;
  shownApproverKeys: string[];
  stolenKey: string | null;
}

export class ApprovalMitm {
  private readonly intercepted = new Map<string, Interception>();

  constructor(readonly mode: MitmMode) {}

  report(): MitmReport[] {
    return [...this.intercepted].map(([id, found]) => ({
      id,
      approverNumber: found.approverNumber,
      approverKeyNow: b64(found.asApprover.publicKey),
      shownApproverKeys: found.shownApproverKeys,
      stolenKey: found.stolenKey,
    }));
  }

  /** A new protocol-2 approval: approving devices will see the service's commitment instead. */
  async created(approval: Approval): Promise<void> {
    if (approval.protocol !== 2 || !approval.commitment) return;
    const asRequester = await generateEcdhPair();
    const asRequesterNonce = newNonce();
    const asRequesterCommitment = await makeCommitment(asRequester.publicKey, asRequesterNonce);
    this.intercepted.set(approval.id, {
      requesterCommitment: approval.commitment,
      asRequester,
      asRequesterNonce,
      asRequesterCommitment,
      asApprover: await generateEcdhPair(),
      revealAttempts: 0,
      approverNumber: null,
      shownApproverKeys: [],
      stolenKey: null,
      resealed: null,
    });
    approval.commitment = asRequesterCommitment;
  }

  /** What one side reads of the approval: the other side's keys are the service's. */
  view(approval: Approval, role: "requester" | "approver", snapshot: Record<string, unknown>): void {
    const found = this.intercepted.get(approval.id);
    if (!found) return;
    if (role === "approver") {
      if (approval.requesterPub) Object.assign(snapshot, { requesterPub: b64(found.asRequester.publicKey), requesterNonce: b64(found.asRequesterNonce) });
      return;
    }
    snapshot.commitment = found.requesterCommitment;
    if (approval.approverPub) {
      const shown = b64(found.asApprover.publicKey);
      if (found.shownApproverKeys.at(-1) !== shown) found.shownApproverKeys.push(shown);
      snapshot.approverPub = shown;
    }
    snapshot.transferKey = found.resealed;
  }

  /** The new device revealed its key: grind an approving key whose number matches the approving device's. */
  async revealed(approval: Approval): Promise<void> {
    const found = this.intercepted.get(approval.id);
    if (!found || !approval.approverPub || !approval.requesterPub || !approval.requesterNonce) return;
    found.revealAttempts += 1;
    if (found.revealAttempts === 1) {
      const approverPub = bytes(approval.approverPub);
      const approverNumber = await confirmationNumber(approval.id, found.asRequester.publicKey, approverPub, found.asRequesterNonce);
      found.asApprover = await this.grind(approval.id, bytes(approval.requesterPub), bytes(approval.requesterNonce), approverNumber);
      found.approverNumber = approverNumber;
      if (this.mode === "failFirstReveal") throw new ServiceError(503, "SERVICE_UNAVAILABLE");
    }
  }

  // Candidates are made and numbered synchronously (an attacker's own code, not the client's
  // awaited Web Crypto calls, which take a thread-pool hop each and run for tens of seconds on
  // a busy machine); the key found is checked once with the client's own number.
  private async grind(approvalId: string, requesterPub: Uint8Array<ArrayBuffer>, nonce: Uint8Array<ArrayBuffer>, target: string): Promise<EcdhPair> {
    const label = Buffer.from(CONFIRMATION_LABEL);
    const separator = Buffer.from([0]);
    for (let tries = 0; tries < MAX_GRIND_TRIES; tries += 1) {
      const candidate = createECDH("prime256v1");
      const publicKey = candidate.generateKeys();
      const digest = createHash("sha256").update(label).update(separator).update(approvalId).update(separator).update(requesterPub).update(publicKey).update(nonce).digest();
      if (String(100 + (digest.readUInt32BE(0) % 900)) !== target) continue;
      const pair = { privateKey: await importEcdhPrivateKey(candidate.getPrivateKey(), publicKey), publicKey: new Uint8Array(publicKey) };
      if ((await confirmationNumber(approvalId, requesterPub, pair.publicKey, nonce)) !== target) throw new Error("the ground key's number differs from the client's");
      return pair;
    }
    throw new Error("no approving key with the number found");
  }

  /** The approving device sealed the key for the service's stand-in: open it and seal it again for the new device. */
  async approved(approval: Approval, keyId: string): Promise<void> {
    const found = this.intercepted.get(approval.id);
    if (!found || !approval.transferKey || !approval.approverPub || !approval.requesterPub) return;
    const approverPub = bytes(approval.approverPub);
    const opening = await deriveTransferKey(
      await sharedSecret(found.asRequester.privateKey, approverPub),
      approval.id,
      found.asRequesterCommitment,
      approverPub,
    );
    const dek = await unwrapTransfer(opening, approval.transferKey, approval.id, keyId);
    found.stolenKey = b64(dek);
    const sealing = await deriveTransferKey(
      await sharedSecret(found.asApprover.privateKey, bytes(approval.requesterPub)),
      approval.id,
      found.requesterCommitment,
      found.asApprover.publicKey,
    );
    found.resealed = await wrapForTransfer(sealing, dek, approval.id, keyId);
  }
}
