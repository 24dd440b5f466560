// Another computer of the account, played by the test over the service's API with the app's
// own key code (loaded through tsx): it signs in, is confirmed by an e-mailed code, and starts
// the account's sync again under a new key with a recovery code, as a person would there.
import { randomBytes } from "../../frontend/src/account/sync/keys/bytes";
import { computeKeyId, generateDataKey } from "../../frontend/src/account/sync/keys/keyMaterial";
import { deriveRecoveryKey, encodeRecoveryCode, groupRecoveryCode, RECOVERY_CODE_BYTES, wrapForRecovery } from "../../frontend/src/account/sync/keys/recoveryCode";

type Answer = { status: number; body: Record<string, unknown> | null };
export interface ServiceApi {
  call(method: string, path: string, body?: unknown, token?: string): Promise<Answer>;
  hook(method: string, path: string, body?: unknown): Promise<Record<string, unknown>>;
}

function expectOk(answer: Answer, what: string): Record<string, unknown> {
  if (answer.status >= 400) throw new Error(`${what}: ${answer.status} ${JSON.stringify(answer.body)}`);
  return answer.body ?? {};
}

export class OtherDevice {
  private constructor(
    private readonly service: ServiceApi,
    private readonly token: string,
    readonly accountId: string,
  ) {}

  /** Signs in as another computer and confirms it with the code the service mails. */
  static async signIn(service: ServiceApi, email: string, password: string): Promise<OtherDevice> {
    const login = expectOk(
      await service.call("POST", "/auth/login", { email, password, deviceId: "a0a0a0a0-0000-4000-8000-000000000002", deviceName: "Kelvara • Portatile", platform: "MAC" }),
      "signing in",
    );
    const token = login.accessToken as string;
    const created = expectOk(await service.call("POST", "/sync/approvals", { protocol: 2, purpose: "TRUST", commitment: "c".repeat(64) }, token), "asking for trust");
    const approvalId = created.approvalId as string;
    if (created.mode !== "EMAIL_ONLY") expectOk(await service.call("POST", `/sync/approvals/${approvalId}/email`, {}, token), "asking for the code");
    const { messages } = (await service.hook("GET", "/outbox")) as { messages: { kind: string; token: string }[] };
    const code = messages.filter((message) => message.kind === "approval-code").at(-1)!.token;
    expectOk(await service.call("POST", `/sync/approvals/${approvalId}/email/verify`, { code }, token), "confirming the device");
    return new OtherDevice(service, token, login.userId as string);
  }

  /** Replaces the account's key (the service drops its data) and makes a recovery code for the new one. */
  async resetKey(): Promise<{ keyId: string; recoveryCode: string }> {
    const dataKey = generateDataKey();
    const keyId = await computeKeyId(dataKey);
    expectOk(await this.service.call("POST", "/sync/reset", { newKeyId: keyId, confirm: "RESET" }, this.token), "resetting the key");
    const codeBytes = randomBytes(RECOVERY_CODE_BYTES);
    const recoveryWrap = await wrapForRecovery(await deriveRecoveryKey(codeBytes, this.accountId), dataKey, keyId);
    expectOk(await this.service.call("PUT", "/me/sync-recovery", { recoveryWrap, expectedKeyId: keyId }, this.token), "storing the recovery wrap");
    return { keyId, recoveryCode: groupRecoveryCode(encodeRecoveryCode(codeBytes)) };
  }
}
