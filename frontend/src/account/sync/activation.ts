// Turning sync on for this device: the shell's callbacks behind the activation dialog.
import { login } from "../accountApi";
import { KEYCHAIN_KEYS, keychainSet } from "../keychain";
import { fetchAccountProfile } from "../profile";
import { createServerError } from "../serverRequest";
import { getValidAccessToken } from "../session";
import { createApprovalApi, isTrustedApprovalResult } from "./approval/approvalApi";
import { raiseProtocolFloorForStoredKey } from "./keys/dataKeyRecord";
import { activateSyncForAccount, isSyncDeviceActivated } from "./deviceTrust";
import { runSync } from "./engine/runSync";
import { loadEnabledModules } from "./modules";
import { resetSyncCheckpoint } from "./operations";
import { restartSyncTriggers } from "./sessionControl";
import { SYNC_KEYS, writeStoredText } from "./syncStorage";
import { primeSyncWithAccountToken, setSyncState } from "./syncState";

export interface ActivationAccount {
  userId: string;
  email: string;
  accessToken: string;
}

export const SIGN_IN_FIRST_MESSAGE = "Accedi all'account prima di attivare Sync.";
export const TOTP_CODE_MISSING_MESSAGE = "Inserisci il codice dell'autenticazione a due fattori.";

/**
 * A device of a per-device-key account is confirmed by approval or an e-mailed code, not the
 * password; so is any device that has seen per-device keys, whatever the service says now.
 */
export async function checkPasswordless(accessToken: string | null): Promise<boolean> {
  if (!accessToken) return false;
  await raiseProtocolFloorForStoredKey();
  return (await fetchAccountProfile(accessToken)).syncProtocolVersion >= 2;
}

/** Activates this device and makes the sync state follow the stored switches; true when it was not activated before. */
function activateHere(accountId: string, accessToken: string): boolean {
  const firstTime = !isSyncDeviceActivated();
  writeStoredText(SYNC_KEYS.accountId, accountId);
  activateSyncForAccount(accessToken);
  if (firstTime) resetSyncCheckpoint();
  setSyncState({ modulesEnabled: loadEnabledModules() });
  restartSyncTriggers();
  return firstTime;
}

/** The passwordless path; the key tab then finishes (the first run keeps local rows). */
export function continuePasswordless(account: ActivationAccount | null): { firstTime: boolean } {
  if (!account?.accessToken) throw new Error(SIGN_IN_FIRST_MESSAGE);
  return { firstTime: activateHere(account.userId, account.accessToken) };
}

export type Protocol1Start =
  | { kind: "trusted" }
  | { kind: "waiting"; approvalId: string; number: string | null; expiresAt: string | null; devices: string[]; emailOnly: boolean };

/** Asks the account's other devices to confirm this one (protocol 1). */
export async function startProtocol1Approval(): Promise<Protocol1Start> {
  const created = await createApprovalApi(getValidAccessToken).create(null);
  if (isTrustedApprovalResult(created.mode)) return { kind: "trusted" };
  if (!created.approvalId) throw new Error("no approval");
  return {
    kind: "waiting",
    approvalId: created.approvalId,
    number: created.number,
    expiresAt: created.expiresAt,
    devices: created.targetDevices.map((device) => device.name),
    emailOnly: created.mode === "EMAIL_ONLY",
  };
}

/**
 * The password path: signs in again with the password (and code), hands the new session to
 * `adopt`, activates this device, then in the background keeps the password for the key's
 * move, runs the first sync and restarts the triggers.
 */
export async function activateWithPassword(
  email: string,
  password: string,
  code: string | undefined,
  adopt: (account: ActivationAccount) => void,
): Promise<void> {
  const answer = await login(email, password, code);
  adopt({ userId: answer.userId, email, accessToken: answer.accessToken });
  primeSyncWithAccountToken(answer.accessToken);
  const profile = await fetchAccountProfile(answer.accessToken);
  if (profile.totpEnabled && !code) throw createServerError(TOTP_CODE_MISSING_MESSAGE, undefined, "TOTP_REQUIRED");
  const firstTime = !isSyncDeviceActivated();
  activateSyncForAccount(answer.accessToken);
  void (async () => {
    writeStoredText(SYNC_KEYS.accountId, answer.userId);
    await keychainSet(KEYCHAIN_KEYS.syncPassword, password);
    if (firstTime) resetSyncCheckpoint();
    setSyncState({ modulesEnabled: loadEnabledModules() });
    await runSync({ preserveLocalRowsOnRemoteDelete: firstTime });
    restartSyncTriggers();
  })().catch((error: unknown) => console.error("Finishing the sync activation failed", error));
}
