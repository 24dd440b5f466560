// Accounts and their credit-card settings.
import { nowIso } from "../../data";
import type { SqlDatabase } from "../../host";
import { isVirtualInvestmentAccountId } from "../constants";
import { normalizeAccountType } from "../types";
import { newId, recordDeletionsStatement, runWalletBatch, trimmedOr, walletDatabase, type SqlRow, type WalletStatement } from "./database";
import { number } from "./rows";

export interface CreditCardInput {
  creditLimit: number;
  billingAccountId: string | null;
  statementClosingDay?: number | null;
  paymentDueDay?: number | null;
  paymentDueMonthOffset?: number | null;
  monthlyBudget?: number | null;
}

export interface AccountInput {
  id?: string | null;
  name: string;
  icon?: string;
  color?: string;
  balance: number;
  type: string;
  isLiquid: boolean;
  includeInTotals: boolean;
  /** Absent: card settings untouched; null: removed; given: saved. */
  creditCard?: CreditCardInput | null;
}

const MOVEMENT_EFFECT_SQL = `
  COALESCE((SELECT SUM(CASE WHEN type = 'income' THEN amount ELSE -amount END) FROM wallet_transactions WHERE account_id = $1), 0)
  + COALESCE((SELECT SUM(amount) FROM wallet_transactions WHERE type = 'transfer' AND target_account_id = $1), 0)`;

async function movementEffect(database: SqlDatabase, accountId: string): Promise<number> {
  const [row] = await database.select<SqlRow>(`SELECT ${MOVEMENT_EFFECT_SQL} AS effect`, [accountId]);
  return number(row?.effect);
}

/** The stored opening balance plus the effect of every movement from or into the account. */
export async function computeAccountBalance(database: SqlDatabase, accountId: string): Promise<number> {
  const [row] = await database.select<SqlRow>(
    `SELECT COALESCE((SELECT balance FROM wallet_accounts WHERE id = $1), 0) + ${MOVEMENT_EFFECT_SQL} AS balance`,
    [accountId],
  );
  return number(row?.balance);
}

const dayNumber = (value: number | null | undefined, fallback: number, min: number, max: number) => {
  const truncated = Number.isFinite(value) ? Math.trunc(value as number) : 0;
  return Math.min(max, Math.max(min, truncated === 0 ? fallback : truncated));
};

/** Card settings statements: removal of card and statements (null) or their upsert. */
async function cardStatements(database: SqlDatabase, accountId: string, balance: number, card: CreditCardInput | null, now: string): Promise<WalletStatement[]> {
  if (card === null) {
    return [
      recordDeletionsStatement("wallet_credit_card_statements", "SELECT id FROM wallet_credit_card_statements WHERE card_account_id = $3", [accountId], now),
      recordDeletionsStatement("wallet_credit_cards", "SELECT account_id AS id FROM wallet_credit_cards WHERE account_id = $3", [accountId], now),
      { query: "DELETE FROM wallet_credit_card_statements WHERE card_account_id = $1", values: [accountId] },
      { query: "DELETE FROM wallet_credit_cards WHERE account_id = $1", values: [accountId] },
    ];
  }
  const [existing] = await database.select<SqlRow>("SELECT account_id FROM wallet_credit_cards WHERE account_id = $1", [accountId]);
  const openingBalance = existing ? 0 : balance + (await movementEffect(database, accountId));
  const billing = card.billingAccountId && card.billingAccountId !== accountId ? card.billingAccountId : null;
  const offsetGiven = card.paymentDueMonthOffset;
  const offset = Math.min(2, Math.max(0, offsetGiven == null || !Number.isFinite(offsetGiven) ? 1 : Math.trunc(offsetGiven)));
  const budget = card.monthlyBudget != null && Number.isFinite(card.monthlyBudget) && card.monthlyBudget > 0 ? card.monthlyBudget : null;
  return [
    {
      query: `INSERT INTO wallet_credit_cards
        (account_id, credit_limit, billing_account_id, statement_closing_day, payment_due_day, payment_due_month_offset, monthly_budget, start_date, opening_balance, created_at, updated_at)
        VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $10)
        ON CONFLICT(account_id) DO UPDATE SET credit_limit = excluded.credit_limit, billing_account_id = excluded.billing_account_id,
          statement_closing_day = excluded.statement_closing_day, payment_due_day = excluded.payment_due_day,
          payment_due_month_offset = excluded.payment_due_month_offset, monthly_budget = excluded.monthly_budget, updated_at = excluded.updated_at`,
      values: [
        accountId,
        Math.max(0, Number.isFinite(card.creditLimit) ? card.creditLimit : 0),
        billing,
        dayNumber(card.statementClosingDay, 31, 1, 31),
        dayNumber(card.paymentDueDay, 15, 1, 31),
        offset,
        budget,
        now.slice(0, 10),
        openingBalance,
        now,
      ],
    },
  ];
}

/** Saves the account and, as asked, its card settings, in one batch. */
export async function saveWalletAccount(input: AccountInput): Promise<string> {
  const database = await walletDatabase();
  const id = newId(input.id);
  if (isVirtualInvestmentAccountId(id)) throw new Error("The virtual investments account cannot be stored.");
  const now = nowIso();
  const balance = Number.isFinite(input.balance) ? input.balance : 0;
  const statements: WalletStatement[] = [
    {
      query: `INSERT INTO wallet_accounts (id, name, icon, color, balance, type, is_liquid, include_in_totals, created_at, updated_at)
        VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $9)
        ON CONFLICT(id) DO UPDATE SET name = excluded.name, icon = excluded.icon, color = excluded.color, balance = excluded.balance,
          type = excluded.type, is_liquid = excluded.is_liquid, include_in_totals = excluded.include_in_totals, updated_at = excluded.updated_at`,
      values: [
        id,
        trimmedOr(input.name, "Conto"),
        trimmedOr(input.icon, "wallet"),
        trimmedOr(input.color, "#8ad8a8"),
        balance,
        normalizeAccountType(input.type),
        input.isLiquid ? 1 : 0,
        input.includeInTotals ? 1 : 0,
        now,
      ],
    },
  ];
  if (input.creditCard !== undefined) statements.push(...(await cardStatements(database, id, balance, input.creditCard, now)));
  await runWalletBatch(database, statements);
  return id;
}

/**
 * Deletes the account with what goes with it (its card settings and statements, its
 * movements, forecast entries and tax records), recording every deletion, in one batch.
 * Transfers other accounts made into it stay, without a destination.
 */
export async function deleteWalletAccount(id: string): Promise<void> {
  const database = await walletDatabase();
  const now = nowIso();
  const taxIds = "SELECT id FROM wallet_tax_records WHERE id = 'account:' || $3 OR id IN (SELECT 'transaction:' || id FROM wallet_transactions WHERE account_id = $3)";
  await runWalletBatch(database, [
    recordDeletionsStatement("wallet_tax_records", taxIds, [id], now),
    {
      query: "DELETE FROM wallet_tax_records WHERE id = 'account:' || $1 OR id IN (SELECT 'transaction:' || id FROM wallet_transactions WHERE account_id = $1)",
      values: [id],
    },
    recordDeletionsStatement("wallet_credit_card_statements", "SELECT id FROM wallet_credit_card_statements WHERE card_account_id = $3", [id], now),
    recordDeletionsStatement("wallet_credit_cards", "SELECT account_id AS id FROM wallet_credit_cards WHERE account_id = $3", [id], now),
    recordDeletionsStatement("wallet_transactions", "SELECT id FROM wallet_transactions WHERE account_id = $3", [id], now),
    recordDeletionsStatement("wallet_forecast_entries", "SELECT id FROM wallet_forecast_entries WHERE account_id = $3", [id], now),
    recordDeletionsStatement("wallet_accounts", "SELECT id FROM wallet_accounts WHERE id = $3", [id], now),
    { query: "DELETE FROM wallet_accounts WHERE id = $1", values: [id] },
  ]);
}
