// One reference service for device tests, with the build's service address pointed at it,
// and the account steps those tests share.
import { afterAll, afterEach, beforeAll, beforeEach, vi } from "vitest";
import { startDevice, type Device, type DeviceOptions } from "./devices";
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

/** The modules every sync device test loads on each device. */
export async function loadSyncModules() {
  const [api, session, sync, keys, approval, boards, data, age] = await Promise.all([
    import("../src/account/accountApi"),
    import("../src/account/session"),
    import("../src/account/sync"),
    import("../src/account/sync/keys"),
    import("../src/account/sync/approval"),
    import("../src/boards/repository"),
    import("../src/data"),
    import("../src/account/agePolicy"),
  ]);
  age.installAgePolicy();
  sync.setSyncDelays({ batchGapMs: 0, rateLimitWaitMs: 0 });
  return { api, session, sync, keys, approval, boards, data };
}
export type SyncModules = Awaited<ReturnType<typeof loadSyncModules>>;

export interface DeviceWorld<M> {
  readonly world: SyncWorld;
  /** Starts a device that the world stops after the test. */
  device(name: string, options?: DeviceOptions): Promise<Device<M>>;
}

/** One service for the test file, reset before each test; the devices a test starts stop after it. */
export function setUpDeviceWorld<M>(load: () => Promise<M>): DeviceWorld<M> {
  // Each test starts two or three hosts with their own databases: slow on a busy machine.
  vi.setConfig({ testTimeout: 180_000, hookTimeout: 120_000 });
  let world: SyncWorld | null = null;
  const devices: Device<M>[] = [];
  beforeAll(async () => {
    world = await startSyncWorld();
  });
  afterAll(() => world?.close());
  beforeEach(() => world!.client.hook("POST", "/reset"));
  afterEach(async () => {
    await Promise.all(devices.splice(0).map((device) => device.stop()));
  });
  return {
    get world() {
      if (!world) throw new Error("the sync world starts before the tests");
      return world;
    },
    async device(name, options) {
      const started = await startDevice(name, load, options);
      devices.push(started);
      return started;
    },
  };
}
