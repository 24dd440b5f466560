// Reading stored rows into the wallet's records, with each enumeration normalised.
import type { SqlValue } from "../../host";
import {
  normalizeAccountType,
  normalizeCategoryType,
  normalizeCurrency,
  normalizeFrequency,
  normalizeInvestmentType,
  normalizeSnapshotSource,
  normalizeStatementStatus,
  normalizeTransactionType,
  type CreditCardStatement,
  type ForecastEntry,
  type InvestmentSnapshot,
  type TaxRecord,
  type WalletAccount,
  type WalletCategory,
  type WalletCreditCard,
  type WalletInvestment,
  type WalletTransaction,
} from "../types";
import { jsonList, number, numberOrNull, text, textOrNull, type Row } from "../../data/row-values";
import { hexColorOr } from "../../data/color";

/** The colour of an account or category that has none of its own (as the tables' default). */
export const DEFAULT_WALLET_COLOR = "#8ad8a8";

export { jsonList, number, numberOrNull, text, textOrNull };

const flag = (value: SqlValue | undefined): boolean => number(value) !== 0;
const clampInt = (value: SqlValue | undefined, min: number, max: number, fallback: number) => {
  const parsed = Math.trunc(number(value ?? fallback));
  return Math.min(max, Math.max(min, parsed));
};

const DATE_TEXT = /^\d{4}-\d{2}-\d{2}$/;

/** Trimmed, non-empty texts. */
export const cleanTags = (values: readonly unknown[]): string[] =>
  values.filter((value): value is string => typeof value === "string").map((value) => value.trim()).filter((value) => value !== "");

export const toAccount = (row: Row): WalletAccount => ({
  id: text(row.id),
  name: text(row.name),
  icon: text(row.icon),
  color: hexColorOr(row.color, DEFAULT_WALLET_COLOR),
  balance: number(row.balance),
  type: normalizeAccountType(row.type),
  isLiquid: flag(row.is_liquid),
  includeInTotals: flag(row.include_in_totals),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export const toCreditCard = (row: Row): WalletCreditCard => ({
  accountId: text(row.account_id),
  creditLimit: Math.max(0, number(row.credit_limit)),
  billingAccountId: textOrNull(row.billing_account_id),
  statementClosingDay: clampInt(row.statement_closing_day, 1, 31, 31),
  paymentDueDay: clampInt(row.payment_due_day, 1, 31, 15),
  paymentDueMonthOffset: clampInt(row.payment_due_month_offset, 0, 2, 1),
  monthlyBudget: numberOrNull(row.monthly_budget),
  startDate: text(row.start_date),
  openingBalance: number(row.opening_balance),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export const toStatement = (row: Row): CreditCardStatement => ({
  id: text(row.id),
  cardAccountId: text(row.card_account_id),
  billingAccountId: textOrNull(row.billing_account_id),
  periodStart: text(row.period_start),
  periodEnd: text(row.period_end),
  dueDate: text(row.due_date),
  amount: Math.max(0, number(row.amount)),
  status: normalizeStatementStatus(row.status),
  paymentTransactionId: textOrNull(row.payment_transaction_id),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export const toCategory = (row: Row): WalletCategory => ({
  id: text(row.id),
  name: text(row.name),
  type: normalizeCategoryType(row.type),
  color: hexColorOr(row.color, DEFAULT_WALLET_COLOR),
  custom: flag(row.custom),
  position: Math.trunc(number(row.position)),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export const toTransaction = (row: Row): WalletTransaction => ({
  id: text(row.id),
  type: normalizeTransactionType(row.type),
  amount: number(row.amount),
  accountId: text(row.account_id),
  targetAccountId: textOrNull(row.target_account_id),
  categoryId: textOrNull(row.category_id),
  date: text(row.date),
  description: text(row.description),
  tags: cleanTags(jsonList(row.tags)),
  excludedFromAnalytics: flag(row.excluded_from_analytics),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export const toInvestment = (row: Row): WalletInvestment => ({
  id: text(row.id),
  name: text(row.name),
  type: normalizeInvestmentType(row.type),
  platform: text(row.platform),
  withdrawalAccountId: textOrNull(row.withdrawal_account_id),
  notes: text(row.notes),
  targetAmount: numberOrNull(row.target_amount),
  currency: normalizeCurrency(row.currency),
  createdOn: text(row.created_on),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export const toSnapshot = (row: Row): InvestmentSnapshot => ({
  id: text(row.id),
  investmentId: text(row.investment_id),
  referenceMonth: text(row.reference_month),
  totalValue: number(row.total_value),
  contributions: number(row.contributions),
  withdrawals: number(row.withdrawals),
  notes: text(row.notes),
  source: normalizeSnapshotSource(row.source),
  isEstimated: flag(row.is_estimated),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export const toForecastEntry = (row: Row): ForecastEntry => ({
  id: text(row.id),
  type: normalizeCategoryType(row.type),
  amount: number(row.amount),
  accountId: text(row.account_id),
  categoryId: textOrNull(row.category_id),
  startDate: text(row.start_date),
  frequency: normalizeFrequency(row.frequency),
  endDate: textOrNull(row.end_date),
  description: text(row.description),
  isActive: flag(row.is_active),
  confirmedDates: jsonList(row.confirmed_dates).filter((value): value is string => typeof value === "string" && DATE_TEXT.test(value)),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export const toTaxRecord = (row: Row): TaxRecord => ({
  id: text(row.id),
  payload: text(row.payload),
  updatedAt: text(row.updated_at),
});
