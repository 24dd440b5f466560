// One reference service for device tests, with the build's service address pointed at it,
// and the account steps those tests share.
import { vi } from "vitest";
import { startService, type RunningService } from "../../fakes/service/server";
import { serviceClient, type ServiceClient } from "../../fakes/service/testClient";

export const PASSWORD = "Segreta#2026";
export const EMAIL = "ada@example.test";

export interface SyncWorld {
  service: RunningService;
  client: ServiceClient;
  close(): Promise<void>;
}

export async function startSyncWorld(): Promise<SyncWorld> {
  const service = await startService();
  vi.doMock("../src/build-settings", () => ({
    APP_VERSION: "0.3.7",
    SERVICE_BASE_URL: service.origin,
    AI_API_BASE_URL: `${service.origin}/api/v1/ai`,
    GOOGLE_CLIENT_ID: "",
    GOOGLE_CLIENT_SECRET: "",
    PRIVACY_URL: "",
    FONT_HOST: "",
    CATALOG_ATTRIBUTION_URL: "",
  }));
  return {
    service,
    client: serviceClient(service.origin),
    close: async () => {
      vi.doUnmock("../src/build-settings");
      await service.close();
    },
  };
}

const accessTokenIn = (storage: Storage) => (JSON.parse(storage.getItem("kelvara.authState") ?? "{}") as { accessToken?: string }).accessToken ?? "";

/** Trusts a signed-in device the way a person without another device does: a code by e-mail. */
export async function trustByEmail(client: ServiceClient, storage: Storage): Promise<void> {
  const token = accessTokenIn(storage);
  const created = await client.call<{ approvalId?: string; mode: string }>("POST", "/sync/approvals", { protocol: 2, purpose: "TRUST", commitment: "c".repeat(64) }, token);
  if (!created.body.approvalId) return;
  await client.call("POST", `/sync/approvals/${created.body.approvalId}/email`, {}, token);
  const { messages } = await client.hook<{ messages: { kind: string; token: string }[] }>("GET", "/outbox");
  const code = messages.filter((message) => message.kind === "approval-code").at(-1)!.token;
  const verified = await client.call("POST", `/sync/approvals/${created.body.approvalId}/email/verify`, { code }, token);
  if (verified.status !== 200) throw new Error(`trusting the device failed: ${JSON.stringify(verified.body)}`);
}
