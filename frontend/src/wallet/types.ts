// The wallet's records as the page loads them.

export const ACCOUNT_TYPES = ["cash", "bank", "card", "savings", "investment", "other"] as const;
export type AccountType = (typeof ACCOUNT_TYPES)[number];

export const TRANSACTION_TYPES = ["income", "transfer", "investment", "expense"] as const;
export type TransactionType = (typeof TRANSACTION_TYPES)[number];

export const CATEGORY_TYPES = ["income", "expense"] as const;
export type CategoryType = (typeof CATEGORY_TYPES)[number];

export const FORECAST_FREQUENCIES = ["once", "monthly", "bimonthly", "quarterly", "semiannual", "yearly"] as const;
export type ForecastFrequency = (typeof FORECAST_FREQUENCIES)[number];

export const INVESTMENT_TYPES = [
  "stock_etf",
  "bond_etf",
  "balanced_etf",
  "money_market_etf",
  "mutual_fund",
  "pension_fund",
  "stock",
  "bond",
  "btp",
  "bot",
  "reit",
  "gold",
  "silver",
  "crypto",
  "deposit_account",
  "real_estate",
  "crowdfunding",
  "p2p_lending",
  "other",
] as const;
export type InvestmentType = (typeof INVESTMENT_TYPES)[number];

export const INVESTMENT_CURRENCIES = ["EUR", "USD", "GBP", "CHF", "OTHER"] as const;
export type InvestmentCurrency = (typeof INVESTMENT_CURRENCIES)[number];

export const SNAPSHOT_SOURCES = ["automatic", "manual"] as const;
export type SnapshotSource = (typeof SNAPSHOT_SOURCES)[number];

export const STATEMENT_STATUSES = ["paid", "closed"] as const;
export type StatementStatus = (typeof STATEMENT_STATUSES)[number];

export interface WalletAccount {
  id: string;
  name: string;
  icon: string;
  color: string;
  /** The opening balance, before any recorded movement. */
  balance: number;
  type: AccountType;
  isLiquid: boolean;
  includeInTotals: boolean;
  createdAt: string;
  updatedAt: string;
}

export interface WalletCreditCard {
  accountId: string;
  creditLimit: number;
  billingAccountId: string | null;
  statementClosingDay: number;
  paymentDueDay: number;
  paymentDueMonthOffset: number;
  monthlyBudget: number | null;
  startDate: string;
  /** The account's balance when the card settings were first saved (negative: debt). */
  openingBalance: number;
  createdAt: string;
  updatedAt: string;
}

export interface CreditCardStatement {
  id: string;
  cardAccountId: string;
  billingAccountId: string | null;
  periodStart: string;
  periodEnd: string;
  dueDate: string;
  amount: number;
  status: StatementStatus;
  paymentTransactionId: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface WalletCategory {
  id: string;
  name: string;
  type: CategoryType;
  color: string;
  custom: boolean;
  position: number;
  createdAt: string;
  updatedAt: string;
}

export interface WalletTransaction {
  id: string;
  type: TransactionType;
  amount: number;
  accountId: string;
  targetAccountId: string | null;
  categoryId: string | null;
  date: string;
  description: string;
  tags: string[];
  excludedFromAnalytics: boolean;
  createdAt: string;
  updatedAt: string;
}

export interface WalletInvestment {
  id: string;
  name: string;
  type: InvestmentType;
  platform: string;
  withdrawalAccountId: string | null;
  notes: string;
  targetAmount: number | null;
  currency: InvestmentCurrency;
  createdOn: string;
  createdAt: string;
  updatedAt: string;
}

export interface InvestmentSnapshot {
  id: string;
  investmentId: string;
  referenceMonth: string;
  totalValue: number;
  contributions: number;
  withdrawals: number;
  notes: string;
  source: SnapshotSource;
  isEstimated: boolean;
  createdAt: string;
  updatedAt: string;
}

export interface ForecastEntry {
  id: string;
  type: CategoryType;
  amount: number;
  accountId: string;
  categoryId: string | null;
  startDate: string;
  frequency: ForecastFrequency;
  endDate: string | null;
  description: string;
  isActive: boolean;
  confirmedDates: string[];
  createdAt: string;
  updatedAt: string;
}

export interface TaxRecord {
  id: string;
  /** JSON text. */
  payload: string;
  updatedAt: string;
}

export interface WalletData {
  accounts: WalletAccount[];
  creditCards: WalletCreditCard[];
  creditCardStatements: CreditCardStatement[];
  categories: WalletCategory[];
  transactions: WalletTransaction[];
  investments: WalletInvestment[];
  investmentSnapshots: InvestmentSnapshot[];
  forecastEntries: ForecastEntry[];
  taxRecords: TaxRecord[];
}

export const EMPTY_WALLET_DATA: WalletData = {
  accounts: [],
  creditCards: [],
  creditCardStatements: [],
  categories: [],
  transactions: [],
  investments: [],
  investmentSnapshots: [],
  forecastEntries: [],
  taxRecords: [],
};

/** A stored value outside the list reads as the fallback. */
export function normalizeEnum<T extends string>(value: unknown, values: readonly T[], fallback: T): T {
  return values.includes(value as T) ? (value as T) : fallback;
}

export const normalizeAccountType = (value: unknown) => normalizeEnum(value, ACCOUNT_TYPES, "cash");
export const normalizeTransactionType = (value: unknown) => normalizeEnum(value, TRANSACTION_TYPES, "expense");
export const normalizeCategoryType = (value: unknown) => normalizeEnum(value, CATEGORY_TYPES, "expense");
export const normalizeFrequency = (value: unknown) => normalizeEnum(value, FORECAST_FREQUENCIES, "once");
export const normalizeInvestmentType = (value: unknown) => normalizeEnum(value, INVESTMENT_TYPES, "other");
export const normalizeCurrency = (value: unknown) => normalizeEnum(value, INVESTMENT_CURRENCIES, "EUR");
export const normalizeSnapshotSource = (value: unknown) => normalizeEnum(value, SNAPSHOT_SOURCES, "manual");
export const normalizeStatementStatus = (value: unknown) => normalizeEnum(value, STATEMENT_STATUSES, "closed");
