// The trusted device's side of an approval (protocol 2): it accepts with its own key, checks
// that the new device's revealed key is the one it committed to, offers the number among two
// decoys, and on the right choice seals the data key for that device alone.
import { fromBase64, toBase64 } from "../keys/bytes";
import type { SyncKeyManager } from "../keys/keyManager";
import { isKeyManagerError } from "../keys/errors";
import {
  commitmentMatches,
  confirmationNumber,
  decoyNumbers,
  deriveTransferKey,
  generateEcdhPair,
  sharedSecret,
  wrapForTransfer,
  type EcdhPair,
} from "./approvalCrypto";
import type { Approval, ApprovalApi } from "./approvalApi";

export type ResponderOutcome =
  | "cannotApprove"
  | "handledElsewhere"
  | "failed"
  | "commitmentMismatch"
  | "wrongNumber"
  | "sent"
  | "delivered"
  | "expired";

export type ResponderState =
  | { kind: "confirm" }
  | { kind: "waiting" }
  | { kind: "numbers"; numbers: string[] }
  | { kind: "finished"; outcome: ResponderOutcome };

const errorCode = (error: unknown) => (error as { code?: unknown } | null)?.code;

export class ApprovalResponder {
  state: ResponderState = { kind: "confirm" };
  private pair: EcdhPair | null = null;
  private expected: string | null = null;
  private requesterPub: Uint8Array<ArrayBuffer> | null = null;
  private key: { dek: Uint8Array<ArrayBuffer>; keyId: string } | null = null;

  constructor(
    private readonly api: ApprovalApi,
    private readonly manager: SyncKeyManager,
    /** The approval as first shown: its commitment is the one the reveal must match. */
    readonly approval: Approval,
  ) {}

  private finish(outcome: ResponderOutcome): ResponderState {
    return (this.state = { kind: "finished", outcome });
  }

  async accept(): Promise<ResponderState> {
    if (!this.approval.commitment) return this.finish("cannotApprove");
    try {
      this.key = await this.manager.localKey();
    } catch (error) {
      if (isKeyManagerError(error, "LOCAL_KEY_UNAVAILABLE")) return this.finish("cannotApprove");
      throw error;
    }
    this.pair = await generateEcdhPair();
    try {
      await this.api.accept(this.approval.id, toBase64(this.pair.publicKey));
    } catch (error) {
      return this.finish(errorCode(error) === "APPROVAL_NOT_PENDING" ? "handledElsewhere" : "failed");
    }
    return (this.state = { kind: "waiting" });
  }

  async poll(): Promise<ResponderState> {
    if (this.state.kind !== "waiting" || !this.pair) return this.state;
    const snapshot = await this.api.snapshot(this.approval.id);
    if (!snapshot) return this.state;
    if (snapshot.status === "APPROVED") return this.finish("delivered");
    if (snapshot.status === "PENDING") return this.state;
    if (snapshot.status !== "ACCEPTED") return this.finish("expired");
    const requesterPub = snapshot.requesterPub ? fromBase64(snapshot.requesterPub) : null;
    const nonce = snapshot.requesterNonce ? fromBase64(snapshot.requesterNonce) : null;
    if (!requesterPub || !nonce) return this.state;
    if (!(await commitmentMatches(this.approval.commitment ?? "", requesterPub, nonce))) {
      await this.api.deny(this.approval.id, "COMMITMENT_MISMATCH").catch(() => undefined);
      return this.finish("commitmentMismatch");
    }
    this.requesterPub = requesterPub;
    this.expected = await confirmationNumber(this.approval.id, requesterPub, this.pair.publicKey, nonce);
    return (this.state = { kind: "numbers", numbers: decoyNumbers(this.expected) });
  }

  async choose(number: string): Promise<ResponderState> {
    if (this.state.kind !== "numbers" || !this.pair || !this.requesterPub || !this.key || !this.approval.commitment) return this.state;
    if (number !== this.expected) {
      await this.api.deny(this.approval.id, "WRONG_NUMBER").catch(() => undefined);
      return this.finish("wrongNumber");
    }
    try {
      const shared = await sharedSecret(this.pair.privateKey, this.requesterPub);
      const transfer = await deriveTransferKey(shared, this.approval.id, this.approval.commitment, this.pair.publicKey);
      const transferKey = await wrapForTransfer(transfer, this.key.dek, this.approval.id, this.key.keyId);
      await this.api.approve(this.approval.id, { transferKey, keyId: this.key.keyId });
    } catch {
      return this.finish("failed");
    }
    return this.finish("sent");
  }

  /** "No, it's not me". */
  async deny(): Promise<void> {
    await this.api.deny(this.approval.id, "USER").catch(() => undefined);
    this.finish("expired");
  }
}
