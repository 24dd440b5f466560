// The service's sync error codes: the state each one sets, and the message the person sees.
import { forgetProtocol1Key } from "./keys/protocol1Cache";
import { markDeviceUntrusted, pauseSyncForTwoFactor } from "./trustMarks";
import { setKeyState, setSyncState } from "./syncState";
import {
  CLIENT_UPGRADE_MESSAGE,
  KEY_STORE_FAILED_MESSAGE,
  KEYCHAIN_UNAVAILABLE_MESSAGE,
  RATE_LIMITED_MESSAGE,
  SYNC_2FA_VERIFY_REQUIRED_MESSAGE,
  SYNC_DEVICE_NOT_TRUSTED_MESSAGE,
  SYNC_KEY_MISMATCH_MESSAGE,
  SYNC_SUSPENDED_MESSAGE,
} from "./syncMessages";

function codeOf(error: unknown): string {
  const record = (typeof error === "object" && error !== null ? error : {}) as { code?: unknown; message?: unknown };
  if (typeof record.code === "string" && record.code) return record.code;
  if (typeof record.message === "string") return record.message;
  return typeof error === "string" ? error : "";
}

export function isRateLimited(error: unknown): boolean {
  return (error as { status?: unknown } | null)?.status === 429 || codeOf(error) === "TOO_MANY_REQUESTS";
}

/** Acts on the codes that tell the person what to do; true when it did. */
export function handleSyncServerError(error: unknown): boolean {
  switch (codeOf(error)) {
    case "SYNC_DEVICE_NOT_TRUSTED":
      markDeviceUntrusted();
      return true;
    case "SYNC_2FA_VERIFICATION_REQUIRED":
      pauseSyncForTwoFactor();
      return true;
    case "SYNC_KEY_MISMATCH":
    case "SYNC_KEY_NOT_REGISTERED":
      forgetProtocol1Key();
      setSyncState({ status: "error", lastError: SYNC_KEY_MISMATCH_MESSAGE });
      return true;
    case "SYNC_SUSPENDED":
      forgetProtocol1Key();
      setKeyState({ kind: "suspended", reason: "PASSWORD_DERIVED_KEY_EXPOSED" });
      return true;
    case "CLIENT_UPGRADE_REQUIRED":
      setSyncState({ status: "error", lastError: CLIENT_UPGRADE_MESSAGE });
      return true;
    default:
      return false;
  }
}

const MESSAGES: Record<string, string> = {
  SYNC_DEVICE_NOT_TRUSTED: SYNC_DEVICE_NOT_TRUSTED_MESSAGE,
  SYNC_2FA_VERIFICATION_REQUIRED: SYNC_2FA_VERIFY_REQUIRED_MESSAGE,
  SYNC_KEY_MISMATCH: SYNC_KEY_MISMATCH_MESSAGE,
  SYNC_KEY_NOT_REGISTERED: SYNC_KEY_MISMATCH_MESSAGE,
  KEY_ID_MISMATCH: SYNC_KEY_MISMATCH_MESSAGE,
  SYNC_SUSPENDED: SYNC_SUSPENDED_MESSAGE,
  CLIENT_UPGRADE_REQUIRED: CLIENT_UPGRADE_MESSAGE,
  LOCAL_KEY_UNAVAILABLE: KEYCHAIN_UNAVAILABLE_MESSAGE,
  STORAGE_FAILED: KEY_STORE_FAILED_MESSAGE,
};

export function syncErrorMessage(error: unknown): string {
  const message = MESSAGES[codeOf(error)];
  if (message) return message;
  if (isRateLimited(error)) return RATE_LIMITED_MESSAGE;
  if (error instanceof Error) return error.message;
  return typeof error === "string" ? error : String(error);
}
