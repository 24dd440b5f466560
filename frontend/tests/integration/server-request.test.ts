// The service clients through the real host's post_sync_request against a loopback fake.
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { closedPort, sendJson, sendText, startHttpFake, type HttpFake } from "../../../fakes/http-fake";
import { failure } from "../failure";
import { startHarness, type Harness } from "../harness";

type Clients = typeof import("../../src/account/serverRequest");
type Diagnostics = typeof import("../../src/shell/diagnostics");
type AgePolicy = typeof import("../../src/account/serverAgePolicy");

let host: Harness;
let fake: HttpFake;
let clients: Clients;
let diagnostics: Diagnostics;
let agePolicy: AgePolicy;
const reachability = { unreachable: 0, reachable: 0 };

beforeAll(async () => {
  [host, fake] = await Promise.all([startHarness(), startHttpFake()]);
  // Debug mode on, so the diagnostics log records; the service base is the fake.
  vi.stubGlobal("localStorage", { getItem: (key: string) => (key === "kelvara.debugMode" ? "true" : null) });
  vi.doMock("../../src/build-settings", () => ({ APP_VERSION: "0.3.7", SERVICE_BASE_URL: `${fake.origin}/` }));
  clients = await import("../../src/account/serverRequest");
  diagnostics = await import("../../src/shell/diagnostics");
  agePolicy = await import("../../src/account/serverAgePolicy");
  clients.setServerReachabilityHandlers(
    () => reachability.unreachable++,
    () => reachability.reachable++,
  );
});
afterAll(async () => {
  await Promise.all([host.stop(), fake.close()]);
  vi.unstubAllGlobals();
});
afterEach(() => {
  fake.requests.length = 0;
  reachability.unreachable = reachability.reachable = 0;
  diagnostics.clearDiagnosticEvents();
  agePolicy.setServerAgePolicy(null);
});


describe("serverRequest", () => {
  it("sends the client headers, token and JSON body to the service base", async () => {
    fake.reply((_req, res) => sendJson(res, 200, { id: "u1" }));
    const answer = await clients.serverRequest("POST", "/auth/login", {
      body: { email: "a@b.c" },
      accessToken: "tok-1",
    });
    expect(answer).toEqual({ id: "u1" });
    const [seen] = fake.requests;
    expect(seen.method).toBe("POST");
    expect(seen.url).toBe("/api/v1/auth/login");
    expect(seen.body).toBe('{"email":"a@b.c"}');
    expect(seen.headers).toMatchObject({
      "x-kelvara-client": "desktop/0.3.7",
      "x-kelvara-sync-protocol": "2",
      "content-type": "application/json",
      authorization: "Bearer tok-1",
    });
    expect(reachability).toEqual({ unreachable: 0, reachable: 1 });
  });

  it("answers null for an empty body", async () => {
    fake.reply((_req, res) => res.writeHead(204).end());
    await expect(clients.serverRequest("GET", "/me")).resolves.toBeNull();
    expect(fake.requests[0].headers.authorization).toBeUndefined();
  });

  it.each([
    ["an error field with a code", 409, { error: "EMAIL_TAKEN", code: "E1" }, "EMAIL_TAKEN", "E1"],
    ["an error field alone", 401, { error: "invalid_credentials" }, "invalid_credentials", "invalid_credentials"],
    ["no error field", 500, {}, "HTTP 500", undefined],
    ["a JSON null", 502, null, "HTTP 502", undefined],
  ])("turns an answer with %s into a server error", async (_case, status, body, message, code) => {
    fake.reply((_req, res) => sendJson(res, status, body));
    const error = await failure(clients.serverRequest("GET", "/me"));
    expect(error).toBeInstanceOf(Error);
    expect({ message: error.message, status: error.status, code: error.code }).toEqual({ message, status, code });
    expect(diagnostics.getDiagnosticEvents()[0]).toMatchObject({
      area: "server",
      level: "error",
      title: "Errore server: GET /me",
      detail: message,
      status,
    });
  });

  it("reports a body that is not JSON with its first 160 characters", async () => {
    const long = `<html>${"x".repeat(300)}</html>`;
    for (const [status, body, cut] of [
      [404, "Missing", "Missing"],
      [200, long, long.slice(0, 160)],
    ] as const) {
      fake.reply((_req, res) => sendText(res, status, `  ${body}\n`));
      const error = await failure(clients.serverRequest("GET", "/foods/search"));
      expect(error.message).toBe(`Non-JSON response (${status}) from /foods/search: ${cut}`);
      expect(error.status).toBe(status);
      expect(diagnostics.getDiagnosticEvents()[0]).toMatchObject({
        title: "Risposta server non valida: GET /foods/search",
        detail: cut,
        status,
      });
    }
  });

  it("hands the service's age codes to the age policy", async () => {
    const restriction = (adult: boolean) => Object.assign(new Error(adult ? "adult" : "general"), { status: 403 });
    const intake: [string, unknown][] = [];
    agePolicy.setServerAgePolicy({
      checkRequest: (_method, path) => {
        if (path === "/blocked") throw new Error("gate closed");
      },
      restrictionError: restriction,
      applyFromAnswer: (path, answer) => intake.push([path, answer]),
    });
    fake.reply((req, res) => {
      if (req.url.endsWith("/ai/credits")) return sendJson(res, 403, { error: "ADULT_FEATURE_REQUIRED" });
      if (req.url.endsWith("/foods/x")) return sendJson(res, 403, { error: "ACCOUNT_AGE_RESTRICTED" });
      sendJson(res, 200, { agePolicy: { band: "adult" } });
    });
    expect((await failure(clients.serverRequest("GET", "/ai/credits"))).message).toBe("adult");
    expect((await failure(clients.serverRequest("GET", "/foods/x"))).message).toBe("general");
    await expect(clients.serverRequest("GET", "/blocked")).rejects.toThrow("gate closed");
    await clients.serverRequest("GET", "/me");
    await clients.serverRequest("PATCH", "/me/age-policy", { body: { band: "adult" } });
    expect(intake).toEqual([["/me", { agePolicy: { band: "adult" } }]]);
    expect(fake.requests.map((r) => r.url)).not.toContain("/api/v1/blocked");
  });

  it("passes a failure of the command on unchanged and marks the service unreachable", async () => {
    const port = await closedPort();
    const error: unknown = await failure(
      clients.syncServerRequest("GET", "/sync/pull", { apiBaseUrl: `http://127.0.0.1:${port}/api/v1` }),
    );
    expect(typeof error).toBe("string");
    expect(String(error)).toMatch(/127\.0\.0\.1/);
    expect(reachability).toEqual({ unreachable: 1, reachable: 0 });
    expect(diagnostics.getDiagnosticEvents()[0]).toMatchObject({
      area: "sync",
      title: "Connessione sync fallita: GET /sync/pull",
      detail: String(error),
    });
  });
});

describe("syncServerRequest", () => {
  it("passes query pairs and another base through", async () => {
    fake.reply((_req, res) => sendJson(res, 200, { rows: [] }));
    const answer = await clients.syncServerRequest("GET", "/sync/pull", {
      apiBaseUrl: `${fake.origin}/other/v1`,
      queryParams: [["since", "2026-03-07T10:00:00.000Z"]],
      accessToken: "tok-2",
    });
    expect(answer).toEqual({ rows: [] });
    expect(fake.requests[0].url).toBe("/other/v1/sync/pull?since=2026-03-07T10:00:00.000Z");
    expect(fake.requests[0].headers["x-kelvara-sync-protocol"]).toBe("2");
  });

  it.each([
    ["an empty body", 204, "", "Risposta sync non JSON (204) da /sync/push: <empty response>", undefined, undefined],
    ["a plain word", 500, "oops", "Risposta sync non JSON (500) da /sync/push: oops", undefined, undefined],
    ["an error object", 409, '{"error":"SYNC_KEY_MISMATCH","code":"X"}', "SYNC_KEY_MISMATCH", "SYNC_KEY_MISMATCH", "Errore sync: POST /sync/push"],
    ["an age code", 403, '{"error":"ADULT_FEATURE_REQUIRED"}', "ADULT_FEATURE_REQUIRED", "ADULT_FEATURE_REQUIRED", undefined],
    ["a JSON null", 500, "null", "HTTP 500", undefined, undefined],
  ])("fails on %s", async (_case, status, body, message, code, title) => {
    fake.reply((_req, res) => (status === 204 ? res.writeHead(204).end() : sendText(res, status, body)));
    const error = await failure(clients.syncServerRequest("POST", "/sync/push", { body: { rows: [] } }));
    expect({ message: error.message, status: error.status, code: error.code }).toEqual({ message, status, code });
    if (title) expect(diagnostics.getDiagnosticEvents()[0].title).toBe(title);
  });
});
