// Where this device stands with the account's data key.
import type { AccountProfile } from "../../profile";
import {
  KEYCHAIN_UNAVAILABLE_MESSAGE,
  SYNC_DEVICE_NOT_TRUSTED_MESSAGE,
  SYNC_SUSPENDED_MESSAGE,
  SYNC_UNLOCK_REQUIRED_MESSAGE,
} from "../syncMessages";
import { matchingKeyBytes, type RecordReading } from "./dataKeyRecord";
import type { KeyState, UnlockOptions } from "./keyStateTypes";

export type { KeyState, UnlockOptions } from "./keyStateTypes";

export type KeyProfile = Pick<
  AccountProfile,
  | "syncProtocolVersion"
  | "syncSuspendedReason"
  | "syncDeviceTrusted"
  | "syncKeyId"
  | "syncKeyOrigin"
  | "deviceSyncKeyId"
  | "hasPasswordWrap"
  | "hasRecovery"
  | "otherKeyedDeviceCount"
>;

export const unlockOptions = (profile: KeyProfile): UnlockOptions => ({
  approveFromDevice: profile.otherKeyedDeviceCount > 0,
  recoveryCode: profile.hasRecovery,
  password: profile.hasPasswordWrap,
});

/** The state without a usable local record (steps 6 and 7). */
export function keylessState(profile: KeyProfile): KeyState {
  if (profile.syncKeyId || profile.syncKeyOrigin || profile.hasPasswordWrap) return { kind: "keyless", options: unlockOptions(profile) };
  return { kind: "noAccountKey" };
}

export async function evaluateKeyState(reading: RecordReading, accountId: string, profile: KeyProfile): Promise<KeyState> {
  if (profile.syncProtocolVersion < 2) return { kind: "serverLegacy" };
  if (reading.kind === "locked") return { kind: "keychainLocked" };
  if (profile.syncSuspendedReason) return { kind: "suspended", reason: profile.syncSuspendedReason };
  if (!profile.syncDeviceTrusted) return { kind: "untrusted" };
  const record = reading.kind === "found" ? reading.record : null;
  if (record && (await matchingKeyBytes(record, accountId))) {
    if (!profile.syncKeyId) return { kind: "legacyMigration", keyId: record.keyId };
    if (profile.syncKeyId !== record.keyId) return { kind: "mismatch", options: unlockOptions(profile) };
    return { kind: "keyed", keyId: record.keyId, needsDeviceRegistration: profile.deviceSyncKeyId !== record.keyId };
  }
  return keylessState(profile);
}

/** The user message a key state puts into the sync state; none for the states that need nothing. */
export function keyStateMessage(state: KeyState): string | null {
  switch (state.kind) {
    case "serverLegacy":
    case "keyed":
      return null;
    case "keychainLocked":
      return KEYCHAIN_UNAVAILABLE_MESSAGE;
    case "suspended":
      return SYNC_SUSPENDED_MESSAGE;
    case "untrusted":
      return SYNC_DEVICE_NOT_TRUSTED_MESSAGE;
    default:
      return SYNC_UNLOCK_REQUIRED_MESSAGE;
  }
}
