// Steps the sync device tests share: a device signed in to the account and holding its key,
// and SQL and runs on a device.
import type { Device } from "./devices";
import { EMAIL, PASSWORD, trustByEmail, type DeviceWorld, type SyncModules } from "./syncWorld";

export type SyncDevice = Device<SyncModules>;

export interface Keyed {
  dev: SyncDevice;
  userId: string;
  keyId: string;
  recoveryCode: string;
}

const adult = { band: "adult", source: "self_declared" } as const;

/**
 * Signs the device in (registering the account when no recovery code is given), lets it hold
 * the account's key and switches `modules` on.
 */
export async function keyedDevice(
  context: DeviceWorld<SyncModules>,
  name: string,
  modules: Record<string, boolean>,
  recoveryCode?: string,
  prepare?: (dev: SyncDevice) => void,
): Promise<Keyed> {
  const dev = await context.device(name);
  prepare?.(dev);
  const answer = await dev.run(({ api }) => (recoveryCode ? api.login(EMAIL, PASSWORD) : api.register(EMAIL, PASSWORD, "Ada", adult)));
  if (recoveryCode) await trustByEmail(context.world.client, dev.storage);
  const { keyId, code } = await dev.run(async ({ keys, session, sync }) => {
    const manager = keys.createSyncKeyManager(answer.userId, session.getValidAccessToken);
    const id = recoveryCode ? await manager.unlockWithRecoveryCode(recoveryCode) : await manager.initializeAccountKey();
    const created = recoveryCode ?? (await manager.createRecoveryCode());
    sync.activateSyncForAccount((await session.getValidAccessToken())!);
    const previous = sync.loadEnabledModules();
    sync.saveEnabledModules({ ...previous, ...modules }, previous);
    return { keyId: id, code: created };
  });
  return { dev, userId: answer.userId, keyId, recoveryCode: code };
}

export const sql = <T = Record<string, unknown>>(dev: SyncDevice, query: string, values: unknown[] = []) =>
  dev.run(async ({ data }) => (await data.openRepositoryDatabase()).select<T>(query, values as never[]));

export const exec = (dev: SyncDevice, query: string, values: unknown[] = []) =>
  dev.run(async ({ data }) => (await data.openRepositoryDatabase()).execute(query, values as never[]));

export const runSyncOn = (dev: SyncDevice, options?: { preserveLocalRowsOnRemoteDelete?: boolean }) => dev.run(({ sync }) => sync.runSync(options));

/** The push batches the device sent, as it sent them. */
export const pushesOf = (dev: SyncDevice) =>
  dev.harness.calls
    .map((call) => call.args.input as { endpoint?: string; body?: string } | undefined)
    .filter((input) => input?.endpoint === "/sync/push")
    .map((input) => JSON.parse(input!.body!) as { rows: { rowId: string }[]; tombstones: { rowId: string }[] });
