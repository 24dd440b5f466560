// Small record builders for the wallet's tests.
import type { Subscription } from "./subscriptions/types";
import type { ForecastEntry, InvestmentSnapshot, TaxRecord, WalletAccount, WalletCreditCard, WalletInvestment, WalletTransaction } from "./types";

let sequence = 0;

export function testMovement(fields: Partial<WalletTransaction>): WalletTransaction {
  sequence++;
  return {
    id: `t${String(sequence).padStart(4, "0")}`,
    type: "expense",
    amount: 0,
    accountId: "bank",
    targetAccountId: null,
    categoryId: null,
    date: "2025-03-01",
    description: "",
    tags: [],
    excludedFromAnalytics: false,
    createdAt: `2025-01-01T00:00:${String(sequence % 60).padStart(2, "0")}.${String(sequence).padStart(3, "0").slice(-3)}Z`,
    updatedAt: "2025-01-01T00:00:00.000Z",
    ...fields,
  };
}

export function testAccount(id: string, fields: Partial<WalletAccount> = {}): WalletAccount {
  return {
    id,
    name: id,
    icon: "wallet",
    color: "#8ad8a8",
    balance: 0,
    type: "bank",
    isLiquid: true,
    includeInTotals: true,
    createdAt: "2025-01-01T00:00:00.000Z",
    updatedAt: "2025-01-01T00:00:00.000Z",
    ...fields,
  };
}

export function testCard(fields: Partial<WalletCreditCard> = {}): WalletCreditCard {
  return {
    accountId: "card",
    creditLimit: 1500,
    billingAccountId: "bank",
    statementClosingDay: 31,
    paymentDueDay: 15,
    paymentDueMonthOffset: 1,
    monthlyBudget: null,
    startDate: "2025-01-10",
    openingBalance: 0,
    createdAt: "2025-01-10T12:00:00.000Z",
    updatedAt: "2025-01-10T12:00:00.000Z",
    ...fields,
  };
}

export const taxRecord = (id: string, payload: unknown): TaxRecord => ({ id, payload: JSON.stringify(payload), updatedAt: "2025-01-01T00:00:00.000Z" });

export const testForecastEntry = (fields: Partial<ForecastEntry>): ForecastEntry => ({
  id: "rent",
  type: "expense",
  amount: 500,
  accountId: "bank",
  categoryId: null,
  startDate: "2024-01-31",
  frequency: "monthly",
  endDate: null,
  description: "Affitto",
  isActive: true,
  confirmedDates: [],
  createdAt: "2024-01-01T00:00:00.000Z",
  updatedAt: "2024-01-01T00:00:00.000Z",
  ...fields,
});

export const testSubscription = (fields: Partial<Subscription>): Subscription => ({
  id: "sub",
  status: "attivo",
  excludedFromTotals: false,
  name: "Musica",
  totalPrice: 10,
  mySharePrice: 10,
  frequency: "mensile",
  platform: "",
  billingSource: "",
  renewalDate: "2025-03-20",
  endDate: null,
  category: "personale",
  sharing: "individuale",
  sharedPeople: [],
  createdAt: "2025-01-01T00:00:00.000Z",
  updatedAt: "2025-01-01T00:00:00.000Z",
  walletAccountId: null,
  walletAutoAdd: false,
  walletCategoryId: null,
  walletLastSyncedDate: null,
  ...fields,
});

export const testSnapshot = (month: string, totalValue: number, fields: Partial<InvestmentSnapshot> = {}): InvestmentSnapshot => ({
  id: `${fields.investmentId ?? "etf"}-${month}`,
  investmentId: "etf",
  referenceMonth: month,
  totalValue,
  contributions: 0,
  withdrawals: 0,
  notes: "",
  source: "manual",
  isEstimated: false,
  createdAt: "2025-01-01T00:00:00.000Z",
  updatedAt: `${month}-01T00:00:00.000Z`,
  ...fields,
});

export const testInvestment = (id: string, fields: Partial<WalletInvestment> = {}): WalletInvestment => ({
  id,
  name: id,
  type: "stock_etf",
  platform: "",
  withdrawalAccountId: null,
  notes: "",
  targetAmount: null,
  currency: "EUR",
  createdOn: "2025-01-01",
  createdAt: "2025-01-01T00:00:00.000Z",
  updatedAt: "2025-01-01T00:00:00.000Z",
  ...fields,
});
