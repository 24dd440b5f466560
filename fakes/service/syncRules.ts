// What every sync and key request meets: a trusted device, a verified second factor, an
// account that is not suspended; and the time stamps sync changes get.
import type { ServiceCore } from "./core";
import { ServiceError } from "./http";
import type { SignedIn } from "./router";
import { deviceKey, type Device } from "./store";

export const KEY_ID_PATTERN = /^[0-9a-f]{32}$/;

export function deviceOf(core: ServiceCore, { account, session }: SignedIn): Device | undefined {
  return core.store.state.devices[deviceKey(account.id, session.deviceId)];
}

/** The device is trusted and, when the account has two-factor on, the session verified it. */
export function assertSyncDevice(core: ServiceCore, auth: SignedIn, options: { allowSuspended?: boolean } = {}): Device {
  const device = deviceOf(core, auth);
  if (!device?.trusted) throw new ServiceError(403, "SYNC_DEVICE_NOT_TRUSTED");
  if (auth.account.totp.enabled && !auth.session.mfaVerified) throw new ServiceError(403, "SYNC_2FA_VERIFICATION_REQUIRED");
  if (auth.account.sync.suspendedReason && !options.allowSuspended) throw new ServiceError(403, "SYNC_SUSPENDED");
  return device;
}

/** A strictly increasing service time for sync changes, so "since" never skips one. */
export function nextSyncStamp(core: ServiceCore): string {
  const state = core.store.state;
  state.lastSyncStamp = Math.max(core.clock.now(), state.lastSyncStamp + 1);
  return new Date(state.lastSyncStamp).toISOString();
}

/** The stamp of the latest sync change: every change stored later gets a later one. */
export function syncCursor(core: ServiceCore): string {
  return new Date(core.store.state.lastSyncStamp).toISOString();
}

/** A Base64 text of at most `maxBytes` decoded bytes. */
export function isBase64(value: unknown, maxBytes = 1 << 20): value is string {
  return typeof value === "string" && value.length % 4 === 0 && value.length <= ((maxBytes + 2) / 3) * 4 + 4 && /^[A-Za-z0-9+/]*={0,2}$/.test(value);
}
