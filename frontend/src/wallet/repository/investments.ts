// Investments and their monthly valuations.
import { nowIso } from "../../data";
import { normalizeCurrency, normalizeInvestmentType, normalizeSnapshotSource } from "../types";
import { newId, recordDeletionStatement, recordDeletionsStatement, runWalletBatch, trimmedOr, walletDatabase, type SqlRow, type WalletStatement } from "./database";
import { text } from "./rows";

export interface InvestmentInput {
  id?: string | null;
  name: string;
  type: string;
  platform?: string;
  withdrawalAccountId?: string | null;
  notes?: string;
  targetAmount?: number | null;
  currency?: string;
  createdOn?: string | null;
}

const finiteOr = (value: number | null | undefined, fallback: number) => (value != null && Number.isFinite(value) ? Math.max(0, value) : fallback);

function investmentStatement(input: InvestmentInput, id: string, now: string): WalletStatement {
  const target = input.targetAmount != null && Number.isFinite(input.targetAmount) ? Math.max(0, input.targetAmount) : null;
  return {
    query: `INSERT INTO wallet_investments (id, name, type, platform, withdrawal_account_id, notes, target_amount, currency, created_on, created_at, updated_at)
     VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $10)
     ON CONFLICT(id) DO UPDATE SET name = excluded.name, type = excluded.type, platform = excluded.platform,
       withdrawal_account_id = excluded.withdrawal_account_id, notes = excluded.notes, target_amount = excluded.target_amount,
       currency = excluded.currency, created_on = excluded.created_on, updated_at = excluded.updated_at`,
    values: [
      id,
      trimmedOr(input.name, "Investimento"),
      normalizeInvestmentType(input.type),
      (input.platform ?? "").trim(),
      input.withdrawalAccountId || null,
      (input.notes ?? "").trim(),
      target,
      normalizeCurrency(input.currency),
      trimmedOr(input.createdOn, now.slice(0, 10)),
      now,
    ],
  };
}

export async function saveWalletInvestment(input: InvestmentInput): Promise<string> {
  const database = await walletDatabase();
  const id = newId(input.id);
  await runWalletBatch(database, [investmentStatement(input, id, nowIso())]);
  return id;
}

/** The first valuation of a new investment: its month, value and the money put in. */
export interface FirstValuation {
  month: string;
  value: number;
  invested: number;
}

/** A new investment and its first valuation ("Valore iniziale"), stored together or not at all. */
export async function createWalletInvestment(input: InvestmentInput, first: FirstValuation): Promise<string> {
  const database = await walletDatabase();
  const id = newId(input.id);
  const now = nowIso();
  const valuation: SnapshotInput = { investmentId: id, referenceMonth: first.month, totalValue: first.value, contributions: first.invested, withdrawals: 0, notes: "Valore iniziale", source: "manual" };
  await runWalletBatch(database, [investmentStatement(input, id, now), ...snapshotStatements(valuation, newId(null), now)]);
  return id;
}

export async function deleteWalletInvestment(id: string): Promise<void> {
  const database = await walletDatabase();
  const now = nowIso();
  await runWalletBatch(database, [
    recordDeletionsStatement("wallet_investment_snapshots", "SELECT id FROM wallet_investment_snapshots WHERE investment_id = $3", [id], now),
    recordDeletionStatement("wallet_investments", id, now),
    { query: "DELETE FROM wallet_investments WHERE id = $1", values: [id] },
  ]);
}

export interface SnapshotInput {
  id?: string | null;
  investmentId: string;
  referenceMonth: string;
  totalValue: number;
  contributions?: number;
  withdrawals?: number;
  notes?: string;
  source?: string;
  isEstimated?: boolean;
}

const MONTH = /^\d{4}-\d{2}$/;

function snapshotStatements(input: SnapshotInput, id: string, now: string): WalletStatement[] {
  return [
    {
      query: `INSERT INTO wallet_investment_snapshots
        (id, investment_id, reference_month, total_value, contributions, withdrawals, notes, source, is_estimated, created_at, updated_at)
        VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $10)
        ON CONFLICT(id) DO UPDATE SET investment_id = excluded.investment_id, reference_month = excluded.reference_month,
          total_value = excluded.total_value, contributions = excluded.contributions, withdrawals = excluded.withdrawals,
          notes = excluded.notes, source = excluded.source, is_estimated = excluded.is_estimated, updated_at = excluded.updated_at`,
      values: [
        id,
        input.investmentId,
        MONTH.test(input.referenceMonth) ? input.referenceMonth : now.slice(0, 7),
        finiteOr(input.totalValue, 0),
        finiteOr(input.contributions, 0),
        finiteOr(input.withdrawals, 0),
        (input.notes ?? "").trim(),
        normalizeSnapshotSource(input.source),
        input.isEstimated ? 1 : 0,
        now,
      ],
    },
    { query: "UPDATE wallet_investments SET updated_at = $2 WHERE id = $1", values: [input.investmentId, now] },
  ];
}

/** Saves a valuation (an unreadable month: the current one) and marks its investment as updated. */
export async function saveInvestmentSnapshot(input: SnapshotInput): Promise<string> {
  const database = await walletDatabase();
  const id = newId(input.id);
  await runWalletBatch(database, snapshotStatements(input, id, nowIso()));
  return id;
}

export async function deleteInvestmentSnapshot(id: string): Promise<void> {
  const database = await walletDatabase();
  const [row] = await database.select<SqlRow>("SELECT investment_id FROM wallet_investment_snapshots WHERE id = $1", [id]);
  const now = nowIso();
  await runWalletBatch(database, [
    recordDeletionStatement("wallet_investment_snapshots", id, now),
    { query: "DELETE FROM wallet_investment_snapshots WHERE id = $1", values: [id] },
    { query: "UPDATE wallet_investments SET updated_at = $2 WHERE id = $1", values: [text(row?.investment_id), now] },
  ]);
}
