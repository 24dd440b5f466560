// Planned movements of the forecast, and the confirmation of a planned occurrence.
import { nowIso } from "../../data";
import { normalizeCategoryType, normalizeFrequency, type ForecastEntry } from "../types";
import { newId, recordDeletionStatement, runWalletBatch, trimmedOrNull, walletDatabase, type WalletStatement } from "./database";
import { transactionValues, upsertTransactionQuery } from "./transactions";

export interface ForecastEntryInput {
  id?: string | null;
  type: string;
  amount: number;
  accountId: string;
  categoryId?: string | null;
  startDate: string;
  frequency: string;
  endDate?: string | null;
  description?: string;
  isActive?: boolean;
  confirmedDates?: readonly string[];
}

function forecastEntryStatement(input: ForecastEntryInput, id: string, now: string): WalletStatement {
  const frequency = normalizeFrequency(input.frequency);
  return {
    query: `INSERT INTO wallet_forecast_entries
      (id, type, amount, account_id, category_id, start_date, frequency, end_date, description, is_active, confirmed_dates, created_at, updated_at)
      VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $12)
      ON CONFLICT(id) DO UPDATE SET type = excluded.type, amount = excluded.amount, account_id = excluded.account_id,
        category_id = excluded.category_id, start_date = excluded.start_date, frequency = excluded.frequency,
        end_date = excluded.end_date, description = excluded.description, is_active = excluded.is_active,
        confirmed_dates = excluded.confirmed_dates, updated_at = excluded.updated_at`,
    values: [
      id,
      normalizeCategoryType(input.type),
      Number.isFinite(input.amount) ? Math.max(0, input.amount) : 0,
      input.accountId,
      input.categoryId || null,
      input.startDate,
      frequency,
      frequency === "once" ? null : trimmedOrNull(input.endDate),
      (input.description ?? "").trim(),
      input.isActive === false ? 0 : 1,
      JSON.stringify(input.confirmedDates ?? []),
      now,
    ],
  };
}

export async function saveForecastEntry(input: ForecastEntryInput): Promise<string> {
  const database = await walletDatabase();
  const id = newId(input.id);
  await runWalletBatch(database, [forecastEntryStatement(input, id, nowIso())]);
  return id;
}

export async function deleteForecastEntry(id: string): Promise<void> {
  const database = await walletDatabase();
  const now = nowIso();
  await runWalletBatch(database, [recordDeletionStatement("wallet_forecast_entries", id, now), { query: "DELETE FROM wallet_forecast_entries WHERE id = $1", values: [id] }]);
}

/** The movement a confirmed occurrence becomes: its id is fixed by the entry and the date. */
export const forecastMovementId = (entryId: string, date: string) => `forecast:${entryId}:${date}`;

/**
 * Turns a planned occurrence into a movement and adds its date to the entry's confirmed
 * dates, in one batch; confirming again rewrites the same movement.
 */
export async function confirmForecastOccurrence(entry: ForecastEntry, date: string): Promise<string> {
  const database = await walletDatabase();
  const now = nowIso();
  const id = forecastMovementId(entry.id, date);
  const movement = transactionValues(
    { type: entry.type, amount: entry.amount, accountId: entry.accountId, categoryId: entry.categoryId, date, description: entry.description, tags: [] },
    id,
    now,
  );
  const confirmedDates = [...new Set([...entry.confirmedDates, date])].sort();
  await runWalletBatch(database, [{ query: upsertTransactionQuery, values: movement }, forecastEntryStatement({ ...entry, confirmedDates }, entry.id, now)]);
  return id;
}
