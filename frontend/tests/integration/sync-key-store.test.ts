// @vitest-environment jsdom
// The data-key record in the host's real credential store: written and read back as other
// versions read it, refused when the store does not keep it, and never taken from a text that
// is not a record.
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { startDevice, type Device } from "../devices";

const load = async () => {
  const [store, protocol] = await Promise.all([import("../../src/account/sync/keys/dataKeyRecord"), import("../../src/account/protocolFloor")]);
  return { store, protocol };
};
type Modules = Awaited<ReturnType<typeof load>>;

const RECORD_KEY = "sync-dek-record-v1";
const PASSWORD_KEY = "sync-password";
const DATA_KEY = Uint8Array.from({ length: 32 }, (_, i) => (i * 11 + 3) & 255);

vi.setConfig({ testTimeout: 120_000, hookTimeout: 120_000 });
let device: Device<Modules>;
beforeAll(async () => {
  device = await startDevice("key-store", load);
});
afterAll(() => device.stop());
afterEach(async () => {
  device.onCall(null);
  await device.run(({ store }) => Promise.all([store.SYNC_KEY_STORE.deleteRecord(), store.SYNC_KEY_STORE.deleteLegacySecrets()]));
  device.storage.clear();
});

const stored = (key: string) => device.harness.bridge.invoke("keychain_get", { key }).then((value) => value as string, () => null);
const store = (key: string, value: string) => device.harness.bridge.invoke("keychain_set", { key, value });

describe("data-key record", () => {
  it("reads back what it wrote, in the order other versions read, and a stored key keeps this device off protocol 1", async () => {
    const before = await device.run(async ({ store, protocol }) => [await store.raiseProtocolFloorForStoredKey(), protocol.protocolFloor()]);
    expect(before).toEqual([{ kind: "notFound" }, 1]);

    const record = await device.run(({ store }) => store.makeDataKeyRecord("account-1", DATA_KEY));
    expect(await device.run(({ store }) => store.SYNC_KEY_STORE.writeRecord(record))).toBe(true);
    expect(await stored(RECORD_KEY)).toBe(
      JSON.stringify({ accountId: "account-1", dek: record.dek, keyId: record.keyId, storageVersion: 1 }),
    );
    const after = await device.run(async ({ store, protocol }) => [await store.raiseProtocolFloorForStoredKey(), protocol.protocolFloor()]);
    expect(after).toEqual([{ kind: "found", record }, 2]);

    await device.run(({ store }) => store.SYNC_KEY_STORE.deleteRecord());
    expect(await device.run(({ store }) => store.SYNC_KEY_STORE.readRecord())).toEqual({ kind: "notFound" });
  });

  it.each([
    ["a text that is not JSON", "{not json"],
    ["a list", "[]"],
    ["a record with a version in text", JSON.stringify({ storageVersion: "1", accountId: "a", keyId: "k", dek: "d" })],
  ])("reads %s as a failure, never as a key", async (_case, text) => {
    await store(RECORD_KEY, text);
    expect(await device.run(({ store }) => store.SYNC_KEY_STORE.readRecord())).toEqual({ kind: "failure", message: "undecodable record" });
  });

  it.each(["accountId", "dek", "keyId", "storageVersion"] as const)(
    "says the record was not kept when the store gives back another %s",
    async (field) => {
      const record = await device.run(({ store }) => store.makeDataKeyRecord("account-1", DATA_KEY));
      device.onCall((cmd, args, answer) =>
        cmd === "keychain_get" && args?.key === RECORD_KEY
          ? answer.then((text) => JSON.stringify({ ...(JSON.parse(text as string) as object), [field]: field === "storageVersion" ? 2 : "other" }))
          : answer,
      );
      expect(await device.run(({ store }) => store.SYNC_KEY_STORE.writeRecord(record))).toBe(false);
    },
  );

  it("says the record was not kept when the store then finds nothing", async () => {
    const record = await device.run(({ store }) => store.makeDataKeyRecord("account-1", DATA_KEY));
    device.onCall((cmd, args, answer) => (cmd === "keychain_get" && args?.key === RECORD_KEY ? answer.then(() => "") : answer));
    expect(await device.run(({ store }) => store.SYNC_KEY_STORE.writeRecord(record))).toBe(false);
  });

  it("reads the older password and forgets it", async () => {
    expect(await device.run(({ store }) => store.SYNC_KEY_STORE.legacyPassword())).toBeNull();
    await store(PASSWORD_KEY, "vecchia password");
    expect(await device.run(({ store }) => store.SYNC_KEY_STORE.legacyPassword())).toBe("vecchia password");
    await device.run(({ store }) => store.SYNC_KEY_STORE.deleteLegacySecrets());
    expect(await stored(PASSWORD_KEY)).toBeNull();
  });
});

describe("a credential store that keeps nothing", () => {
  it("says the record was not kept, and finds none", async () => {
    const locked = await startDevice("no-keyring", load, { keyring: "none" });
    try {
      const answers = await locked.run(async ({ store }) => {
        const written = await store.SYNC_KEY_STORE.writeRecord(await store.makeDataKeyRecord("account-1", DATA_KEY));
        return [written, await store.SYNC_KEY_STORE.readRecord()];
      });
      expect(answers[0]).toBe(false);
      expect(answers[1]).not.toHaveProperty("record");
    } finally {
      await locked.stop();
    }
  });
});
