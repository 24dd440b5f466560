// The account's key id, the password wrap and the recovery wrap of its data key. Changes are
// compare-and-swap on the account's key id, so two devices never replace each other's key.
import type { ServiceCore } from "../core";
import { ServiceError, json } from "../http";
import type { Router, SignedIn } from "../router";
import type { Account } from "../store";
import { assertSyncDevice, isBase64, KEY_ID_PATTERN } from "../syncRules";

function assertExpectedKeyId(account: Account, expected: unknown): void {
  if (expected !== null && typeof expected !== "string") throw new ServiceError(400, "INVALID_REQUEST", { field: "expectedKeyId" });
  if (expected !== account.sync.keyId) throw new ServiceError(409, "KEY_ID_MISMATCH");
}

const wrapField = (body: Record<string, unknown>, name: string) => {
  const value = body[name];
  if (!isBase64(value, 4096) || value === "") throw new ServiceError(400, "INVALID_REQUEST", { field: name });
  return value;
};

/** Registers `keyId` for the account and this device; a new account key only where none is set. */
export function registerKeyId(core: ServiceCore, auth: SignedIn, keyId: unknown, expected: unknown): void {
  const account = auth.account;
  if (account.sync.protocolVersion < 2) throw new ServiceError(409, "SYNC_PROTOCOL_LEGACY");
  const device = assertSyncDevice(core, auth);
  if (typeof keyId !== "string" || !KEY_ID_PATTERN.test(keyId)) throw new ServiceError(400, "INVALID_REQUEST", { field: "keyId" });
  assertExpectedKeyId(account, expected);
  // A key id that differs from the current one only ever comes through a reset.
  if (expected !== null && keyId !== expected) throw new ServiceError(409, "KEY_ID_MISMATCH");
  if (account.sync.keyId === null) {
    account.sync.keyId = keyId;
    account.sync.keyOrigin = account.sync.legacyData ? "LEGACY" : "DEVICE";
  }
  device.syncKeyId = keyId;
}

export function registerSyncKeyRoutes(router: Router): void {
  router.api(
    "GET",
    "/me/sync-key",
    ({ core, auth }) => {
      assertSyncDevice(core, auth!, { allowSuspended: true });
      return json({ wrappedKey: auth!.account.sync.passwordWrap });
    },
    "required",
  );

  router.api(
    "PUT",
    "/me/sync-key",
    ({ core, req, auth }) => {
      const account = auth!.account;
      assertSyncDevice(core, auth!);
      const wrappedKey = wrapField(req.body, "wrappedKey");
      if (account.sync.protocolVersion >= 2 || "expectedKeyId" in req.body) assertExpectedKeyId(account, req.body.expectedKeyId);
      else if (account.sync.passwordWrap) throw new ServiceError(409, "KEY_ID_MISMATCH");
      account.sync.passwordWrap = wrappedKey;
      return json({ ok: true });
    },
    "required",
  );

  router.api(
    "PUT",
    "/me/sync-key-id",
    ({ core, req, auth }) => {
      registerKeyId(core, auth!, req.body.keyId, req.body.expectedKeyId);
      return json({ ok: true, keyId: auth!.account.sync.keyId });
    },
    "required",
  );

  router.api(
    "GET",
    "/me/sync-recovery",
    ({ core, auth }) => {
      assertSyncDevice(core, auth!, { allowSuspended: true });
      const wrap = auth!.account.sync.recoveryWrap;
      if (!wrap) throw new ServiceError(404, "RECOVERY_NOT_SET");
      return json({ recoveryWrap: wrap });
    },
    "required",
  );

  router.api(
    "PUT",
    "/me/sync-recovery",
    ({ core, req, auth }) => {
      const account = auth!.account;
      assertSyncDevice(core, auth!);
      const recoveryWrap = wrapField(req.body, "recoveryWrap");
      if (account.sync.keyId === null) throw new ServiceError(409, "KEY_ID_MISMATCH");
      assertExpectedKeyId(account, req.body.expectedKeyId);
      account.sync.recoveryWrap = recoveryWrap;
      return json({ ok: true });
    },
    "required",
  );
}
