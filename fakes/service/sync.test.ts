// The sync, key and approval rules the service enforces, over HTTP on loopback.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { startService, type RunningService } from "./server";
import { serviceClient, type ServiceClient } from "./testClient";

const PASSWORD = "Segreta#2026";
const adult = { band: "adult", source: "self_declared" };
const device = (id: string) => ({ deviceId: id, deviceName: `Kelvara • ${id}`, platform: "MAC" });
const KEY_A = "a".repeat(32);
const KEY_B = "b".repeat(32);
const pub = (fill: number) => Buffer.from([4, ...new Array(64).fill(fill)]).toString("base64");
const nonce = Buffer.alloc(32, 7).toString("base64");
const blob = Buffer.from("cipher text").toString("base64");

let service: RunningService;
let client: ServiceClient;

beforeAll(async () => {
  service = await startService();
  client = serviceClient(service.origin);
});
afterAll(() => service.close());
beforeEach(() => client.hook("POST", "/reset"));

type Answer = { status: number; body: Record<string, unknown> };

/** A signed-in device of ada's account; the first one is trusted. */
async function signIn(deviceId: string): Promise<(method: string, path: string, body?: unknown) => Promise<Answer>> {
  const first = await client.call<{ accessToken: string }>("POST", "/auth/register", { email: "ada@example.test", password: PASSWORD, ageDeclaration: adult, ...device(deviceId) });
  const answer = first.status === 200 ? first : await client.call<{ accessToken: string }>("POST", "/auth/login", { email: "ada@example.test", password: PASSWORD, ...device(deviceId) });
  const token = answer.body.accessToken;
  return (method, path, body) => client.call(method, path, body, token) as Promise<Answer>;
}

const row = (rowId: string, clientUpdatedAt: string, keyId: string | null = KEY_A) => ({
  tableName: "tasks",
  rowId,
  encryptedData: blob,
  clientUpdatedAt,
  ...(keyId === null ? {} : { keyId }),
});

describe("key ids and wraps", () => {
  it("registers the account's key once, by compare-and-swap, and only from a trusted device", async () => {
    const a = await signIn("device-a");
    const b = await signIn("device-b");
    expect((await b("PUT", "/me/sync-key-id", { keyId: KEY_B, expectedKeyId: null })).body).toEqual({ error: "SYNC_DEVICE_NOT_TRUSTED" });
    expect((await a("PUT", "/me/sync-key-id", { keyId: KEY_A, expectedKeyId: null })).status).toBe(200);
    expect((await a("PUT", "/me/sync-key-id", { keyId: KEY_B, expectedKeyId: null })).body).toEqual({ error: "KEY_ID_MISMATCH" });
    expect((await a("PUT", "/me/sync-key-id", { keyId: KEY_B, expectedKeyId: KEY_A })).body).toEqual({ error: "KEY_ID_MISMATCH" });
    expect((await a("GET", "/me")).body).toMatchObject({ syncKeyId: KEY_A, syncKeyOrigin: "DEVICE", deviceSyncKeyId: KEY_A, otherKeyedDeviceCount: 0 });
  });

  it("keeps the wraps against the account's key id", async () => {
    const a = await signIn("device-a");
    expect((await a("GET", "/me/sync-recovery")).body).toEqual({ error: "RECOVERY_NOT_SET" });
    expect((await a("PUT", "/me/sync-recovery", { recoveryWrap: blob, expectedKeyId: null })).body).toEqual({ error: "KEY_ID_MISMATCH" });
    await a("PUT", "/me/sync-key-id", { keyId: KEY_A, expectedKeyId: null });
    expect((await a("PUT", "/me/sync-key", { wrappedKey: blob, expectedKeyId: KEY_B })).body).toEqual({ error: "KEY_ID_MISMATCH" });
    expect((await a("PUT", "/me/sync-key", { wrappedKey: blob })).body).toEqual({ error: "INVALID_REQUEST", field: "expectedKeyId" });
    expect((await a("PUT", "/me/sync-key", { wrappedKey: blob, expectedKeyId: KEY_A })).status).toBe(200);
    expect((await a("PUT", "/me/sync-recovery", { recoveryWrap: blob, expectedKeyId: KEY_A })).status).toBe(200);
    expect((await a("GET", "/me")).body).toMatchObject({ hasPasswordWrap: true, hasRecovery: true });
    expect((await a("GET", "/me/sync-key")).body).toEqual({ wrappedKey: blob });
  });

  it("takes a password change's re-wrap only for the account's current key", async () => {
    const a = await signIn("device-a");
    await a("PUT", "/me/sync-key-id", { keyId: KEY_A, expectedKeyId: null });
    await a("PUT", "/me/sync-key", { wrappedKey: blob, expectedKeyId: KEY_A });
    const newWrap = Buffer.from("new wrap").toString("base64");
    const change = (syncKeyUpdate: unknown, newPassword: string, oldPassword = PASSWORD) =>
      a("POST", "/me/change-password", { oldPassword, newPassword, syncKeyUpdate });
    expect((await change({ mode: "rewrap", expectedKeyId: KEY_B, wrappedKey: newWrap }, "Nuova#Chiave9")).body).toEqual({ error: "KEY_ID_MISMATCH" });
    expect((await a("GET", "/me/sync-key")).body).toEqual({ wrappedKey: blob });
    expect((await change({ mode: "rewrap", expectedKeyId: KEY_A, wrappedKey: newWrap }, "Nuova#Chiave9")).status).toBe(200);
    expect((await a("GET", "/me/sync-key")).body).toEqual({ wrappedKey: newWrap });
  });
});

describe("rows", () => {
  async function keyed() {
    const a = await signIn("device-a");
    await a("PUT", "/me/sync-key-id", { keyId: KEY_A, expectedKeyId: null });
    return a;
  }

  const tombstone = (rowId: string, deletedAt: string) => ({ tableName: "tasks", rowId, deletedAt, keyId: KEY_A });
  const older = Buffer.from("older").toString("base64");

  it("keeps the later change of a row, and answers a change that lost as stale with the entry that won", async () => {
    const a = await keyed();
    const first = await a("POST", "/sync/push", { rows: [row("t1", "2026-01-02T00:00:00.000Z"), row("t2", "2026-01-02T00:00:00.000Z")], tombstones: [] });
    expect(first.body).toMatchObject({ ok: true, rowsAccepted: 2, rowsExpired: 0, rowsStale: 0, stale: [], serverNow: expect.any(String) });
    const kept = { tableName: "tasks", rowId: "t1", encryptedData: blob, clientUpdatedAt: "2026-01-02T00:00:00.000Z" };
    const refused = await a("POST", "/sync/push", { rows: [{ ...row("t1", "2026-01-01T00:00:00.000Z"), encryptedData: older }, row("t3", "2026-01-01T00:00:00.000Z")], tombstones: [] });
    expect(refused.body).toMatchObject({ rowsAccepted: 1, rowsStale: 1, stale: [kept] });
    // A deletion older than the row's change loses to it; one as late wins.
    expect((await a("POST", "/sync/push", { rows: [], tombstones: [tombstone("t1", "2026-01-01T12:00:00.000Z")] })).body).toMatchObject({ stale: [kept] });
    expect((await a("POST", "/sync/push", { rows: [], tombstones: [tombstone("t2", "2026-01-02T00:00:00.000Z")] })).body).toMatchObject({ stale: [] });
    // An edit as old as the deletion loses; a later one brings the row back.
    expect((await a("POST", "/sync/push", { rows: [row("t2", "2026-01-02T00:00:00.000Z")], tombstones: [] })).body).toMatchObject({
      rowsAccepted: 0,
      rowsStale: 1,
      stale: [{ tableName: "tasks", rowId: "t2", deletedAt: "2026-01-02T00:00:00.000Z" }],
    });
    // An edit as late as the kept one replaces it.
    const same = { ...row("t1", "2026-01-02T00:00:00.000Z"), encryptedData: older };
    expect((await a("POST", "/sync/push", { rows: [same], tombstones: [] })).body).toMatchObject({ rowsAccepted: 1, rowsStale: 0 });
    const all = (await a("GET", "/sync/pull")).body;
    expect(all.rows).toEqual([
      { tableName: "tasks", rowId: "t3", encryptedData: blob, clientUpdatedAt: "2026-01-01T00:00:00.000Z" },
      { ...kept, encryptedData: older },
    ]);
    expect(all.tombstones).toEqual([{ tableName: "tasks", rowId: "t2", deletedAt: "2026-01-02T00:00:00.000Z" }]);
    await a("POST", "/sync/push", { rows: [row("t2", "2026-01-04T00:00:00.000Z")], tombstones: [] });
    expect((await a("GET", "/sync/pull")).body.tombstones).toEqual([]);
  });

  /** A second device of the account, trusted by a code sent by e-mail and registered with the key. */
  async function secondDevice(id: string) {
    const b = await signIn(id);
    const approvalId = (await b("POST", "/sync/approvals", { protocol: 2, purpose: "TRUST", commitment: "c".repeat(64) })).body.approvalId as string;
    await b("POST", `/sync/approvals/${approvalId}/email`);
    const code = (await client.hook<{ messages: { token: string }[] }>("GET", "/outbox")).messages.at(-1)!.token;
    expect((await b("POST", `/sync/approvals/${approvalId}/email/verify`, { code })).status).toBe(200);
    expect((await b("PUT", "/me/sync-key-id", { keyId: KEY_A, expectedKeyId: KEY_A })).status).toBe(200);
    return b;
  }

  it("pulls from its own cursor, leaving out what the asking device wrote itself", async () => {
    const a = await keyed();
    const b = await secondDevice("device-b");
    const start = (await a("GET", "/sync/pull")).body;
    expect(start).toEqual({ rows: [], tombstones: [], cursor: expect.any(String) });
    await a("POST", "/sync/push", { rows: [row("t1", "2026-01-02T00:00:00.000Z")], tombstones: [] });
    const since = (dev: typeof a, cursor: unknown) => dev("GET", `/sync/pull?since=${encodeURIComponent(cursor as string)}`);
    const fromA = (await since(a, start.cursor)).body;
    expect(fromA.rows).toEqual([]);
    expect((fromA.cursor as string) > (start.cursor as string)).toBe(true);
    expect(((await since(b, start.cursor)).body.rows as { rowId: string }[]).map((entry) => entry.rowId)).toEqual(["t1"]);
    // The service's clock goes back three hours: later changes still come after the cursor.
    await client.hook("POST", "/clock", { offsetSeconds: -3 * 3600 });
    await b("POST", "/sync/push", { rows: [], tombstones: [tombstone("t1", "2026-01-03T00:00:00.000Z")] });
    expect((await since(a, fromA.cursor)).body).toMatchObject({ rows: [], tombstones: [{ rowId: "t1" }] });
  });

  it.each([
    ["a row under another key", { rows: [row("t1", "2026-01-01T00:00:00.000Z", KEY_B)], tombstones: [] }, 409, "SYNC_KEY_MISMATCH"],
    ["a row without a key id", { rows: [row("t1", "2026-01-01T00:00:00.000Z", null)], tombstones: [] }, 409, "SYNC_KEY_MISMATCH"],
    ["a table name that is not a name", { rows: [{ ...row("t1", "2026-01-01"), tableName: "tasks; drop" }], tombstones: [] }, 400, "INVALID_SYNC_ENTRY"],
    ["data that is not Base64", { rows: [{ ...row("t1", "2026-01-01"), encryptedData: "plain text" }], tombstones: [] }, 400, "INVALID_SYNC_ENTRY"],
    ["51 rows", { rows: Array.from({ length: 51 }, (_, i) => row(`t${i}`, "2026-01-01")), tombstones: [] }, 413, "BATCH_TOO_LARGE"],
  ])("refuses %s", async (_case, body, status, code) => {
    const a = await keyed();
    const answer = await a("POST", "/sync/push", body);
    expect([answer.status, answer.body.error]).toEqual([status, code]);
    expect((await a("GET", "/sync/pull")).body).toMatchObject({ rows: [], tombstones: [] });
  });

  it("serves only trusted, registered, verified and unsuspended devices", async () => {
    const a = await keyed();
    const b = await signIn("device-b");
    expect((await b("GET", "/sync/pull")).body).toEqual({ error: "SYNC_DEVICE_NOT_TRUSTED" });
    const state = await client.hook<{ devices: Record<string, { id: string; trusted: boolean }> }>("GET", "/state");
    expect(Object.values(state.devices).find((entry) => entry.id === "device-b")?.trusted).toBe(false);

    await a("POST", "/me/change-password", { oldPassword: PASSWORD, newPassword: "Nuova#Chiave9", compromised: true });
    expect((await a("POST", "/sync/push", { rows: [row("t1", "2026-01-01")], tombstones: [] })).body).toEqual({ error: "SYNC_SUSPENDED" });
    expect((await a("GET", "/sync/pull")).status).toBe(200);
    expect((await a("POST", "/sync/reset", { newKeyId: KEY_B })).body).toEqual({ error: "CONFIRMATION_REQUIRED" });
    expect((await a("POST", "/sync/reset", { newKeyId: KEY_B, confirm: "RESET" })).status).toBe(200);
    expect((await a("GET", "/me")).body).toMatchObject({ syncKeyId: KEY_B, syncSuspendedReason: null, hasPasswordWrap: false, hasRecovery: false });

    // A second trusted device still registered with the old key.
    await client.call("POST", "/auth/login", { email: "ada@example.test", password: "Nuova#Chiave9", ...device("device-a") });
    const stateAfter = await client.hook<{ devices: Record<string, { id: string; syncKeyId?: string }> }>("GET", "/state");
    expect(Object.values(stateAfter.devices).find((entry) => entry.id === "device-a")?.syncKeyId).toBe(KEY_B);
  });
});

describe("approvals", () => {
  /** A keyed device A and a new, untrusted device B. */
  async function twoDevices() {
    const a = await signIn("device-a");
    await a("PUT", "/me/sync-key-id", { keyId: KEY_A, expectedKeyId: null });
    const b = await signIn("device-b");
    return { a, b };
  }
  const commitment = "c".repeat(64);

  it("lets only the asking device reveal and cancel, and only a keyed other device accept and approve", async () => {
    const { a, b } = await twoDevices();
    const created = (await b("POST", "/sync/approvals", { protocol: 2, purpose: "TRUST", commitment })).body;
    expect(created).toMatchObject({ mode: "PENDING", approvalId: expect.any(String), targetDevices: [{ name: "Kelvara • device-a" }], emailMasked: "a***@example.test" });
    const id = created.approvalId as string;
    expect((await b("POST", `/sync/approvals/${id}/accept`, { approverPub: pub(1) })).body).toEqual({ error: "NOT_APPROVER" });
    expect((await a("POST", `/sync/approvals/${id}/reveal`, { requesterPub: pub(2), requesterNonce: nonce })).body).toEqual({ error: "NOT_APPROVAL_REQUESTER" });
    expect((await a("DELETE", `/sync/approvals/${id}`)).body).toEqual({ error: "NOT_APPROVAL_REQUESTER" });
    const pending = (await a("GET", "/sync/approvals/pending?v=2")).body.approval as Record<string, unknown>;
    expect(pending).toMatchObject({ id, status: "PENDING", protocol: 2, purpose: "TRUST", commitment, deviceName: "Kelvara • device-b" });
    expect(pending).not.toHaveProperty("transferKey");
    expect((await a("POST", `/sync/approvals/${id}/accept`, { approverPub: "AAAA" })).body).toEqual({ error: "INVALID_PUBLIC_KEY" });
    expect((await a("POST", `/sync/approvals/${id}/accept`, { approverPub: pub(1) })).status).toBe(200);
    expect((await a("POST", `/sync/approvals/${id}/accept`, { approverPub: pub(1) })).body).toEqual({ error: "APPROVAL_NOT_PENDING" });
    expect((await a("POST", `/sync/approvals/${id}/approve`, { transferKey: blob, keyId: KEY_A })).body).toEqual({ error: "APPROVAL_NOT_PENDING" });
    expect((await b("POST", `/sync/approvals/${id}/reveal`, { requesterPub: pub(2), requesterNonce: nonce })).status).toBe(200);
    expect((await b("POST", `/sync/approvals/${id}/reveal`, { requesterPub: pub(3), requesterNonce: nonce })).body).toEqual({ error: "ALREADY_REVEALED" });
    expect((await a("POST", `/sync/approvals/${id}/approve`, { transferKey: blob, keyId: KEY_B })).body).toEqual({ error: "KEY_ID_MISMATCH" });
    expect((await a("POST", `/sync/approvals/${id}/approve`, { transferKey: blob, keyId: KEY_A })).status).toBe(200);
    expect((await b("GET", `/sync/approvals/${id}`)).body).toMatchObject({ status: "APPROVED", transferKey: blob, approverPub: pub(1) });
    expect((await a("GET", `/sync/approvals/${id}`)).body).not.toHaveProperty("transferKey");
    expect((await b("GET", "/me")).body).toMatchObject({ syncDeviceTrusted: true });
    await b("POST", `/sync/approvals/${id}/delivered`);
    expect((await b("GET", `/sync/approvals/${id}`)).body).toMatchObject({ transferKey: null });
  });

  it("ends a protocol-1 approval at the first wrong number", async () => {
    const { a, b } = await twoDevices();
    const created = (await b("POST", "/sync/approvals")).body;
    const id = created.approvalId as string;
    const numbers = ((await a("GET", "/sync/approvals/pending")).body.approval as { numbers: string[] }).numbers;
    expect(numbers).toHaveLength(3);
    expect(numbers).toContain(created.number);
    const wrong = numbers.find((number) => number !== created.number);
    expect((await a("POST", `/sync/approvals/${id}/approve`, { number: wrong })).body).toEqual({ error: "WRONG_NUMBER" });
    expect((await a("POST", `/sync/approvals/${id}/approve`, { number: created.number })).body).toEqual({ error: "APPROVAL_NOT_PENDING" });
    expect((await b("GET", `/sync/approvals/${id}`)).body.status).toBe("DENIED");
    expect((await b("GET", "/me")).body.syncDeviceTrusted).toBe(false);
  });

  it("confirms a device by an e-mailed code and stops after five wrong ones", async () => {
    const { b } = await twoDevices();
    const id = (await b("POST", "/sync/approvals", { protocol: 2, purpose: "TRUST", commitment })).body.approvalId as string;
    expect((await b("POST", `/sync/approvals/${id}/email/verify`, { code: "123456" })).body).toEqual({ error: "EMAIL_NOT_SENT" });
    expect((await b("POST", `/sync/approvals/${id}/email`)).body).toMatchObject({ emailMasked: "a***@example.test" });
    const { messages } = await client.hook<{ messages: { kind: string; token: string }[] }>("GET", "/outbox");
    const code = messages.find((message) => message.kind === "approval-code")!.token;
    const wrong = code === "000000" ? "111111" : "000000";
    for (let attempt = 1; attempt < 5; attempt += 1) expect((await b("POST", `/sync/approvals/${id}/email/verify`, { code: wrong })).body).toEqual({ error: "INVALID_CODE" });
    expect((await b("POST", `/sync/approvals/${id}/email/verify`, { code: wrong })).body).toEqual({ error: "TOO_MANY_CODE_ATTEMPTS" });
    expect((await b("POST", `/sync/approvals/${id}/email/verify`, { code })).body).toEqual({ error: "APPROVAL_NOT_PENDING" });

    const again = (await b("POST", "/sync/approvals", { protocol: 2, purpose: "TRUST", commitment })).body.approvalId as string;
    await b("POST", `/sync/approvals/${again}/email`);
    const latest = (await client.hook<{ messages: { kind: string; token: string }[] }>("GET", "/outbox")).messages.at(-1)!.token;
    expect((await b("POST", `/sync/approvals/${again}/email/verify`, { code: latest })).status).toBe(200);
    expect((await b("GET", "/me")).body.syncDeviceTrusted).toBe(true);
  });

  it("answers a trusted device at once and refuses a key request without a keyed device", async () => {
    const a = await signIn("device-a");
    expect((await a("POST", "/sync/approvals", { protocol: 2, purpose: "TRUST", commitment })).body).toEqual({ mode: "ALREADY_TRUSTED" });
    expect((await a("POST", "/sync/approvals", { protocol: 2, purpose: "KEY_ONLY", commitment })).body).toEqual({ error: "NO_KEYED_DEVICE" });
    expect((await a("POST", "/sync/approvals", { protocol: 2, purpose: "TRUST", commitment: "xyz" })).body).toEqual({ error: "INVALID_COMMITMENT" });
  });
});
