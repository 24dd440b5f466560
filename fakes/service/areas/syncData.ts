// The account's synchronised rows: cipher text in, cipher text out. Rows and tombstones are
// kept by table and row id, one entry per row: the later change wins (a deletion wins a tie
// with an edit, and an edit as late as the kept one replaces it). A change that loses is
// answered as stale, with the entry that won, so the device can take it. Pulls go by the
// service's own cursor, never by a device's clock.
import type { ServiceCore } from "../core";
import { ServiceError, json } from "../http";
import type { Router, SignedIn } from "../router";
import type { AccountSyncData, StoredSyncRow, StoredTombstone } from "../store";
import { assertSyncDevice, isBase64, KEY_ID_PATTERN, nextSyncStamp, syncCursor } from "../syncRules";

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

/** What a device is told of a change it sent that lost: the entry the service keeps. */
type StaleEntry =
  | { tableName: string; rowId: string; encryptedData: string; clientUpdatedAt: string }
  | { tableName: string; rowId: string; deletedAt: string };

const asStale = (entry: StoredSyncRow | StoredTombstone): StaleEntry =>
  "encryptedData" in entry
    ? { tableName: entry.tableName, rowId: entry.rowId, encryptedData: entry.encryptedData, clientUpdatedAt: entry.clientUpdatedAt }
    : { tableName: entry.tableName, rowId: entry.rowId, deletedAt: entry.deletedAt };

interface Writer {
  stamp: string;
  deviceId: string;
}

/** Keeps the row unless a later change (or a deletion as late) is kept; returns the winner when it lost. */
function storeRow(data: AccountSyncData, row: Checked & Record<string, unknown>, writer: Writer): StaleEntry | null {
  const clientUpdatedAt = row.clientUpdatedAt as string;
  const key = entryKey(row.tableName, row.rowId);
  const existing = data.rows[key];
  const tombstone = data.tombstones[key];
  if (existing && existing.clientUpdatedAt > clientUpdatedAt) return asStale(existing);
  if (tombstone && tombstone.deletedAt >= clientUpdatedAt) return asStale(tombstone);
  delete data.tombstones[key];
  data.rows[key] = {
    tableName: row.tableName,
    rowId: row.rowId,
    encryptedData: row.encryptedData as string,
    clientUpdatedAt,
    keyId: row.keyId,
    serverUpdatedAt: writer.stamp,
    writerDeviceId: writer.deviceId,
  };
  return null;
}

/** Deletes the row unless it was changed after the deletion; an older deletion of a deleted row changes nothing. */
function storeTombstone(data: AccountSyncData, tombstone: Checked & Record<string, unknown>, writer: Writer): StaleEntry | null {
  const deletedAt = tombstone.deletedAt as string;
  const key = entryKey(tombstone.tableName, tombstone.rowId);
  const existing = data.rows[key];
  if (existing && existing.clientUpdatedAt > deletedAt) return asStale(existing);
  const kept = data.tombstones[key];
  if (kept && kept.deletedAt >= deletedAt) return null;
  delete data.rows[key];
  data.tombstones[key] = {
    tableName: tombstone.tableName,
    rowId: tombstone.rowId,
    deletedAt,
    keyId: tombstone.keyId,
    serverUpdatedAt: writer.stamp,
    writerDeviceId: writer.deviceId,
  };
  return null;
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
      const writer = { stamp: nextSyncStamp(core), deviceId: auth!.session.deviceId };
      if (checkedRows.some((row) => row.keyId === null)) auth!.account.sync.legacyData = true;
      const staleRows = checkedRows.map((row) => storeRow(data, row, writer)).filter((entry) => entry !== null);
      const staleTombstones = checkedTombstones.map((tombstone) => storeTombstone(data, tombstone, writer)).filter((entry) => entry !== null);
      return json({
        ok: true,
        rowsAccepted: checkedRows.length - staleRows.length,
        rowsExpired: 0,
        rowsStale: staleRows.length,
        stale: [...staleRows, ...staleTombstones],
        serverNow: writer.stamp,
      });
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
      // After "since", a device's own writes are left out: it holds them already.
      const deviceId = auth!.session.deviceId;
      const newer = <T extends { serverUpdatedAt: string; writerDeviceId?: string }>(entries: T[]) =>
        entries
          .filter((entry) => !since || (entry.serverUpdatedAt > since && entry.writerDeviceId !== deviceId))
          .sort((a, b) => a.serverUpdatedAt.localeCompare(b.serverUpdatedAt));
      return json({
        rows: newer(Object.values(data.rows)).map(({ tableName, rowId, encryptedData, clientUpdatedAt }) => ({ tableName, rowId, encryptedData, clientUpdatedAt })),
        tombstones: newer(Object.values(data.tombstones)).map(({ tableName, rowId, deletedAt }) => ({ tableName, rowId, deletedAt })),
        // Every later change gets a later stamp: the next pull asks from here.
        cursor: syncCursor(core),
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
