// @vitest-environment jsdom
// The account layer against the reference service, through the real host (its own keyring
// and desktop session): sign-in in every form, the session's refresh rules, the offline
// grace, the age gate and the device rules.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startGoogleFake, type GoogleFake } from "../../../fakes/google/server";
import { startService, type RunningService } from "../../../fakes/service/server";
import { serviceClient, type ServiceClient } from "../../../fakes/service/testClient";
import { failure } from "../failure";
import { startHarness, type Harness } from "../harness";

type Api = typeof import("../../src/account/accountApi");
type Session = typeof import("../../src/account/session");
type Age = typeof import("../../src/account/agePolicy");
type Providers = typeof import("../../src/account/providers");
type Requests = typeof import("../../src/account/serverRequest");
type Diagnostics = typeof import("../../src/shell/diagnostics");

const PASSWORD = "Segreta#2026";
const CLIENT_ID = "kelvara-test.apps.googleusercontent.com";
const GOOGLE_PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 6;
const MACHINE_ID = "0123456789abcdef0123456789abcdef";
const adult = { band: "adult", source: "self_declared" } as const;

let service: RunningService;
let google: GoogleFake;
let host: Harness;
let client: ServiceClient;
let storage: Storage;
let api: Api;
let session: Session;
let age: Age;
let providers: Providers;
let requests: Requests;
let diagnostics: Diagnostics;

beforeAll(async () => {
  google = await startGoogleFake({ port: GOOGLE_PORT, clientId: CLIENT_ID });
  [service, host] = await Promise.all([
    startService({ google: { clientIds: [CLIENT_ID], certsUrl: google.certsUrl, issuers: ["https://accounts.google.com"] } }),
    startHarness({ privateSession: true, machineId: MACHINE_ID }),
  ]);
  client = serviceClient(service.origin);
  storage = localStorage;
  storage.setItem("kelvara.debugMode", "true");
  vi.doMock("../../src/build-settings", () => ({
    APP_VERSION: "0.3.7",
    SERVICE_BASE_URL: service.origin,
    GOOGLE_CLIENT_ID: CLIENT_ID,
    GOOGLE_CLIENT_SECRET: "",
  }));
  [api, session, age, providers, requests, diagnostics] = await Promise.all([
    import("../../src/account/accountApi"),
    import("../../src/account/session"),
    import("../../src/account/agePolicy"),
    import("../../src/account/providers"),
    import("../../src/account/serverRequest"),
    import("../../src/shell/diagnostics"),
  ]);
  age.installAgePolicy();
});

afterAll(async () => {
  await Promise.all([host.stop(), service.close(), google.close()]);
  vi.doUnmock("../../src/build-settings");
});

beforeEach(async () => {
  await client.hook("POST", "/reset");
  await api.logout();
  for (const key of ["kelvara.authState", "kelvara.age.policy.v1", "kelvara.sync.accountId"]) storage.removeItem(key);
});
afterEach(() => vi.useRealTimers());

const keychain = (key: string) => host.bridge.invoke("keychain_get", { key }).then((v) => v as string, () => null);
const refreshRequests = () =>
  host.calls.filter((call) => call.cmd === "post_sync_request" && (call.args.input as { endpoint: string }).endpoint === "/auth/refresh").length;


const registerAda = () => api.register("ada@example.test", PASSWORD, "Ada", adult);

/** Signs in while the service's clock is behind, so the access token is already expired here. */
async function signInWithExpiredToken(): Promise<void> {
  await registerAda();
  await client.hook("POST", "/clock", { offsetSeconds: -3600 });
  await api.login("ada@example.test", PASSWORD);
  await client.hook("POST", "/clock", { offsetSeconds: 0 });
}

describe("password sign-in", () => {
  it("registers, keeps the refresh token only in the credential store, signs out and in again", async () => {
    const registered = await registerAda();
    const stored = JSON.parse(storage.getItem("kelvara.authState") ?? "{}") as Record<string, unknown>;
    expect(Object.keys(stored)).toEqual(["accessToken", "userId", "accountEmail", "lastValidatedAt", "offlineGraceStartedAt"]);
    expect(stored).toMatchObject({ userId: registered.userId, accountEmail: "ada@example.test", offlineGraceStartedAt: null });
    expect(await keychain("account-refresh-token")).toBe(registered.refreshToken);
    expect(age.loadAgePolicy()).toMatchObject({ band: "adult", source: "self_declared" });
    expect(storage.getItem("kelvara.sync.accountId")).toBe(registered.userId);

    const { devices } = (await client.call<{ devices: { id: string; name: string }[] }>("GET", "/me/devices", undefined, registered.accessToken)).body;
    expect(devices).toEqual([expect.objectContaining({ id: await host.bridge.invoke("get_stable_device_id"), name: expect.stringMatching(/^Kelvara • /) })]);

    await api.logout();
    expect([await session.isLoggedIn(), await keychain("account-refresh-token"), age.loadAgePolicy()]).toEqual([false, null, null]);
    expect((await client.call("POST", "/auth/refresh", { refreshToken: registered.refreshToken })).status).toBe(401);

    const again = await api.login("ada@example.test", PASSWORD);
    expect(again.userId).toBe(registered.userId);
    expect(await session.getValidAccessToken()).toBe(again.accessToken);
    expect(session.getStoredEmail()).toBe("ada@example.test");
  });

  it("reports a wrong password with the service's code and stores nothing", async () => {
    await registerAda();
    await api.logout();
    const error = await failure(api.login("ada@example.test", "Sbagliata#1"));
    expect(error).toMatchObject({ status: 401, code: "INVALID_CREDENTIALS" });
    expect([storage.getItem("kelvara.authState"), await keychain("account-refresh-token")]).toEqual([null, null]);
  });

  it("asks for the authenticator code and signs in with it", async () => {
    const { accessToken } = await registerAda();
    await client.call("POST", "/auth/totp/setup", { password: PASSWORD }, accessToken);
    const code = async () => (await client.hook<{ code: string }>("GET", "/totp?email=ada@example.test")).code;
    await client.call("POST", "/auth/totp/verify", { token: await code() }, accessToken);
    await api.logout();
    expect(await failure(api.login("ada@example.test", PASSWORD))).toMatchObject({ status: 401, code: "TOTP_REQUIRED" });
    await client.hook("POST", "/clock", { advanceSeconds: 30 });
    const signedIn = await api.login("ada@example.test", PASSWORD, await code());
    expect(signedIn.syncMfaVerified).toBe(true);
    expect(await session.isLoggedIn()).toBe(true);
  });

  it("signing in as another account forgets the previous account's sync secrets", async () => {
    await registerAda();
    for (const key of ["sync-dek-record-v1", "sync-password"]) await host.bridge.invoke("keychain_set", { key, value: "x" });
    await api.register("bea@example.test", PASSWORD, undefined, adult);
    expect([await keychain("sync-dek-record-v1"), await keychain("sync-password")]).toEqual([null, null]);
  });

  it("refuses a sign-in beyond the account's device limit", async () => {
    await client.call("POST", "/auth/register", { email: "ada@example.test", password: PASSWORD, ageDeclaration: adult, deviceId: "phone", deviceName: "Phone", platform: "MAC" });
    await client.hook("POST", "/settings", { deviceLimit: 1 });
    try {
      expect(await failure(api.login("ada@example.test", PASSWORD))).toMatchObject({ status: 403, code: "DEVICE_LIMIT_REACHED" });
    } finally {
      await client.hook("POST", "/settings", { deviceLimit: 5 });
    }
  });

  it("never puts a token, password or code into the diagnostics", async () => {
    diagnostics.clearDiagnosticEvents();
    const registered = await registerAda();
    await failure(api.login("ada@example.test", "Sbagliata#1"));
    await client.hook("POST", "/clock", { offsetSeconds: -3600 });
    await api.login("ada@example.test", PASSWORD);
    await client.hook("POST", "/clock", { offsetSeconds: 0 });
    await session.getValidAccessToken();
    const recorded = JSON.stringify(diagnostics.getDiagnosticEvents());
    expect(recorded).toContain("Token account aggiornato");
    for (const secret of [PASSWORD, "Sbagliata#1", registered.accessToken, registered.refreshToken, await keychain("account-refresh-token")])
      expect(recorded).not.toContain(secret);
  });
});

describe("keeping the session", () => {
  it.each([
    [119, true],
    [121, false],
  ])("a token with %i seconds left is refreshed: %s", async (ttl, refreshed) => {
    await client.hook("POST", "/settings", { accessTokenTtlSeconds: ttl });
    try {
      const { accessToken } = await registerAda();
      const before = refreshRequests();
      const token = await session.getValidAccessToken();
      expect([refreshRequests() - before, token === accessToken]).toEqual([refreshed ? 1 : 0, !refreshed]);
    } finally {
      await client.hook("POST", "/settings", { accessTokenTtlSeconds: 900 });
    }
  });

  it("refreshes an expired token once for concurrent callers and stores the rotated refresh token", async () => {
    await signInWithExpiredToken();
    const oldRefresh = await keychain("account-refresh-token");
    const before = refreshRequests();
    const [first, second] = await Promise.all([session.getValidAccessToken(), session.getValidAccessToken()]);
    expect(refreshRequests() - before).toBe(1);
    expect(first).toBe(second);
    expect((await client.call("GET", "/me", undefined, first!)).status).toBe(200);
    const rotated = await keychain("account-refresh-token");
    expect(rotated).not.toBeNull();
    expect(rotated).not.toBe(oldRefresh);
  });

  it("ends the session when the service rejects a reused refresh token", async () => {
    await signInWithExpiredToken();
    const used = (await keychain("account-refresh-token"))!;
    await session.refreshAccessToken();
    await host.bridge.invoke("keychain_set", { key: "account-refresh-token", value: used });
    const state = JSON.parse(storage.getItem("kelvara.authState")!) as Record<string, unknown>;
    const expired = `e30.${btoa(JSON.stringify({ exp: Math.floor(Date.now() / 1000) - 5 }))}.x`;
    storage.setItem("kelvara.authState", JSON.stringify({ ...state, accessToken: expired }));
    expect(await session.getValidAccessToken()).toBeNull();
    expect([storage.getItem("kelvara.authState"), await keychain("account-refresh-token"), age.loadAgePolicy()]).toEqual([null, null, null]);
  });

  it("keeps an unreachable session usable for 48 hours, then ends it", async () => {
    await signInWithExpiredToken();
    const expired = (JSON.parse(storage.getItem("kelvara.authState")!) as { accessToken: string }).accessToken;
    await client.hook("POST", "/faults", { path: "/api/v1/auth/refresh", drop: true });
    try {
      vi.useFakeTimers({ toFake: ["Date"], now: Date.now() });
      expect(await session.getValidAccessToken()).toBe(expired);
      vi.setSystemTime(Date.now() + 47 * 3_600_000);
      expect(await session.getValidAccessToken()).toBe(expired);
      expect(await session.isLoggedIn()).toBe(true);
      vi.setSystemTime(Date.now() + 2 * 3_600_000);
      expect(await session.getValidAccessToken()).toBeNull();
      expect(await session.isLoggedIn()).toBe(false);
    } finally {
      await client.hook("DELETE", "/faults");
    }
  });

  it("a successful refresh ends the grace", async () => {
    await signInWithExpiredToken();
    await client.hook("POST", "/faults", { path: "/api/v1/auth/refresh", drop: true, times: 1 });
    await session.getValidAccessToken();
    expect(JSON.parse(storage.getItem("kelvara.authState")!).offlineGraceStartedAt).not.toBeNull();
    await session.getValidAccessToken();
    expect(JSON.parse(storage.getItem("kelvara.authState")!).offlineGraceStartedAt).toBeNull();
  });
});

describe("age gate", () => {
  const sentRequests = () => host.calls.filter((call) => call.cmd === "post_sync_request").length;

  it.each([
    ["under16", "GET", "/foods/search", "ACCOUNT_AGE_RESTRICTED"],
    ["under16", "POST", "/sync/push", "ACCOUNT_AGE_RESTRICTED"],
    ["16to17", "POST", "/ai/message", "ADULT_FEATURE_REQUIRED"],
    ["16to17", "POST", "/recipes/publications", "ADULT_FEATURE_REQUIRED"],
    ["none", "POST", "/auth/register", "AGE_DECLARATION_REQUIRED"],
  ])("with band %s, %s %s fails with %s before anything is sent", async (band, method, path, code) => {
    if (band !== "none") age.saveSelfDeclaredAgeBand(band as "under16" | "16to17");
    const before = sentRequests();
    expect(await failure(requests.serverRequest(method, path, { body: {} }))).toMatchObject({ status: 403, code });
    expect(sentRequests()).toBe(before);
  });

  it("lets an under-16 band remove a device, and the service refuses its online requests too", async () => {
    const { accessToken } = await registerAda();
    await api.updateAccountAgeBand("under16");
    expect(age.loadAgePolicy()).toMatchObject({ band: "under16", source: "self_declared" });
    expect(await failure(requests.serverRequest("DELETE", "/me/devices/elsewhere", { accessToken }))).toMatchObject({ status: 404 });
    expect((await client.call("GET", "/me/devices", undefined, accessToken)).body).toEqual({ error: "ACCOUNT_AGE_RESTRICTED" });
    expect(await failure(api.register("bea@example.test", PASSWORD, undefined, { band: "under16", source: "self_declared" }))).toMatchObject({
      code: "ACCOUNT_AGE_RESTRICTED",
    });
  });
});

describe("devices", () => {
  it("a machine without a stable id signs in as one device every time", async () => {
    const other = await startHarness({ privateSession: true, machineId: "", install: false });
    globalThis.__KELVARA__ = other.bridge;
    try {
      await registerAda();
      await api.logout();
      const { accessToken } = await api.login("ada@example.test", PASSWORD);
      const { devices } = (await client.call<{ devices: { id: string }[] }>("GET", "/me/devices", undefined, accessToken)).body;
      expect(devices.map((device) => device.id)).toEqual([await other.bridge.invoke("get_or_create_device_fingerprint")]);
      expect(await session.getCurrentAccountDeviceId()).toBe(devices[0].id);
      await api.logout();
    } finally {
      globalThis.__KELVARA__ = host.bridge;
      await other.stop();
    }
  });
});

describe("providers", () => {
  it("signs in with Google end to end, asking for the age band of a new account", async () => {
    google.consent = { identity: { sub: "g-7", email: "Gina@Example.test", name: "Gina" } };
    const idToken = await providers.startGoogleSignIn();
    expect(host.visitedUrls()[0]).toMatch(new RegExp(`^http://127\\.0\\.0\\.1:${GOOGLE_PORT}/o/oauth2/v2/auth\\?client_id=`));
    expect(await failure(api.loginWithGoogle(idToken))).toMatchObject({ status: 403, code: "AGE_DECLARATION_REQUIRED" });
    const answer = await api.loginWithGoogle(idToken, undefined, adult);
    expect(answer).toMatchObject({ email: "gina@example.test", isNewUser: true });
    expect(session.getStoredEmail()).toBe("gina@example.test");
    expect(await session.isLoggedIn()).toBe(true);
  });

  it("reports a declined Google consent as a cancellation", async () => {
    google.consent = { decline: true };
    const error = await failure(providers.startGoogleSignIn());
    expect(providers.isSignInCancellation(error)).toBe(true);
  });

  it("polls an Apple flow to completion and signs in", async () => {
    await client.hook("POST", "/apple/consent", { outcome: "approve", sub: "a-1", email: "apple.user@example.test", name: "Al" });
    const credential = await providers.startAppleSignIn();
    expect(credential.name).toBe("Al");
    const answer = await api.loginWithApple(credential, undefined, adult);
    expect(answer.email).toBe("apple.user@example.test");
  });

  it("gives up on an Apple flow after 300 seconds", async () => {
    await client.hook("POST", "/apple/consent", { outcome: "wait" });
    let now = 0;
    let polls = 0;
    const timing = { now: () => now, sleep: async (ms: number) => void (now += ms * 60, polls++) };
    expect(await failure(providers.startAppleSignIn(timing))).toMatchObject({ code: "APPLE_AUTH_TIMEOUT", message: "La richiesta Apple è scaduta. Riprova." });
    expect(polls).toBe(5);
  });
});
