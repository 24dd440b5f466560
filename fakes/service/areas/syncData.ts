// The account's synchronised rows: cipher text in, cipher text out. Rows and tombstones are
// kept by table and row id; the newer change wins; "since" compares the service's own time.
import type { ServiceCore } from "../core";
import { ServiceError, json } from "../http";
import type { Router, SignedIn } from "../router";
import type { AccountSyncData } from "../store";
import { assertSyncDevice, isBase64, KEY_ID_PATTERN, nextSyncStamp } from "../syncRules";

export const PUSH_ROW_LIMIT = 50;
export const PUSH_TOMBSTONE_LIMIT = 200;
const TABLE_NAME = /^[a-z][a-z0-9_]{0,63}$/;

const entryKey = (tableName: string, rowId: string) => `${tableName}|${rowId}`;

interface Checked {
  tableName: string;
  rowId: string;
  keyId: string | null;
}

/** The common fields of a pushed row or tombstone; its key id must be the account's. */
function checkEntry(auth: SignedIn, entry: unknown, index: number): Checked & Record<string, unknown> {
  const record = (typeof entry === "object" && entry !== null ? entry : {}) as Record<string, unknown>;
  const { tableName, rowId, keyId } = record;
  if (typeof tableName !== "string" || !TABLE_NAME.test(tableName) || typeof rowId !== "string" || rowId === "" || rowId.length > 512)
    throw new ServiceError(400, "INVALID_SYNC_ENTRY", { index });
  if (keyId !== undefined && (typeof keyId !== "string" || !KEY_ID_PATTERN.test(keyId))) throw new ServiceError(400, "INVALID_SYNC_ENTRY", { index });
  const accountKeyId = auth.account.sync.keyId;
  if ((keyId ?? null) !== accountKeyId) throw new ServiceError(409, "SYNC_KEY_MISMATCH");
  return { ...record, tableName, rowId, keyId: (keyId as string | undefined) ?? null };
}

function assertRegistered(core: ServiceCore, auth: SignedIn): void {
  const device = assertSyncDevice(core, auth);
  const accountKeyId = auth.account.sync.keyId;
  if (accountKeyId !== null && device.syncKeyId !== accountKeyId) throw new ServiceError(409, "SYNC_KEY_NOT_REGISTERED");
}

function storeRow(data: AccountSyncData, row: Checked & Record<string, unknown>, stamp: string): void {
  const { encryptedData, clientUpdatedAt } = row;
  const key = entryKey(row.tableName, row.rowId);
  const existing = data.rows[key];
  const tombstone = data.tombstones[key];
  if (existing && existing.clientUpdatedAt > (clientUpdatedAt as string)) return;
  if (tombstone && tombstone.deletedAt >= (clientUpdatedAt as string)) return;
  delete data.tombstones[key];
  data.rows[key] = {
    tableName: row.tableName,
    rowId: row.rowId,
    encryptedData: encryptedData as string,
    clientUpdatedAt: clientUpdatedAt as string,
    keyId: row.keyId,
    serverUpdatedAt: stamp,
  };
}

export function registerSyncDataRoutes(router: Router): void {
  router.api(
    "POST",
    "/sync/push",
    ({ core, req, auth }) => {
      assertRegistered(core, auth!);
      const rows = req.body.rows ?? [];
      const tombstones = req.body.tombstones ?? [];
      if (!Array.isArray(rows) || !Array.isArray(tombstones)) throw new ServiceError(400, "INVALID_REQUEST");
      if (rows.length > PUSH_ROW_LIMIT || tombstones.length > PUSH_TOMBSTONE_LIMIT) throw new ServiceError(413, "BATCH_TOO_LARGE");
      const checkedRows = rows.map((row, index) => {
        const checked = checkEntry(auth!, row, index);
        if (!isBase64(checked.encryptedData) || typeof checked.clientUpdatedAt !== "string" || checked.clientUpdatedAt === "")
          throw new ServiceError(400, "INVALID_SYNC_ENTRY", { index });
        return checked;
      });
      const checkedTombstones = tombstones.map((tombstone, index) => {
        const checked = checkEntry(auth!, tombstone, index);
        if (typeof checked.deletedAt !== "string" || checked.deletedAt === "") throw new ServiceError(400, "INVALID_SYNC_ENTRY", { index });
        return checked;
      });
      const data = core.store.syncDataOf(auth!.account.id);
      const stamp = nextSyncStamp(core);
      if (checkedRows.some((row) => row.keyId === null)) auth!.account.sync.legacyData = true;
      for (const row of checkedRows) storeRow(data, row, stamp);
      for (const tombstone of checkedTombstones) {
        const key = entryKey(tombstone.tableName, tombstone.rowId);
        delete data.rows[key];
        data.tombstones[key] = {
          tableName: tombstone.tableName,
          rowId: tombstone.rowId,
          deletedAt: tombstone.deletedAt as string,
          keyId: tombstone.keyId,
          serverUpdatedAt: stamp,
        };
      }
      return json({ ok: true, rowsAccepted: checkedRows.length, rowsExpired: 0, serverNow: stamp });
    },
    "required",
  );

  router.api(
    "GET",
    "/sync/pull",
    ({ core, req, auth }) => {
      const device = assertSyncDevice(core, auth!, { allowSuspended: true });
      const accountKeyId = auth!.account.sync.keyId;
      if (accountKeyId !== null && device.syncKeyId !== accountKeyId) throw new ServiceError(409, "SYNC_KEY_NOT_REGISTERED");
      const since = req.query.get("since");
      const data = core.store.syncDataOf(auth!.account.id);
      const newer = <T extends { serverUpdatedAt: string }>(entries: T[]) =>
        entries.filter((entry) => !since || entry.serverUpdatedAt > since).sort((a, b) => a.serverUpdatedAt.localeCompare(b.serverUpdatedAt));
      return json({
        rows: newer(Object.values(data.rows)).map(({ tableName, rowId, encryptedData, clientUpdatedAt }) => ({ tableName, rowId, encryptedData, clientUpdatedAt })),
        tombstones: newer(Object.values(data.tombstones)).map(({ tableName, rowId, deletedAt }) => ({ tableName, rowId, deletedAt })),
      });
    },
    "required",
  );

  // Starts the account's sync again under a new key: every row, tombstone and wrap goes.
  router.api(
    "POST",
    "/sync/reset",
    ({ core, req, auth }) => {
      const device = assertSyncDevice(core, auth!, { allowSuspended: true });
      const account = auth!.account;
      if (req.body.confirm !== "RESET") throw new ServiceError(400, "CONFIRMATION_REQUIRED");
      const newKeyId = req.body.newKeyId;
      if (typeof newKeyId !== "string" || !KEY_ID_PATTERN.test(newKeyId)) throw new ServiceError(400, "INVALID_REQUEST", { field: "newKeyId" });
      core.store.state.syncData[account.id] = { rows: {}, tombstones: {} };
      Object.assign(account.sync, {
        protocolVersion: 2,
        suspendedReason: null,
        keyId: newKeyId,
        keyOrigin: "RESET",
        passwordWrap: null,
        recoveryWrap: null,
        legacyData: false,
      });
      device.syncKeyId = newKeyId;
      return json({ ok: true, keyId: newKeyId });
    },
    "required",
  );

  router.api(
    "DELETE",
    "/sync/data",
    ({ core, auth }) => {
      assertSyncDevice(core, auth!, { allowSuspended: true });
      core.store.state.syncData[auth!.account.id] = { rows: {}, tombstones: {} };
      return json({ ok: true });
    },
    "required",
  );
}
