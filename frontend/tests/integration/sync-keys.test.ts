// @vitest-environment jsdom
// The account's data key across devices, each with its own host, credential store and local
// storage, against the reference service: making it, recovery codes, password unlock, the
// password change's re-wrap, and a key that is always stored here before the service hears of it.
import { beforeEach, describe, expect, it } from "vitest";
import type { Device, DeviceOptions } from "../devices";
import { EMAIL, PASSWORD, trustByEmail, setUpDeviceWorld } from "../syncWorld";

const load = async () => {
  const [api, session, keys, age] = await Promise.all([
    import("../../src/account/accountApi"),
    import("../../src/account/session"),
    import("../../src/account/sync/keys"),
    import("../../src/account/agePolicy"),
  ]);
  age.installAgePolicy();
  return { api, session, keys };
};
type Modules = Awaited<ReturnType<typeof load>>;

const context = setUpDeviceWorld(load);
const device = (name: string, options?: DeviceOptions) => context.device(name, options);
let started = 0;

const adult = { band: "adult", source: "self_declared" } as const;

/** A device signed in to ada's account (registering it on the first one). */
async function signedIn(name: string, password = PASSWORD) {
  const dev = await device(name);
  started += 1;
  const answer = await dev.run(({ api }) => (started === 1 ? api.register(EMAIL, password, "Ada", adult) : api.login(EMAIL, password)));
  const manager = () => dev.run(({ keys, session }) => keys.createSyncKeyManager(answer.userId, session.getValidAccessToken));
  return { dev, userId: answer.userId, manager: await manager() };
}

const keychain = (dev: Device<Modules>, key: string) => dev.harness.bridge.invoke("keychain_get", { key }).then((value) => value as string, () => null);
const serviceState = () => context.world.client.hook<{ accounts: Record<string, { sync: Record<string, unknown> }> }>("GET", "/state");
beforeEach(() => {
  started = 0;
});
const codeOf = (promise: Promise<unknown>) => promise.then(() => "resolved", (error: { code?: string }) => error.code);

describe("the first device", () => {
  it("makes the account's key, a recovery code and password unlock; the service keeps ids and wraps, never the key", async () => {
    const { dev, userId, manager } = await signedIn("device-a");
    expect(await dev.run(() => manager.state())).toEqual({ kind: "noAccountKey" });
    const keyId = await dev.run(() => manager.initializeAccountKey());
    expect(keyId).toMatch(/^[0-9a-f]{32}$/);
    const record = JSON.parse((await keychain(dev, "sync-dek-record-v1"))!) as Record<string, unknown>;
    expect(Object.keys(record)).toEqual(["accountId", "dek", "keyId", "storageVersion"]);
    expect(record).toMatchObject({ accountId: userId, keyId, storageVersion: 1 });

    const code = await dev.run(() => manager.createRecoveryCode());
    expect(code).toMatch(/^(?:[0-9A-HJKMNP-TV-Z]{4}-){5}[0-9A-HJKMNP-TV-Z]{4}$/);
    await dev.run(() => manager.enablePasswordUnlock(PASSWORD));
    expect(await dev.run(() => manager.state())).toEqual({ kind: "keyed", keyId, needsDeviceRegistration: false });

    const stored = JSON.stringify(await serviceState());
    expect(stored).toContain(keyId);
    expect(stored).not.toContain(record.dek as string);
    expect(stored).not.toContain(code);
    expect(stored).not.toContain(code.replace(/-/g, ""));
    const sync = (await serviceState()).accounts[userId].sync;
    expect(sync).toMatchObject({ keyId, keyOrigin: "DEVICE", passwordWrap: expect.any(String), recoveryWrap: expect.any(String) });
  });
});

describe("a new device of the account", () => {
  async function keyedAccount() {
    const a = await signedIn("device-a");
    const keyId = await a.dev.run(() => a.manager.initializeAccountKey());
    const code = await a.dev.run(() => a.manager.createRecoveryCode());
    await a.dev.run(() => a.manager.enablePasswordUnlock(PASSWORD));
    return { a, keyId, code };
  }

  it("is untrusted until confirmed, then unlocks with the recovery code typed loosely, never with a wrong one", async () => {
    const { keyId, code } = await keyedAccount();
    const b = await signedIn("device-b");
    expect(await b.dev.run(() => b.manager.state())).toEqual({ kind: "untrusted" });
    await trustByEmail(context.world.client, b.dev.storage);
    expect(await b.dev.run(() => b.manager.state())).toEqual({ kind: "keyless", options: { approveFromDevice: true, recoveryCode: true, password: true } });

    const wrong = code.replace(/^./, (first) => (first === "0" ? "1" : "0"));
    for (const typed of [wrong, code.slice(0, -1), "not a code"])
      expect(await b.dev.run(() => codeOf(b.manager.unlockWithRecoveryCode(typed)))).toBe("WRONG_RECOVERY_CODE");
    expect(await keychain(b.dev, "sync-dek-record-v1")).toBeNull();

    const loose = ` ${code.toLowerCase().replace(/-/g, " ").replace(/0/g, "o").replace(/1/g, "l")} `;
    expect(await b.dev.run(() => b.manager.unlockWithRecoveryCode(loose))).toBe(keyId);
    expect(await b.dev.run(() => b.manager.state())).toEqual({ kind: "keyed", keyId, needsDeviceRegistration: false });
  });

  // Six Argon2id derivations of 64 MiB each: slow on a busy machine.
  it("unlocks with the account password, and a password change re-wraps the key for the new one", { timeout: 90_000 }, async () => {
    const { a, keyId } = await keyedAccount();
    const b = await signedIn("device-b");
    await trustByEmail(context.world.client, b.dev.storage);
    expect(await b.dev.run(() => codeOf(b.manager.unlockWithPassword("Sbagliata#1")))).toBe("WRONG_PASSWORD");
    expect(await b.dev.run(() => b.manager.unlockWithPassword(PASSWORD))).toBe(keyId);

    const before = a.dev.harness.calls.length;
    expect(await a.dev.run(() => codeOf(a.manager.passwordChangeKeyUpdate("Sbagliata#1", "Nuova#Chiave9")))).toBe("WRONG_PASSWORD");
    const sent = a.dev.harness.calls.slice(before).map((call) => (call.args.input as { method?: string; endpoint?: string } | undefined)?.endpoint);
    expect(sent).not.toContain("/me/change-password");
    expect(sent.filter((endpoint) => endpoint?.startsWith("/me/sync-key") && endpoint !== "/me/sync-key")).toEqual([]);

    const update = await a.dev.run(() => a.manager.passwordChangeKeyUpdate(PASSWORD, "Nuova#Chiave9"));
    expect(update).toMatchObject({ mode: "rewrap", expectedKeyId: keyId, wrappedKey: expect.any(String) });
    await a.dev.run(async ({ api, session }) => api.changePassword((await session.getValidAccessToken())!, PASSWORD, "Nuova#Chiave9", { syncKeyUpdate: update }));

    const c = await signedIn("device-c", "Nuova#Chiave9");
    await trustByEmail(context.world.client, c.dev.storage);
    expect(await c.dev.run(() => codeOf(c.manager.unlockWithPassword(PASSWORD)))).toBe("WRONG_PASSWORD");
    expect(await c.dev.run(() => c.manager.unlockWithPassword("Nuova#Chiave9"))).toBe(keyId);
  });
});

describe("a key is stored here before the service hears of it", () => {
  it("never registers a key this device cannot keep", async () => {
    const { dev: signedInHere, userId } = await signedIn("device-a");
    // The same device later, its credential store no longer taking writes.
    const stored = Object.fromEntries(Array.from({ length: signedInHere.storage.length }, (_, i) => signedInHere.storage.key(i)!).map((key) => [key, signedInHere.storage.getItem(key)!]));
    await signedInHere.stop();
    const dev = await device("device-a", { keyring: "none", storage: stored });
    const manager = await dev.run(({ keys, session }) => keys.createSyncKeyManager(userId, session.getValidAccessToken));
    expect(await dev.run(() => codeOf(manager.initializeAccountKey()))).toBe("STORAGE_FAILED");
    const sent = dev.harness.calls.map((call) => (call.args.input as { endpoint?: string } | undefined)?.endpoint);
    expect(sent).not.toContain("/me/sync-key-id");
    expect((await serviceState()).accounts[userId].sync.keyId).toBeNull();
  });

  it("forgets a new key the service refuses, and keeps the old key when a reset is refused", async () => {
    const { dev, userId, manager } = await signedIn("device-a");
    await context.world.client.hook("POST", "/faults", { path: "/api/v1/me/sync-key-id", status: 409, error: "KEY_ID_MISMATCH", times: 1 });
    expect(await dev.run(() => codeOf(manager.initializeAccountKey()))).toBe("KEY_ID_MISMATCH");
    expect(await keychain(dev, "sync-dek-record-v1")).toBeNull();

    const keyId = await dev.run(() => manager.initializeAccountKey());
    const record = await keychain(dev, "sync-dek-record-v1");
    await context.world.client.hook("POST", "/faults", { path: "/api/v1/sync/reset", status: 503, error: "UNAVAILABLE", times: 1 });
    expect(await dev.run(() => codeOf(manager.resetKey()))).toBe("UNAVAILABLE");
    expect(await keychain(dev, "sync-dek-record-v1")).toBe(record);
    expect((await serviceState()).accounts[userId].sync.keyId).toBe(keyId);

    const newKeyId = await dev.run(() => manager.resetKey());
    expect(newKeyId).not.toBe(keyId);
    expect(JSON.parse((await keychain(dev, "sync-dek-record-v1"))!)).toMatchObject({ keyId: newKeyId });
    expect((await serviceState()).accounts[userId].sync).toMatchObject({ keyId: newKeyId, keyOrigin: "RESET" });
  });
});
