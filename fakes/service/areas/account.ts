// The signed-in account: its profile, age band, linked devices and password.
import { revokeSessions } from "../accounts";
import type { ServiceCore } from "../core";
import { ServiceError, json, ok, textField } from "../http";
import { assertPasswordRules, hashPassword, passwordMatches } from "../passwords";
import type { Router, SignedIn } from "../router";
import { AGE_BANDS, deviceKey, type Account, type AgeBand } from "../store";
import { isBase64 } from "../syncRules";

function profile(core: ServiceCore, { account, session }: SignedIn) {
  const device = core.store.state.devices[deviceKey(account.id, session.deviceId)];
  const keyId = account.sync.keyId;
  const otherKeyed = core.store
    .devicesOf(account.id)
    .filter((other) => other.id !== session.deviceId && other.trusted && keyId !== null && other.syncKeyId === keyId).length;
  return {
    id: account.id,
    email: account.email,
    name: account.name,
    emailVerified: account.emailVerified,
    createdAt: account.createdAt,
    totpEnabled: account.totp.enabled,
    syncDeviceTrusted: device?.trusted ?? false,
    syncProtocolVersion: account.sync.protocolVersion,
    syncKeyId: keyId,
    syncKeyOrigin: account.sync.keyOrigin,
    syncSuspendedReason: account.sync.suspendedReason,
    deviceSyncKeyId: device?.syncKeyId ?? null,
    hasPassword: account.passwordHash !== null,
    hasPasswordWrap: account.sync.passwordWrap !== null,
    hasRecovery: account.sync.recoveryWrap !== null,
    otherKeyedDeviceCount: otherKeyed,
    agePolicy: account.agePolicy,
  };
}

/**
 * The data key's wrap under the new password, checked against the account's key id (or,
 * before the account has one, against the wrap it replaces); null when nothing changes.
 */
function passwordRewrap(account: Account, update: unknown): string | null {
  if (update === undefined || update === null) return null;
  const { mode, expectedKeyId, wrappedKey, previousWrappedKey } = update as Record<string, unknown>;
  if (mode === "unchanged") return null;
  if (mode !== "rewrap" || typeof wrappedKey !== "string" || !isBase64(wrappedKey, 4096) || wrappedKey === "")
    throw new ServiceError(400, "INVALID_REQUEST", { field: "syncKeyUpdate" });
  if ((expectedKeyId ?? null) !== account.sync.keyId) throw new ServiceError(409, "KEY_ID_MISMATCH");
  if (expectedKeyId == null && previousWrappedKey !== account.sync.passwordWrap) throw new ServiceError(409, "KEY_ID_MISMATCH");
  return wrappedKey;
}

export function registerAccountRoutes(router: Router): void {
  router.api("GET", "/me", ({ core, auth }) => json(profile(core, auth!)), "required");

  router.api(
    "PATCH",
    "/me/age-policy",
    ({ core, req, auth }) => {
      const { band, source } = req.body;
      if (!AGE_BANDS.includes(band as AgeBand)) throw new ServiceError(400, "INVALID_AGE_BAND");
      if (source !== "self_declared") throw new ServiceError(400, "INVALID_AGE_SOURCE");
      auth!.account.agePolicy = { band: band as AgeBand, source, recordedAt: core.clock.iso(), version: 1 };
      return json({ agePolicy: auth!.account.agePolicy });
    },
    "required",
  );

  router.api(
    "GET",
    "/me/devices",
    ({ core, auth }) =>
      json({
        devices: core.store.devicesOf(auth!.account.id).map((device) => ({
          id: device.id,
          name: device.name,
          platform: device.platform,
          createdAt: device.createdAt,
          lastSeenAt: device.lastSeenAt,
          current: device.id === auth!.session.deviceId,
        })),
      }),
    "required",
  );

  // Unlinks a device and ends its sessions.
  router.api(
    "DELETE",
    "/me/devices/:id",
    ({ core, params, auth }) => {
      const accountId = auth!.account.id;
      const deviceId = params.id.trim().toLowerCase();
      const key = deviceKey(accountId, deviceId);
      if (!core.store.state.devices[key]) throw new ServiceError(404, "DEVICE_NOT_FOUND");
      delete core.store.state.devices[key];
      revokeSessions(core, (session) => session.accountId === accountId && session.deviceId === deviceId);
      return ok();
    },
    "required",
  );

  router.api(
    "POST",
    "/me/change-password",
    ({ req, auth }) => {
      const account = auth!.account;
      if (!account.passwordHash) throw new ServiceError(400, "NO_PASSWORD");
      if (!passwordMatches(textField(req.body, "oldPassword", "WRONG_PASSWORD"), account.passwordHash))
        throw new ServiceError(403, "WRONG_PASSWORD");
      const next = textField(req.body, "newPassword", "WEAK_PASSWORD");
      assertPasswordRules(next);
      const rewrap = passwordRewrap(account, req.body.syncKeyUpdate);
      account.passwordHash = hashPassword(next);
      if (rewrap !== null) account.sync.passwordWrap = rewrap;
      if (req.body.compromised === true) account.sync.suspendedReason = "PASSWORD_DERIVED_KEY_EXPOSED";
      return ok();
    },
    "required",
  );
}
