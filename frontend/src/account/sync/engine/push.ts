// Pushing: rows in batches of 50, then tombstones in batches of 200, with a gap between
// batches; a rate-limited batch waits and is sent again, at most three times. Each answer is
// recorded before the next batch goes: what the service took leaves the change log, and a
// change it refused as stale (a later one won) gives way to the winner it sent back.
import { createServerError, syncServerRequest } from "../../serverRequest";
import { isRateLimited } from "../syncErrors";
import { PUSH_INCOMPLETE_MESSAGE } from "../syncMessages";
import { sleep, syncDelays } from "./delays";

export const PUSH_ROW_BATCH_SIZE = 50;
export const PUSH_TOMBSTONE_BATCH_SIZE = 200;
export const RATE_LIMIT_RETRIES = 3;

export interface PushedRow {
  tableName: string;
  rowId: string;
  encryptedData: string;
  clientUpdatedAt: string;
  keyId?: string;
}

export interface PushedTombstone {
  tableName: string;
  rowId: string;
  deletedAt: string;
  keyId?: string;
}

/** Rows (sealed, or still to seal) and deletions to send. */
export interface Batch<R> {
  rows: R[];
  tombstones: PushedTombstone[];
}

export type PushBatch = Batch<PushedRow>;

export interface PushAnswer {
  ok?: boolean;
  rowsAccepted?: number;
  rowsExpired?: number;
  /** Rows refused because the service keeps a later change of them. */
  rowsStale?: number;
  /** What the service keeps of each refused row or deletion: a row, or a deletion. */
  stale?: unknown[];
  serverNow?: string;
}

function slices<T>(items: readonly T[], size: number): T[][] {
  const out: T[][] = [];
  for (let start = 0; start < items.length; start += size) out.push(items.slice(start, start + size));
  return out;
}

export function buildPushBatches<R>(payload: Batch<R>): Batch<R>[] {
  return [
    ...slices(payload.rows, PUSH_ROW_BATCH_SIZE).map((rows) => ({ rows, tombstones: [] })),
    ...slices(payload.tombstones, PUSH_TOMBSTONE_BATCH_SIZE).map((tombstones) => ({ rows: [], tombstones })),
  ];
}

export async function pushBatch(accessToken: string, batch: PushBatch): Promise<PushAnswer> {
  for (let attempt = 0; ; attempt += 1) {
    try {
      return await syncServerRequest<PushAnswer>("POST", "/sync/push", { accessToken, body: batch });
    } catch (error) {
      if (!isRateLimited(error) || attempt >= RATE_LIMIT_RETRIES) throw error;
      await sleep(syncDelays.rateLimitWaitMs);
    }
  }
}

const countOk = (value: unknown) => typeof value === "number" && Number.isInteger(value) && value >= 0;

/** Every row is accounted for: taken, expired, or refused as stale with the winner sent back. */
export function isPushAccepted(answer: PushAnswer | null, rows: readonly PushedRow[]): boolean {
  if (rows.length === 0) return true;
  if (answer?.ok === false) return false;
  if (answer?.rowsAccepted === undefined) return !rows.some((row) => row.tableName === "wallet_tax_records");
  const expired = answer.rowsExpired ?? 0;
  const stale = answer.rowsStale ?? 0;
  if (!countOk(answer.rowsAccepted) || !countOk(expired) || !countOk(stale)) return false;
  if (stale > 0 && (!Array.isArray(answer.stale) || answer.stale.length < stale)) return false;
  return answer.rowsAccepted + expired + stale === rows.length;
}

/**
 * Sends the batches in order, each once the answer to the one before is accepted and recorded;
 * `seal` makes a batch's rows ready to send, the next batch's while a request is under way.
 * Returns the `serverNow` of the last answer that carried one.
 */
export async function pushChanges<R>(
  accessToken: string,
  payload: Batch<R>,
  seal: (rows: R[]) => Promise<PushedRow[]>,
  recordAnswer: (batch: PushBatch, answer: PushAnswer) => Promise<void>,
): Promise<string | null> {
  let serverNow: string | null = null;
  const batches = buildPushBatches(payload);
  const sealed = (batch: Batch<R> | undefined): Promise<PushBatch> | null => {
    if (!batch) return null;
    const ready = (batch.rows.length > 0 ? seal(batch.rows) : Promise.resolve<PushedRow[]>([])).then((rows) => ({ rows, tombstones: batch.tombstones }));
    // A push stopped before this batch leaves its failure unread.
    ready.catch(() => {});
    return ready;
  };
  let next = sealed(batches[0]);
  for (let index = 0; index < batches.length; index += 1) {
    if (index > 0) await sleep(syncDelays.batchGapMs);
    const batch = await next!;
    const sent = pushBatch(accessToken, batch);
    next = sealed(batches[index + 1]);
    const answer = await sent;
    if (!isPushAccepted(answer, batch.rows)) throw createServerError(PUSH_INCOMPLETE_MESSAGE);
    await recordAnswer(batch, answer ?? {});
    if (typeof answer?.serverNow === "string" && answer.serverNow) serverNow = answer.serverNow;
  }
  return serverNow;
}
