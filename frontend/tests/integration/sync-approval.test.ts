// @vitest-environment jsdom
// Device approval between two devices through the reference service: the new device gets the
// account's key only when the person taps the number both screens show; a wrong number, a
// service that swaps a public key or alters the commitment ends the approval, and so does a
// service in the middle that shows the new device another approving key once it has revealed
// its own (so the number could be ground to match).
import { describe, expect, it } from "vitest";
import { confirmationNumber } from "../../src/account/sync/approval/approvalCrypto";
import type { Device } from "../devices";
import { EMAIL, loadSyncModules, PASSWORD, setUpDeviceWorld, type SyncModules } from "../syncWorld";

type Dev = Device<SyncModules>;

const context = setUpDeviceWorld(loadSyncModules);

const device = (name: string) => context.device(name);

/** A: the account's first device, holding the key, with one task synced. B: signed in, untrusted. */
async function twoDevices() {
  const a = await device("device-a");
  const { userId } = await a.run(({ api }) => api.register(EMAIL, PASSWORD, "Ada", { band: "adult", source: "self_declared" }));
  const keyId = await a.run(async ({ keys, session, sync, boards, data }) => {
    const id = await keys.createSyncKeyManager(userId, session.getValidAccessToken).initializeAccountKey();
    sync.activateSyncForAccount((await session.getValidAccessToken())!);
    sync.saveEnabledModules({ ...sync.loadEnabledModules(), kanban: true }, sync.loadEnabledModules());
    const projectId = await boards.createProject({ name: "Casa" });
    const [column] = await (await data.openRepositoryDatabase()).select<{ id: string }>("SELECT id FROM board_columns WHERE project_id = $1", [projectId]);
    await boards.createTask({ projectId, columnId: column.id, title: "Innaffiare le piante" });
    expect(await sync.runSync()).toBe(true);
    return id;
  });
  const b = await device("device-b");
  await b.run(({ api }) => api.login(EMAIL, PASSWORD));
  const requester = await b.run(({ approval, keys, session }) =>
    approval.ApprovalRequester.create(approval.createApprovalApi(session.getValidAccessToken), keys.createSyncKeyManager(userId, session.getValidAccessToken)),
  );
  const responderFor = async () =>
    a.run(async ({ approval, keys, session }) => {
      const api = approval.createApprovalApi(session.getValidAccessToken);
      const pending = await api.pending(true);
      if (!pending) throw new Error("no pending approval");
      return new approval.ApprovalResponder(api, keys.createSyncKeyManager(userId, session.getValidAccessToken), pending);
    });
  return { a, b, userId, keyId, requester, responderFor };
}

const reveals = (dev: Dev) => dev.harness.calls.filter((call) => (call.args.input as { endpoint?: string } | undefined)?.endpoint?.endsWith("/reveal")).length;
const approvals = () => context.world.client.hook<{ approvals: Record<string, { status: string; denyReason: string | null }> }>("GET", "/state").then((state) => Object.values(state.approvals));

describe("device approval", () => {
  it("hands the key to the new device once the person taps the number both screens show", async () => {
    const { a, b, keyId, requester, responderFor } = await twoDevices();
    expect(await b.run(() => requester.start("TRUST"))).toEqual({ kind: "waiting" });
    expect(requester.targetDevices).toEqual([expect.stringMatching(/^Kelvara • /)]);
    const responder = await responderFor();
    expect(responder.approval).toMatchObject({ purpose: "TRUST", protocol: 2, commitment: requester.commitment });
    expect(await a.run(() => responder.accept())).toEqual({ kind: "waiting" });
    expect(await a.run(() => responder.poll())).toEqual({ kind: "waiting" });

    const shown = await b.run(() => requester.poll());
    expect(shown).toEqual({ kind: "confirmNumber", number: expect.stringMatching(/^[1-9]\d\d$/) });
    expect(await b.run(() => requester.poll())).toEqual(shown);
    expect(reveals(b)).toBe(1);

    const offered = await a.run(() => responder.poll());
    expect(offered.kind).toBe("numbers");
    const numbers = (offered as { numbers: string[] }).numbers;
    expect(new Set(numbers).size).toBe(3);
    expect([...numbers].sort((x, y) => Number(x) - Number(y))).toEqual(numbers);
    expect(numbers).toContain((shown as { number: string }).number);

    expect(await a.run(() => responder.choose((shown as { number: string }).number))).toEqual({ kind: "finished", outcome: "sent" });
    expect(await b.run(() => requester.poll())).toEqual({ kind: "completed", keyId });
    expect(JSON.stringify(await context.world.client.hook("GET", "/state"))).not.toMatch(/"transferKey":"[A-Za-z0-9+/]/);

    const titles = await b.run(async ({ sync, session, data }) => {
      sync.activateSyncForAccount((await session.getValidAccessToken())!);
      sync.saveEnabledModules({ ...sync.loadEnabledModules(), kanban: true }, sync.loadEnabledModules());
      expect(await sync.runSync({ preserveLocalRowsOnRemoteDelete: true })).toBe(true);
      return (await data.openRepositoryDatabase()).select("SELECT title FROM tasks");
    });
    expect(titles).toEqual([{ title: "Innaffiare le piante" }]);
  });

  it("answers a device that is already trusted at once", async () => {
    const { a, userId } = await twoDevices();
    const state = await a.run(async ({ approval, keys, session }) =>
      (await approval.ApprovalRequester.create(approval.createApprovalApi(session.getValidAccessToken), keys.createSyncKeyManager(userId, session.getValidAccessToken))).start("TRUST"),
    );
    expect(state).toEqual({ kind: "trusted" });
  });

  it("ends the approval when a decoy is tapped", async () => {
    const { a, b, requester, responderFor } = await twoDevices();
    await b.run(() => requester.start("TRUST"));
    const responder = await responderFor();
    await a.run(() => responder.accept());
    const shown = (await b.run(() => requester.poll())) as { number: string };
    const { numbers } = (await a.run(() => responder.poll())) as { numbers: string[] };
    expect(await a.run(() => responder.choose(numbers.find((number) => number !== shown.number)!))).toEqual({ kind: "finished", outcome: "wrongNumber" });
    expect(await b.run(() => requester.poll())).toEqual({ kind: "denied" });
    expect(await approvals()).toEqual([expect.objectContaining({ status: "DENIED", denyReason: "WRONG_NUMBER" })]);
    expect(await b.run(({ keys }) => keys.SYNC_KEY_STORE.readRecord())).toEqual({ kind: "notFound" });
  });

  it("shows different numbers when the service swaps the approving device's key, so the person's tap ends it", async () => {
    const { a, b, requester, responderFor } = await twoDevices();
    const impostor = await crypto.subtle.generateKey({ name: "ECDH", namedCurve: "P-256" }, true, ["deriveBits"]);
    const impostorPub = Buffer.from(await crypto.subtle.exportKey("raw", impostor.publicKey)).toString("base64");
    await context.world.client.hook("POST", "/approvals/tamper", { field: "approverPub", value: impostorPub });
    await b.run(() => requester.start("TRUST"));
    const responder = await responderFor();
    await a.run(() => responder.accept());
    const shown = (await b.run(() => requester.poll())) as { number: string };
    const offered = (await a.run(() => responder.poll())) as { kind: string; numbers: string[] };
    expect(offered.kind).toBe("numbers");
    // The person taps what the new device shows: not the approving device's number (but for a
    // one-in-900 coincidence, when the key sealed for the impostor's key still does not open).
    const tapped = (await a.run(() => responder.choose(shown.number))) as { outcome: string };
    expect(tapped.outcome).toBe(offered.numbers.includes(shown.number) && tapped.outcome === "sent" ? "sent" : "wrongNumber");
    expect(await b.run(() => requester.poll())).toEqual({ kind: "denied" });
    expect(await b.run(({ keys }) => keys.SYNC_KEY_STORE.readRecord())).toEqual({ kind: "notFound" });
  });

  it.each([
    ["alters the commitment", "commitment", () => Promise.resolve("f".repeat(64))],
    ["swaps the new device's key", "requesterPub", async () => {
      const other = await crypto.subtle.generateKey({ name: "ECDH", namedCurve: "P-256" }, true, ["deriveBits"]);
      return Buffer.from(await crypto.subtle.exportKey("raw", other.publicKey)).toString("base64");
    }],
  ])("refuses when the service %s", async (_case, field, value) => {
    const { a, b, requester, responderFor } = await twoDevices();
    await context.world.client.hook("POST", "/approvals/tamper", { field, value: await value() });
    await b.run(() => requester.start("TRUST"));
    const responder = await responderFor();
    await a.run(() => responder.accept());
    await b.run(() => requester.poll());
    expect(await a.run(() => responder.poll())).toEqual({ kind: "finished", outcome: "commitmentMismatch" });
    expect(await b.run(() => requester.poll())).toEqual({ kind: "denied" });
    expect(await approvals()).toEqual([expect.objectContaining({ status: "DENIED", denyReason: "COMMITMENT_MISMATCH" })]);
  });
});

interface MitmReport {
  id: string;
  approverNumber: string | null;
  approverKeyNow: string;
  shownApproverKeys: string[];
  stolenKey: string | null;
}

const bytes = (text: string) => new Uint8Array(Buffer.from(text, "base64"));

describe("device approval through a service in the middle", () => {
  it.each([
    ["takes the reveal and then shows another approving key", "swapAfterReveal"],
    ["fails the first reveal and then shows another approving key", "failFirstReveal"],
  ])("refuses a service that %s, so the key never reaches it", async (_case, mode) => {
    const { a, b, requester, responderFor } = await twoDevices();
    await context.world.client.hook("POST", "/approvals/mitm", { mode });
    await b.run(() => requester.start("TRUST"));
    const responder = await responderFor();
    await a.run(() => responder.accept());

    const first = await b.run(() => requester.poll()).catch((error: unknown) => error);
    const offered = (await a.run(() => responder.poll())) as { kind: string; numbers: string[] };
    expect(offered.kind).toBe("numbers");
    const [report] = (await context.world.client.hook<{ approvals: MitmReport[] }>("GET", "/approvals/mitm")).approvals;
    const [stored] = (await approvals()) as unknown as { requesterPub: string; requesterNonce: string }[];
    const numberFor = (approverKey: string) => confirmationNumber(report.id, bytes(stored.requesterPub), bytes(approverKey), bytes(stored.requesterNonce));
    // The service can make the new device's number equal the approving device's: the key it
    // shows after the reveal was ground for that.
    expect(offered.numbers).toContain(report.approverNumber);
    expect(await numberFor(report.approverKeyNow)).toBe(report.approverNumber);

    // The new device shows a number only for the key it revealed to, then refuses the swap.
    if (mode === "swapAfterReveal") expect(first).toEqual({ kind: "confirmNumber", number: await numberFor(report.shownApproverKeys[0]) });
    else expect(first).toMatchObject({ status: 503 });
    expect(await b.run(() => requester.poll())).toEqual({ kind: "denied" });
    expect(await b.run(() => requester.poll())).toEqual({ kind: "denied" });
    expect(await approvals()).toEqual([expect.objectContaining({ status: "CANCELLED" })]);
    expect((await context.world.client.hook<{ approvals: MitmReport[] }>("GET", "/approvals/mitm")).approvals[0].shownApproverKeys).toContain(report.approverKeyNow);

    // The person sees no number to match on the new device and says no on the approving one.
    await a.run(() => responder.deny());
    const [after] = (await context.world.client.hook<{ approvals: MitmReport[] }>("GET", "/approvals/mitm")).approvals;
    expect(after.stolenKey).toBeNull();
    expect(await b.run(({ keys }) => keys.SYNC_KEY_STORE.readRecord())).toEqual({ kind: "notFound" });
  });
});
