// The new device's side of an approval (protocol 2): it commits to its key, waits for another
// device to accept, reveals its key, shows the number, and opens the data key sealed for it.
// The approving device's key is fixed when this device first reveals its own: the service
// learns the revealed key, so any approving key it shows afterwards could be one it picked
// to match the number, and ends the approval.
import { constantTimeEqual, fromBase64, toBase64 } from "../keys/bytes";
import { SyncKeyExchangeError } from "../keys/errors";
import type { SyncKeyManager } from "../keys/keyManager";
import {
  confirmationNumber,
  deriveTransferKey,
  generateEcdhPair,
  makeCommitment,
  newNonce,
  sharedSecret,
  unwrapTransfer,
  type EcdhPair,
} from "./approvalCrypto";
import { isTrustedApprovalResult, type ApprovalApi, type ApprovalPurpose } from "./approvalApi";

export type RequesterState =
  | { kind: "waiting" }
  | { kind: "confirmNumber"; number: string }
  | { kind: "completed"; keyId: string }
  | { kind: "trusted" }
  | { kind: "trustedWithoutKey" }
  | { kind: "emailCodeSent" }
  | { kind: "denied" }
  | { kind: "expired" };

export const FINAL_REQUESTER_STATES: readonly RequesterState["kind"][] = ["completed", "trusted", "trustedWithoutKey", "denied", "expired"];

const bytesOf = (text: string | null) => (text ? fromBase64(text) : null);

export class ApprovalRequester {
  approvalId: string | null = null;
  purpose: ApprovalPurpose = "TRUST";
  targetDevices: string[] = [];
  emailMasked: string | null = null;
  expiresAt: string | null = null;
  state: RequesterState = { kind: "waiting" };
  private revealed = false;
  /** The approving device's key this device revealed its own to; the only one it accepts. */
  private approverPub: Uint8Array<ArrayBuffer> | null = null;

  private constructor(
    private readonly api: ApprovalApi,
    private readonly manager: SyncKeyManager,
    private readonly pair: EcdhPair,
    private readonly nonce: Uint8Array<ArrayBuffer>,
    readonly commitment: string,
  ) {}

  static async create(api: ApprovalApi, manager: SyncKeyManager): Promise<ApprovalRequester> {
    const pair = await generateEcdhPair();
    const nonce = newNonce();
    return new ApprovalRequester(api, manager, pair, nonce, await makeCommitment(pair.publicKey, nonce));
  }

  async start(purpose: ApprovalPurpose): Promise<RequesterState> {
    this.purpose = purpose;
    const created = await this.api.create({ protocol: 2, purpose, commitment: this.commitment });
    this.targetDevices = created.targetDevices.map((device) => device.name);
    this.emailMasked = created.emailMasked;
    this.expiresAt = created.expiresAt;
    if (isTrustedApprovalResult(created.mode)) return (this.state = { kind: "trusted" });
    if (!created.approvalId) return (this.state = { kind: "expired" });
    this.approvalId = created.approvalId;
    return (this.state = created.mode === "EMAIL_ONLY" ? { kind: "emailCodeSent" } : { kind: "waiting" });
  }

  async poll(): Promise<RequesterState> {
    if (!this.approvalId || FINAL_REQUESTER_STATES.includes(this.state.kind)) return this.state;
    const approval = await this.api.snapshot(this.approvalId);
    if (!approval) return (this.state = { kind: "expired" });
    switch (approval.status) {
      case "PENDING":
        return (this.state = { kind: "waiting" });
      case "ACCEPTED": {
        const approverPub = bytesOf(approval.approverPub);
        if (!approverPub) return (this.state = { kind: "waiting" });
        const pinned = this.pin(approverPub);
        if (!pinned) return (this.state = await this.refuse());
        if (!this.revealed) {
          await this.api.reveal(this.approvalId, toBase64(this.pair.publicKey), toBase64(this.nonce));
          this.revealed = true;
        }
        return (this.state = { kind: "confirmNumber", number: await confirmationNumber(this.approvalId, this.pair.publicKey, pinned, this.nonce) });
      }
      case "APPROVED":
        return (this.state = await this.receive(approval.approverPub, approval.transferKey));
      case "DENIED":
        return (this.state = { kind: "denied" });
      default:
        return (this.state = { kind: "expired" });
    }
  }

  /** Fixes the approving key at the first reveal; null for any other key afterwards. */
  private pin(approverPub: Uint8Array<ArrayBuffer>): Uint8Array<ArrayBuffer> | null {
    this.approverPub ??= approverPub;
    return constantTimeEqual(this.approverPub, approverPub) ? this.approverPub : null;
  }

  /** Ends an approval whose approving key changed: this device takes no key from it. */
  private async refuse(): Promise<RequesterState> {
    if (this.approvalId) await this.api.cancel(this.approvalId).catch(() => undefined);
    return { kind: "denied" };
  }

  private async receive(approverPubText: string | null, transferKey: string | null): Promise<RequesterState> {
    const approverPub = bytesOf(approverPubText);
    if (!approverPub || !transferKey || !this.approvalId) return { kind: "trustedWithoutKey" };
    // A key sealed by an approving device this one never revealed to cannot be the other device's.
    const pinned = this.approverPub && this.pin(approverPub);
    if (!pinned) return this.refuse();
    try {
      const profile = await this.manager.server.fetchProfile();
      const transfer = await deriveTransferKey(await sharedSecret(this.pair.privateKey, pinned), this.approvalId, this.commitment, pinned);
      const dek = await unwrapTransfer(transfer, transferKey, this.approvalId, profile.syncKeyId ?? "");
      const keyId = await this.manager.storeTransferredKey({ dek, approvalId: this.approvalId });
      return { kind: "completed", keyId };
    } catch (error) {
      if (error instanceof SyncKeyExchangeError) return { kind: "denied" };
      throw error;
    }
  }

  /** Asks for a code by e-mail (trust only). */
  async requestEmailCode(): Promise<string | null> {
    if (!this.approvalId) return null;
    const answer = await this.api.email(this.approvalId);
    this.emailMasked = answer.emailMasked ?? this.emailMasked;
    this.state = { kind: "emailCodeSent" };
    return this.emailMasked;
  }

  async verifyEmailCode(code: string): Promise<RequesterState> {
    if (!this.approvalId) return this.state;
    await this.api.verifyEmail(this.approvalId, code);
    return (this.state = { kind: "trustedWithoutKey" });
  }

  async cancel(): Promise<void> {
    if (this.approvalId) await this.api.cancel(this.approvalId).catch(() => undefined);
  }
}
