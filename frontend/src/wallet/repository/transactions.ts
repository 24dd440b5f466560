// Movements and their tax portions.
import { nowIso } from "../../data";
import { isVirtualInvestmentAccountId } from "../constants";
import { roundMoney } from "../money";
import { taxFieldState, transactionTaxRecordId } from "../tax";
import { normalizeTransactionType, type TransactionType } from "../types";
import { newId, recordDeletionStatement, runWalletBatch, walletDatabase, type WalletStatement } from "./database";
import { loadWalletData } from "./load";

export interface TransactionInput {
  id?: string | null;
  type: string;
  amount: number;
  accountId: string;
  targetAccountId?: string | null;
  categoryId?: string | null;
  date: string;
  description?: string;
  tags?: readonly string[];
  excludedFromAnalytics?: boolean;
  /** Absent when the form shows no tax field. */
  taxAmount?: number;
}

export const VIRTUAL_ACCOUNT_MOVEMENT = "The virtual investments account cannot be used for wallet movements.";
export const TRANSFER_NEEDS_DESTINATION = "A transfer requires a different destination account.";

/** The movement as stored, after the checks every movement passes. */
export function transactionValues(input: TransactionInput, id: string, now: string): WalletStatement["values"] {
  const type = normalizeTransactionType(input.type);
  const target = type === "transfer" ? (input.targetAccountId ?? null) : null;
  if (isVirtualInvestmentAccountId(input.accountId) || isVirtualInvestmentAccountId(target)) throw new Error(VIRTUAL_ACCOUNT_MOVEMENT);
  if (type === "transfer" && (!target || target === input.accountId)) throw new Error(TRANSFER_NEEDS_DESTINATION);
  const categorised = type === "income" || type === "expense";
  const tags = (input.tags ?? []).map((tag) => tag.trim()).filter((tag) => tag !== "");
  return [
    id,
    type,
    Number.isFinite(input.amount) ? Math.max(0, input.amount) : 0,
    input.accountId,
    target,
    categorised ? (input.categoryId ?? null) : null,
    input.date,
    (input.description ?? "").trim(),
    JSON.stringify(tags),
    categorised && input.excludedFromAnalytics ? 1 : 0,
    now,
  ];
}

const INSERT_TRANSACTION = `INSERT INTO wallet_transactions
  (id, type, amount, account_id, target_account_id, category_id, date, description, tags, excluded_from_analytics, created_at, updated_at)
  VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $11)`;

/** Inserts the movement or rewrites every column but its creation time. */
export const upsertTransactionQuery = `${INSERT_TRANSACTION}
  ON CONFLICT(id) DO UPDATE SET type = excluded.type, amount = excluded.amount, account_id = excluded.account_id,
    target_account_id = excluded.target_account_id, category_id = excluded.category_id, date = excluded.date,
    description = excluded.description, tags = excluded.tags, excluded_from_analytics = excluded.excluded_from_analytics,
    updated_at = excluded.updated_at`;

/** Inserts the movement unless one with its id exists (a booking made again changes nothing). */
export const insertTransactionOnceQuery = `${INSERT_TRANSACTION} ON CONFLICT(id) DO NOTHING`;

/** Saves a movement and, when the form has a tax field, its tax portion, in one batch. */
export async function saveWalletTransaction(input: TransactionInput): Promise<string> {
  const database = await walletDatabase();
  const id = newId(input.id);
  const now = nowIso();
  const values = transactionValues(input, id, now);
  const type = values[1] as TransactionType;
  const statements: WalletStatement[] = [{ query: upsertTransactionQuery, values }];
  if (input.taxAmount !== undefined) {
    const portion = input.taxAmount;
    if (!Number.isFinite(portion) || portion < 0 || portion > input.amount) throw new Error("Invalid tax portion");
    const wallet = await loadWalletData();
    const field = taxFieldState(
      {
        id: input.id?.trim() || null,
        type,
        amount: input.amount,
        taxAmount: portion,
        accountId: input.accountId,
        targetAccountId: values[4] as string | null,
        categoryId: values[5] as string | null,
        date: input.date,
      },
      wallet.accounts,
      wallet.transactions,
      wallet.taxRecords,
    );
    if (!field.valid || (!field.visible && portion > 0)) throw new Error("Invalid tax allocation");
    const recordId = transactionTaxRecordId(id);
    const hasRecord = wallet.taxRecords.some((record) => record.id === recordId);
    if (portion > 0 || hasRecord) {
      statements.push({
        query: `INSERT INTO wallet_tax_records (id, payload, updated_at) VALUES ($1, $2, $3)
          ON CONFLICT(id) DO UPDATE SET payload = excluded.payload, updated_at = excluded.updated_at`,
        values: [recordId, JSON.stringify({ amount: roundMoney(portion), transactionType: type }), now],
      });
    }
  }
  await runWalletBatch(database, statements);
  return id;
}

/** Deletes a movement with its tax record, reopening a card statement it paid, in one batch. */
export async function deleteWalletTransaction(id: string): Promise<void> {
  const database = await walletDatabase();
  const now = nowIso();
  const recordId = transactionTaxRecordId(id);
  await runWalletBatch(database, [
    {
      query: "UPDATE wallet_credit_card_statements SET status = 'closed', payment_transaction_id = NULL, updated_at = $2 WHERE payment_transaction_id = $1",
      values: [id, now],
    },
    {
      query: `INSERT INTO sync_deletions (table_name, row_id, deleted_at) SELECT 'wallet_tax_records', id, $2 FROM wallet_tax_records WHERE id = $1
        ON CONFLICT(table_name, row_id) DO UPDATE SET deleted_at = excluded.deleted_at`,
      values: [recordId, now],
    },
    { query: "DELETE FROM wallet_tax_records WHERE id = $1", values: [recordId] },
    recordDeletionStatement("wallet_transactions", id, now),
    { query: "DELETE FROM wallet_transactions WHERE id = $1", values: [id] },
  ]);
}
