// The rules the service enforces, over HTTP on loopback.
import { mkdtempSync, rmSync } from "node:fs";
import { generateKeyPairSync } from "node:crypto";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { startGoogleFake, type GoogleFake } from "../google/server";
import { enforceAgeGate } from "./auth";
import { ServiceError } from "./http";
import { startService, type RunningService } from "./server";
import type { Account } from "./store";
import { serviceClient, type ServiceClient } from "./testClient";
import { hotp, matchTotp, base32Encode } from "./totp";

const CLIENT_ID = "kelvara-test.apps.googleusercontent.com";
const PASSWORD = "Segreta#2026";
const adult = { band: "adult", source: "self_declared" };
const device = (id: string) => ({ deviceId: id, deviceName: "Kelvara • Linux", platform: "MAC" });

let service: RunningService;
let google: GoogleFake;
let client: ServiceClient;

beforeAll(async () => {
  google = await startGoogleFake({ clientId: CLIENT_ID });
  service = await startService({ google: { clientIds: [CLIENT_ID], certsUrl: google.certsUrl, issuers: ["https://accounts.google.com"] } });
  client = serviceClient(service.origin);
});
afterAll(async () => {
  await Promise.all([service.close(), google.close()]);
});
beforeEach(() => client.hook("POST", "/reset"));

async function register(email = "ada@example.test", deviceId = "device-a") {
  const answer = await client.call<{ accessToken: string; refreshToken: string; userId: string }>("POST", "/auth/register", {
    email,
    password: PASSWORD,
    ageDeclaration: adult,
    ...device(deviceId),
  });
  expect(answer.status).toBe(200);
  return answer.body;
}

const login = (body: Record<string, unknown>) =>
  client.call<{ accessToken: string; syncMfaVerified: boolean; error?: string }>("POST", "/auth/login", {
    email: "ada@example.test",
    password: PASSWORD,
    ...device("device-a"),
    ...body,
  });

describe("registration", () => {
  it.each([
    ["no declaration", {}, 403, "AGE_DECLARATION_REQUIRED"],
    ["an unknown band", { ageDeclaration: { band: "child", source: "self_declared" } }, 403, "AGE_DECLARATION_REQUIRED"],
    ["an unknown source", { ageDeclaration: { band: "adult", source: "guess" } }, 403, "AGE_DECLARATION_REQUIRED"],
    ["an under-16 band", { ageDeclaration: { band: "under16", source: "self_declared" } }, 403, "ACCOUNT_AGE_RESTRICTED"],
    ["no special character", { ageDeclaration: adult, password: "Segreta2026" }, 400, "WEAK_PASSWORD"],
    ["no upper-case letter", { ageDeclaration: adult, password: "segreta#2026" }, 400, "WEAK_PASSWORD"],
    ["seven characters", { ageDeclaration: adult, password: "Seg#202" }, 400, "WEAK_PASSWORD"],
    ["an address without domain", { ageDeclaration: adult, email: "ada@" }, 400, "INVALID_EMAIL"],
  ])("refuses %s", async (_case, fields, status, code) => {
    const answer = await client.call("POST", "/auth/register", { email: "ada@example.test", password: PASSWORD, ...device("d"), ...fields });
    expect(answer).toEqual({ status, body: { error: code } });
  });

  it("creates the account with its age policy and refuses a second one for the address", async () => {
    const created = await register("Ada@Example.test ");
    const me = await client.call("GET", "/me", undefined, created.accessToken);
    expect(me.body).toMatchObject({ id: created.userId, email: "ada@example.test", emailVerified: false, totpEnabled: false, syncDeviceTrusted: true });
    expect(me.body.agePolicy).toMatchObject({ band: "adult", source: "self_declared", version: 1 });
    const again = await client.call("POST", "/auth/register", { email: "ada@example.test", password: PASSWORD, ageDeclaration: adult, ...device("b") });
    expect(again).toEqual({ status: 409, body: { error: "EMAIL_TAKEN" } });
  });
});

describe("sign-in", () => {
  it("refuses a wrong password alike for unknown addresses, and throttles repeated failures", async () => {
    await register();
    expect((await login({ password: "Sbagliata#1" })).body).toEqual({ error: "INVALID_CREDENTIALS" });
    expect((await login({ email: "nobody@example.test" })).body).toEqual({ error: "INVALID_CREDENTIALS" });
    for (let i = 0; i < 9; i += 1) await login({ password: "Sbagliata#1" });
    expect(await login({})).toMatchObject({ status: 429, body: { error: "TOO_MANY_REQUESTS" } });
  });

  it("asks for the authenticator code once two-factor is on, takes each code once", async () => {
    const { accessToken } = await register();
    const setup = await client.call<{ secret: string; uri: string }>("POST", "/auth/totp/setup", { password: PASSWORD }, accessToken);
    expect(setup.body.uri).toContain(`secret=${setup.body.secret}`);
    const code = () => client.hook<{ code: string }>("GET", "/totp?email=ada@example.test").then((a) => a.code);
    const verified = await client.call<{ backupCodes: string[] }>("POST", "/auth/totp/verify", { token: await code() }, accessToken);
    expect(verified.body.backupCodes).toHaveLength(8);

    expect(await login({})).toEqual({ status: 401, body: { error: "TOTP_REQUIRED" } });
    expect(await login({ totpToken: "000000" })).toEqual({ status: 401, body: { error: "INVALID_TOTP" } });
    await client.hook("POST", "/clock", { advanceSeconds: 30 });
    const current = await code();
    const signedIn = await login({ totpToken: current });
    expect(signedIn.status).toBe(200);
    expect(signedIn.body.syncMfaVerified).toBe(true);
    expect((await login({ totpToken: current })).body).toEqual({ error: "INVALID_TOTP" });
    const backup = verified.body.backupCodes[0];
    expect((await login({ totpToken: backup })).status).toBe(200);
    expect((await login({ totpToken: backup })).body).toEqual({ error: "INVALID_TOTP" });
  });

  it("limits the devices of an account and the accounts of a device", async () => {
    await client.hook("POST", "/settings", { deviceLimit: 2, deviceAccountLimit: 2 });
    await register();
    expect((await login({ deviceId: "device-b" })).status).toBe(200);
    expect((await login({ deviceId: "device-a" })).status).toBe(200);
    expect(await login({ deviceId: "device-c" })).toEqual({ status: 403, body: { error: "DEVICE_LIMIT_REACHED" } });
    await register("bea@example.test", "device-b");
    const third = await client.call("POST", "/auth/register", { email: "cy@example.test", password: PASSWORD, ageDeclaration: adult, ...device("device-b") });
    expect(third.body).toEqual({ error: "DEVICE_ACCOUNT_LIMIT_REACHED" });
    await client.hook("POST", "/settings", { deviceLimit: 5, deviceAccountLimit: 3 });
  });

  it("lists the devices and ends the sessions of a removed one", async () => {
    const first = await register();
    const second = (await login({ deviceId: "DEVICE-B" })).body;
    const listed = await client.call<{ devices: { id: string; current: boolean }[] }>("GET", "/me/devices", undefined, first.accessToken);
    expect(listed.body.devices.map((d) => [d.id, d.current])).toEqual([["device-a", true], ["device-b", false]]);
    expect((await client.call("DELETE", "/me/devices/device-b", undefined, first.accessToken)).status).toBe(200);
    expect(await client.call("GET", "/me", undefined, second.accessToken)).toEqual({ status: 401, body: { error: "SESSION_REVOKED" } });
  });
});

describe("tokens", () => {
  it("expires access tokens after their lifetime and rotates refresh tokens, ending a session whose used token returns", async () => {
    const { accessToken, refreshToken } = await register();
    await client.hook("POST", "/clock", { advanceSeconds: 901 });
    expect(await client.call("GET", "/me", undefined, accessToken)).toEqual({ status: 401, body: { error: "TOKEN_EXPIRED" } });
    const rotated = await client.call<{ accessToken: string; refreshToken: string }>("POST", "/auth/refresh", { refreshToken });
    expect(rotated.status).toBe(200);
    expect(rotated.body.refreshToken).not.toBe(refreshToken);
    expect((await client.call("GET", "/me", undefined, rotated.body.accessToken)).status).toBe(200);

    expect(await client.call("POST", "/auth/refresh", { refreshToken })).toEqual({ status: 401, body: { error: "REFRESH_TOKEN_REUSED" } });
    expect((await client.call("GET", "/me", undefined, rotated.body.accessToken)).status).toBe(401);
    expect((await client.call("POST", "/auth/refresh", { refreshToken: rotated.body.refreshToken })).body).toEqual({ error: "SESSION_REVOKED" });
  });

  it("refuses tampered, foreign and missing tokens", async () => {
    const { accessToken } = await register();
    const [head, body] = accessToken.split(".");
    const claims = JSON.parse(Buffer.from(body, "base64url").toString()) as Record<string, unknown>;
    const forged = `${head}.${Buffer.from(JSON.stringify({ ...claims, exp: claims.exp as number + 9999 })).toString("base64url")}.${accessToken.split(".")[2]}`;
    for (const token of [forged, "a.b.c", undefined])
      expect((await client.call("GET", "/me", undefined, token)).status).toBe(401);
  });

  it("ends the session at sign-out", async () => {
    const { accessToken, refreshToken } = await register();
    expect((await client.call("POST", "/auth/logout", { refreshToken }, accessToken)).status).toBe(200);
    expect((await client.call("POST", "/auth/refresh", { refreshToken })).status).toBe(401);
    expect((await client.call("GET", "/me", undefined, accessToken)).status).toBe(401);
  });
});

describe("age policy", () => {
  const account = (band: string) => ({ agePolicy: { band } }) as Account;
  it.each([
    ["GET", "/sync/pull", "under16", "ACCOUNT_AGE_RESTRICTED"],
    ["POST", "/ai/message", "16to17", "ADULT_FEATURE_REQUIRED"],
    ["POST", "/recipes/publications", "16to17", "ADULT_FEATURE_REQUIRED"],
    ["GET", "/foods/search", "16to17", null],
    ["POST", "/ai/message", "adult", null],
    ["DELETE", "/me/devices/x", "under16", null],
    ["GET", "/me", "under16", null],
    ["POST", "/me/verify-email/request", "under16", null],
    ["POST", "/auth/totp/setup", "under16", null],
  ])("%s %s for %s", (method, path, band, code) => {
    const run = () => enforceAgeGate(method, path, account(band));
    if (code) expect(run).toThrow(expect.objectContaining({ status: 403, code }) as ServiceError);
    else expect(run).not.toThrow();
  });

  it("stores a self-declared band change", async () => {
    const { accessToken } = await register();
    const changed = await client.call("PATCH", "/me/age-policy", { band: "16to17", source: "self_declared" }, accessToken);
    expect(changed.body.agePolicy).toMatchObject({ band: "16to17", source: "self_declared" });
    expect((await client.call("PATCH", "/me/age-policy", { band: "teen", source: "self_declared" }, accessToken)).status).toBe(400);
  });
});

describe("mail", () => {
  it("verifies the address through the mailed link and limits repeated requests", async () => {
    const { accessToken } = await register();
    expect((await client.call("POST", "/me/verify-email/request", { method: "link", locale: "it" }, accessToken)).body).toEqual({ sent: true });
    const { messages } = await client.hook<{ messages: { link: string; kind: string }[] }>("GET", "/outbox?to=ada@example.test");
    expect(messages.map((m) => m.kind)).toEqual(["verify-email"]);
    await client.call("POST", "/me/verify-email/request", {}, accessToken);
    await client.call("POST", "/me/verify-email/request", {}, accessToken);
    expect((await client.call("POST", "/me/verify-email/request", {}, accessToken)).status).toBe(429);
    expect((await fetch(messages[0].link)).status).toBe(200);
    expect((await fetch(messages[0].link)).status).toBe(400);
    expect((await client.call("GET", "/me", undefined, accessToken)).body.emailVerified).toBe(true);
    expect((await client.call("POST", "/me/verify-email/request", {}, accessToken)).body).toEqual({ alreadyVerified: true });
  });

  it("answers a reset request alike for unknown addresses and resets with the mailed token", async () => {
    await register();
    for (const email of ["ada@example.test", "nobody@example.test"])
      expect(await client.call("POST", "/auth/forgot-password", { email })).toEqual({ status: 200, body: { ok: true } });
    const { messages } = await client.hook<{ messages: { token: string; to: string }[] }>("GET", "/outbox");
    expect(messages.map((m) => m.to)).toEqual(["ada@example.test"]);
    const reset = (newPassword: string) => client.call("POST", "/auth/reset-password", { token: messages[0].token, newPassword });
    expect((await reset("weak")).body).toEqual({ error: "WEAK_PASSWORD" });
    expect((await reset("Nuova#Chiave9")).status).toBe(200);
    expect((await reset("Nuova#Chiave9")).body).toEqual({ error: "INVALID_TOKEN" });
    expect((await login({ password: "Nuova#Chiave9" })).status).toBe(200);
  });

  it("changes the password only with the current one", async () => {
    const { accessToken } = await register();
    const change = (oldPassword: string, newPassword: string) =>
      client.call("POST", "/me/change-password", { oldPassword, newPassword, compromised: true }, accessToken);
    expect((await change("Sbagliata#1", "Nuova#Chiave9")).body).toEqual({ error: "WRONG_PASSWORD" });
    expect((await change(PASSWORD, "short")).body).toEqual({ error: "WEAK_PASSWORD" });
    expect((await change(PASSWORD, "Nuova#Chiave9")).status).toBe(200);
    expect((await client.call("GET", "/me", undefined, accessToken)).body.syncSuspendedReason).toBe("PASSWORD_DERIVED_KEY_EXPOSED");
  });
});

describe("providers", () => {
  const identity = { sub: "g-1", email: "gina@example.test" };
  const googleSignIn = (idToken: string, extra: Record<string, unknown> = {}) =>
    client.call("POST", "/auth/google", { idToken, ...device("device-g"), ...extra });

  it.each([
    ["another audience", { aud: "other.apps.googleusercontent.com" }, "GOOGLE_INVALID_AUDIENCE"],
    ["another authorized party", { azp: "other.apps.googleusercontent.com" }, "GOOGLE_INVALID_AUTHORIZED_PARTY"],
    ["another issuer", { iss: "https://issuer.example.test" }, "GOOGLE_INVALID_TOKEN"],
    ["an expired token", { exp: Math.floor(Date.now() / 1000) - 10 }, "GOOGLE_INVALID_TOKEN"],
    ["an unverified address", { email_verified: false }, "GOOGLE_INVALID_TOKEN"],
  ])("refuses a Google ID token with %s", async (_case, claims, code) => {
    expect((await googleSignIn(google.mintIdToken(identity, claims), { ageDeclaration: adult })).body).toEqual({ error: code });
  });

  it("refuses a Google ID token signed with another key", async () => {
    const { privateKey } = generateKeyPairSync("rsa", { modulusLength: 2048 });
    expect((await googleSignIn(google.mintIdToken(identity, {}, privateKey), { ageDeclaration: adult })).body).toEqual({ error: "GOOGLE_INVALID_TOKEN" });
  });

  it("needs an age declaration for a new Google account, not for a known one", async () => {
    const token = google.mintIdToken(identity);
    expect((await googleSignIn(token)).body).toEqual({ error: "AGE_DECLARATION_REQUIRED" });
    expect((await googleSignIn(token, { ageDeclaration: adult })).body).toMatchObject({ email: "gina@example.test", isNewUser: true });
    expect((await googleSignIn(token)).body).toMatchObject({ isNewUser: false });
  });

  it("completes an Apple flow through its consent page, once, with the flow's nonce", async () => {
    const start = (await client.call<{ authorizeUrl: string; flowId: string; pollToken: string }>("POST", "/auth/apple/start", {})).body;
    const status = () => client.call<Record<string, string>>("POST", "/auth/apple/status", { flowId: start.flowId, pollToken: start.pollToken });
    expect((await status()).body).toEqual({ status: "pending" });
    expect((await client.call("POST", "/auth/apple/status", { flowId: start.flowId, pollToken: "guess" })).body).toEqual({ error: "APPLE_AUTH_FLOW_INVALID" });
    expect((await fetch(start.authorizeUrl)).status).toBe(200);
    const done = (await status()).body;
    expect(done).toMatchObject({ status: "complete", name: "Apple User" });
    const apple = (extra: Record<string, unknown>) =>
      client.call("POST", "/auth/apple", { authorizationCode: done.authorizationCode, nonce: done.nonce, ...device("device-p"), ...extra });
    expect((await apple({ nonce: "other", ageDeclaration: adult })).body).toEqual({ error: "APPLE_INVALID_NONCE" });
    expect((await apple({ ageDeclaration: adult })).body).toMatchObject({ email: "apple.user@example.test", isNewUser: true });
    expect((await apple({ ageDeclaration: adult })).body).toEqual({ error: "APPLE_CODE_EXCHANGE_FAILED" });
  });

  it("expires an unfinished Apple flow and reports a declined one", async () => {
    const start = async () => (await client.call<{ authorizeUrl: string; flowId: string; pollToken: string }>("POST", "/auth/apple/start", {})).body;
    const first = await start();
    await client.hook("POST", "/clock", { advanceSeconds: 601 });
    expect((await client.call("POST", "/auth/apple/status", first)).body).toEqual({ error: "APPLE_AUTH_FLOW_EXPIRED" });
    const second = await start();
    await client.hook("POST", "/apple/consent", { outcome: "deny" });
    await fetch(second.authorizeUrl);
    expect((await client.call("POST", "/auth/apple/status", second)).body).toEqual({ error: "APPLE_AUTHORIZATION_FAILED" });
    await client.hook("POST", "/apple/consent", { outcome: "approve" });
  });
});

describe("test hooks and protocol", () => {
  afterEach(() => client.hook("DELETE", "/faults"));

  it("forces an error answer a given number of times, and drops connections", async () => {
    await client.hook("POST", "/faults", { path: "/api/v1/auth/forgot-password", status: 503, error: "MAINTENANCE", times: 1 });
    const ask = () => client.call("POST", "/auth/forgot-password", { email: "x@example.test" });
    expect(await ask()).toEqual({ status: 503, body: { error: "MAINTENANCE" } });
    expect((await ask()).status).toBe(200);
    await client.hook("POST", "/faults", { path: "/api/v1/auth/", drop: true });
    await expect(ask()).rejects.toThrow();
  });

  it("asks old clients to upgrade", async () => {
    const answer = await fetch(`${service.apiBase}/auth/forgot-password`, { method: "POST", headers: { "X-Kelvara-Sync-Protocol": "1" }, body: "{}" });
    expect([answer.status, await answer.json()]).toEqual([426, { error: "CLIENT_UPGRADE_REQUIRED" }]);
  });

  it("keeps its state in the named file across restarts", async () => {
    const folder = mkdtempSync(join(tmpdir(), "kelvara-service-"));
    try {
      const first = await startService({ stateFile: join(folder, "state.json") });
      await serviceClient(first.origin).call("POST", "/auth/register", { email: "kept@example.test", password: PASSWORD, ageDeclaration: adult, ...device("d") });
      await first.close();
      const second = await startService({ stateFile: join(folder, "state.json") });
      const again = await serviceClient(second.origin).call("POST", "/auth/login", { email: "kept@example.test", password: PASSWORD, ...device("d") });
      await second.close();
      expect(again.status).toBe(200);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe("one-time codes", () => {
  it("matches the reference values and takes only codes near now, after the last used step", () => {
    const secret = base32Encode(Buffer.from("12345678901234567890"));
    expect([1, 37037036, 37037037].map((step) => hotp(secret, step))).toEqual(["287082", "081804", "050471"]);
    expect(matchTotp(secret, "081804", 1111111109, -1)).toBe(37037036);
    expect(matchTotp(secret, "081804", 1111111109, 37037036)).toBeNull();
    expect(matchTotp(secret, "287082", 1111111109, -1)).toBeNull();
  });
});
