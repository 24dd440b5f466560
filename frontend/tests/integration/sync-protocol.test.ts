// @vitest-environment jsdom
// A service that reports the older sync protocol to a device that already syncs with the
// account's per-device key: the device keeps its key and never falls back to a key derived
// from the password (which the service receives at every sign-in), at a run or at activation.
import { describe, expect, it } from "vitest";
import type { Device } from "../devices";
import { EMAIL, loadSyncModules, PASSWORD, setUpDeviceWorld } from "../syncWorld";

const load = async () => ({ ...(await loadSyncModules()), activation: await import("../../src/account/sync/activation") });
type Modules = Awaited<ReturnType<typeof load>>;

const context = setUpDeviceWorld(load);

interface StoredRow {
  tableName: string;
  keyId: string | null;
  encryptedData: string;
}

const serviceRows = async () => {
  const state = await context.world.client.hook<{ syncData: Record<string, { rows: Record<string, StoredRow> }> }>("GET", "/state");
  return Object.values(state.syncData).flatMap((data) => Object.values(data.rows));
};

/** The account's only device with its key, the board module on and one synced task. */
async function keyedDevice(): Promise<{ dev: Device<Modules>; keyId: string; projectId: string }> {
  const dev = await context.device("device-a");
  const { userId } = await dev.run(({ api }) => api.register(EMAIL, PASSWORD, "Ada", { band: "adult", source: "self_declared" }));
  const { keyId, projectId } = await dev.run(async ({ keys, session, sync, boards }) => {
    const id = await keys.createSyncKeyManager(userId, session.getValidAccessToken).initializeAccountKey();
    sync.activateSyncForAccount((await session.getValidAccessToken())!);
    sync.saveEnabledModules({ ...sync.loadEnabledModules(), kanban: true }, sync.loadEnabledModules());
    const project = await boards.createProject({ name: "Casa" });
    expect(await sync.runSync()).toBe(true);
    return { keyId: id, projectId: project };
  });
  return { dev, keyId, projectId };
}

const commands = (dev: Device<Modules>, name: string) => dev.harness.calls.filter((call) => call.cmd === name);
const requestsTo = (dev: Device<Modules>, method: string, endpoint: string) =>
  commands(dev, "post_sync_request").filter((call) => {
    const input = call.args.input as { method?: string; endpoint?: string };
    return input.method === method && input.endpoint === endpoint;
  });

describe("a service that reports the older protocol", () => {
  it.each([
    ["a device that has seen per-device keys", false],
    ["a device from before the protocol was remembered, holding the account's key", true],
  ])("keeps %s on its own key, at a run and at activation", async (_case, forgetSeenProtocol) => {
    const { dev, keyId, projectId } = await keyedDevice();
    if (forgetSeenProtocol) dev.storage.removeItem("kelvara.sync.protocolFloor");
    await context.world.client.hook("POST", "/account/sync", { email: EMAIL, protocolVersion: 1 });

    const outcome = await dev.run(async ({ sync, session, boards, data, activation }) => {
      const passwordless = await activation.checkPasswordless(await session.getValidAccessToken());
      const [column] = await (await data.openRepositoryDatabase()).select<{ id: string }>("SELECT id FROM board_columns WHERE project_id = $1", [projectId]);
      await boards.createTask({ projectId, columnId: column.id, title: "Dopo il cambio" });
      return { passwordless, synced: await sync.runSync(), state: sync.getSyncState() };
    });

    expect(outcome.passwordless).toBe(true);
    expect(outcome.synced).toBe(true);
    expect(outcome.state).toMatchObject({ status: "ok", lastError: null, keyState: { kind: "keyed", keyId } });
    const rows = await serviceRows();
    expect(rows.filter((row) => row.tableName === "tasks")).toEqual([expect.objectContaining({ keyId })]);
    expect(rows.every((row) => row.keyId === keyId)).toBe(true);
    // Nothing was derived from the password, stored for it, or wrapped under it.
    expect(commands(dev, "derive_sync_key")).toEqual([]);
    expect(requestsTo(dev, "PUT", "/me/sync-key")).toEqual([]);
    expect(await dev.harness.bridge.invoke("keychain_get", { key: "sync-password" }).catch(() => null)).toBeNull();
    expect(dev.storage.getItem("kelvara.sync.protocolFloor")).toBe("2");
  });
});
