// Card statements: the upkeep that stores closed periods, and paying a statement.
import { nowIso } from "../../data";
import { todayText } from "../../shell/dates";
import type { SqlDatabase } from "../../host";
import { generateCardStatements } from "../cards";
import { creditCardPaymentId, MONEY_TOLERANCE } from "../constants";
import { runWalletBatch, walletDatabase, type SqlRow, type WalletStatement } from "./database";
import { text, toCreditCard, toStatement } from "./rows";
import { normalizeTransactionType } from "../types";

/**
 * Stores the statements of the periods that closed: new ones as "closed"; a closed one
 * whose amount or billing account changed, or a paid one whose payment is gone, is
 * rewritten as "closed". Paid statements with their payment stay as they are.
 */
export async function refreshCardStatements(database: SqlDatabase, today = todayText()): Promise<void> {
  const [cardRows, movementRows, statementRows, paymentRows] = await Promise.all([
    database.select<SqlRow>("SELECT * FROM wallet_credit_cards"),
    database.select<SqlRow>(
      "SELECT type, amount, account_id, date, created_at FROM wallet_transactions WHERE account_id IN (SELECT account_id FROM wallet_credit_cards)",
    ),
    database.select<SqlRow>("SELECT * FROM wallet_credit_card_statements"),
    database.select<SqlRow>(
      "SELECT id FROM wallet_transactions WHERE id IN (SELECT payment_transaction_id FROM wallet_credit_card_statements WHERE payment_transaction_id IS NOT NULL)",
    ),
  ]);
  if (cardRows.length === 0) return;
  const cards = cardRows.map(toCreditCard);
  const movements = movementRows.map((row) => ({
    type: normalizeTransactionType(row.type),
    amount: Number(row.amount) || 0,
    accountId: text(row.account_id),
    date: text(row.date),
    createdAt: text(row.created_at),
  }));
  const stored = new Map(statementRows.map(toStatement).map((statement) => [statement.id, statement]));
  const payments = new Set(paymentRows.map((row) => text(row.id)));
  const now = nowIso();
  const statements: WalletStatement[] = [];
  for (const statement of generateCardStatements(cards, movements, today, [...stored.values()])) {
    const existing = stored.get(statement.id);
    if (!existing) {
      statements.push({
        query: `INSERT INTO wallet_credit_card_statements
          (id, card_account_id, billing_account_id, period_start, period_end, due_date, amount, status, payment_transaction_id, created_at, updated_at)
          VALUES ($1, $2, $3, $4, $5, $6, $7, 'closed', NULL, $8, $8)`,
        values: [statement.id, statement.cardAccountId, statement.billingAccountId, statement.periodStart, statement.periodEnd, statement.dueDate, statement.amount, now],
      });
      continue;
    }
    const paid = existing.status === "paid" && existing.paymentTransactionId !== null && payments.has(existing.paymentTransactionId);
    if (paid) continue;
    const changed =
      existing.status === "paid" ||
      Math.abs(existing.amount - statement.amount) > MONEY_TOLERANCE ||
      existing.billingAccountId !== statement.billingAccountId;
    if (!changed) continue;
    statements.push({
      query: `UPDATE wallet_credit_card_statements
        SET billing_account_id = $2, amount = $3, status = 'closed', payment_transaction_id = NULL, updated_at = $4 WHERE id = $1`,
      values: [statement.id, statement.billingAccountId, statement.amount, now],
    });
  }
  await runWalletBatch(database, statements);
}

/**
 * Pays a closed statement that is due: a transfer from the billing account to the card,
 * whose id the statement fixes (paying twice stores one transfer), and the statement marked paid.
 */
export async function payCreditCardStatement(statementId: string, title = "Addebito carta", today = todayText()): Promise<void> {
  const database = await walletDatabase();
  await refreshCardStatements(database, today);
  const [row] = await database.select<SqlRow>(
    `SELECT s.*, a.name AS card_name FROM wallet_credit_card_statements s
     LEFT JOIN wallet_accounts a ON a.id = s.card_account_id WHERE s.id = $1`,
    [statementId],
  );
  if (!row) return;
  const statement = toStatement(row);
  if (statement.status === "paid" || !statement.billingAccountId || statement.billingAccountId === statement.cardAccountId) return;
  if (statement.amount <= 0 || statement.dueDate > today) return;
  const paymentId = creditCardPaymentId(statement.id);
  const now = nowIso();
  await runWalletBatch(database, [
    {
      query: `INSERT INTO wallet_transactions
        (id, type, amount, account_id, target_account_id, category_id, date, description, tags, excluded_from_analytics, created_at, updated_at)
        VALUES ($1, 'transfer', $2, $3, $4, NULL, $5, $6, '[]', 0, $7, $7)
        ON CONFLICT(id) DO UPDATE SET type = excluded.type, amount = excluded.amount, account_id = excluded.account_id,
          target_account_id = excluded.target_account_id, category_id = NULL, date = excluded.date,
          description = excluded.description, tags = excluded.tags, updated_at = excluded.updated_at`,
      values: [paymentId, statement.amount, statement.billingAccountId, statement.cardAccountId, statement.dueDate, `${title} ${text(row.card_name)}`.trim(), now],
    },
    {
      query: "UPDATE wallet_credit_card_statements SET status = 'paid', payment_transaction_id = $2, updated_at = $3 WHERE id = $1",
      values: [statement.id, paymentId, now],
    },
  ]);
}
