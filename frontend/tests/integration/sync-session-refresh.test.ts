// @vitest-environment jsdom
// The sync's own refresh token (kept by older installations) against the reference service,
// through the real host: callers at the same moment share one refresh, whose rotated token is
// kept, since the service revokes the session when a refresh token is used twice.
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startService, type RunningService } from "../../../fakes/service/server";
import { serviceClient, type ServiceClient } from "../../../fakes/service/testClient";
import { startHarness, type Harness } from "../harness";

type Api = typeof import("../../src/account/accountApi");
type SyncState = typeof import("../../src/account/sync/syncState");

const SYNC_REFRESH_KEY = "refresh-token";
const adult = { band: "adult", source: "self_declared" } as const;

let service: RunningService;
let host: Harness;
let client: ServiceClient;
let api: Api;
let sync: SyncState;
let refreshToken: string;

beforeAll(async () => {
  [service, host] = await Promise.all([startService(), startHarness({ privateSession: true, machineId: "fedcba9876543210fedcba9876543210" })]);
  client = serviceClient(service.origin);
  vi.doMock("../../src/build-settings", () => ({ APP_VERSION: "0.3.7", SERVICE_BASE_URL: service.origin, GOOGLE_CLIENT_ID: "", GOOGLE_CLIENT_SECRET: "" }));
  const age = await import("../../src/account/agePolicy");
  age.installAgePolicy();
  [api, sync] = await Promise.all([import("../../src/account/accountApi"), import("../../src/account/sync/syncState")]);
  refreshToken = (await api.register("ada@example.test", "Segreta#2026", "Ada", adult)).refreshToken;
  // Only the sync's own session is left: the account's is signed out of this page.
  localStorage.removeItem("kelvara.authState");
}, 120_000);

afterAll(async () => {
  await Promise.all([host.stop(), service.close()]);
  vi.doUnmock("../../src/build-settings");
});

beforeEach(async () => {
  await client.hook("DELETE", "/faults");
  await host.bridge.invoke("keychain_delete", { key: SYNC_REFRESH_KEY });
  sync.setAccessToken(null);
});

const keychain = (key: string) => host.bridge.invoke("keychain_get", { key }).then((value) => value as string, () => null);
const refreshRequests = () => host.calls.filter((call) => call.cmd === "post_sync_request" && (call.args.input as { endpoint: string }).endpoint === "/auth/refresh").length;

describe("the sync's own session", () => {
  it("refreshes once for callers at the same moment, keeps the rotated token and refreshes again with it", async () => {
    await host.bridge.invoke("keychain_set", { key: SYNC_REFRESH_KEY, value: refreshToken });
    await client.hook("POST", "/faults", { path: "/api/v1/auth/refresh", delayMs: 200, times: 1 });
    const before = refreshRequests();
    const tokens = await Promise.all([sync.ensureAccessToken(), sync.ensureAccessToken(), sync.refreshSyncSession()]);
    expect(refreshRequests() - before).toBe(1);
    expect(tokens[0]).toEqual(expect.any(String));
    expect(new Set(tokens).size).toBe(1);
    expect(sync.getAccessToken()).toBe(tokens[0]);
    const rotated = await keychain(SYNC_REFRESH_KEY);
    expect(rotated).not.toBe(refreshToken);

    const again = await sync.refreshSyncSession();
    expect(refreshRequests() - before).toBe(2);
    expect(again).toEqual(expect.any(String));
    expect(await keychain(SYNC_REFRESH_KEY)).not.toBe(rotated);
    refreshToken = (await keychain(SYNC_REFRESH_KEY))!;
  });

  it.each([
    ["a new access token only: the refresh token stays", { accessToken: "nuovo" }, "nuovo", "kept"],
    ["no access token: nothing, and the refresh token stays", { refreshToken: "altro" }, null, "kept"],
    ["an access token that is not text: nothing", { accessToken: 5, refreshToken: "altro" }, null, "kept"],
  ])("takes from an answer with %s", async (_case, answer, token, refresh) => {
    await host.bridge.invoke("keychain_set", { key: SYNC_REFRESH_KEY, value: "vecchio" });
    await client.hook("POST", "/faults", { path: "/api/v1/auth/refresh", json: answer, times: 1 });
    expect(await sync.refreshSyncSession()).toBe(token);
    expect(sync.getAccessToken()).toBe(token);
    expect(await keychain(SYNC_REFRESH_KEY)).toBe(refresh === "kept" ? "vecchio" : refresh);
  });

  it("gives nothing without a refresh token, asking nothing, and nothing when the service refuses it", async () => {
    const before = refreshRequests();
    expect(await sync.refreshSyncSession()).toBeNull();
    expect(await sync.ensureAccessToken()).toBeNull();
    expect(refreshRequests()).toBe(before);
    await host.bridge.invoke("keychain_set", { key: SYNC_REFRESH_KEY, value: "non-valido" });
    expect(await sync.refreshSyncSession()).toBeNull();
    expect(await sync.ensureAccessToken()).toBeNull();
    expect(refreshRequests()).toBe(before + 2);
    expect(sync.getAccessToken()).toBeNull();
  });
});
