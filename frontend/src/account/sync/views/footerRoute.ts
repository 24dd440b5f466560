// Where the sync line at the foot of the window leads, by the sync state.
import {
  SYNC_2FA_VERIFY_REQUIRED_MESSAGE,
  SYNC_DEVICE_NOT_TRUSTED_MESSAGE,
  SYNC_KEY_MISMATCH_MESSAGE,
  SYNC_SUSPENDED_MESSAGE,
  SYNC_UNLOCK_REQUIRED_MESSAGE,
} from "../syncMessages";

export type FooterRoute =
  | { kind: "signIn" }
  | { kind: "securitySettings" }
  | { kind: "syncSettings"; section?: "key" }
  | { kind: "activation" };

const KEY_ERRORS = [SYNC_UNLOCK_REQUIRED_MESSAGE, SYNC_SUSPENDED_MESSAGE, SYNC_KEY_MISMATCH_MESSAGE];

export function footerRoute(signedIn: boolean, lastError: string | null, deviceActivated: boolean): FooterRoute {
  if (!signedIn) return { kind: "signIn" };
  if (lastError === SYNC_DEVICE_NOT_TRUSTED_MESSAGE) return { kind: "securitySettings" };
  if (lastError !== null && KEY_ERRORS.includes(lastError)) return { kind: "syncSettings", section: "key" };
  if (deviceActivated) return lastError === SYNC_2FA_VERIFY_REQUIRED_MESSAGE ? { kind: "activation" } : { kind: "syncSettings" };
  return { kind: "activation" };
}
