// The tax reserve: part of each income on chosen accounts is set aside for taxes,
// expenses paid from the fund consume it, transfers may move it between enabled accounts.
import { isVirtualInvestmentAccountId, MONEY_TOLERANCE, TAX_SETTINGS_ID } from "./constants";
import { roundMoney } from "./money";
import type { TaxRecord, TransactionType, WalletAccount, WalletTransaction } from "./types";

export interface TaxPayload {
  includeInTotal?: boolean;
  netAccounts?: boolean;
  showFund?: boolean;
  enabled?: boolean;
  openingReserve?: number;
  amount?: number;
  transactionType?: string;
}

const BOOLEAN_FIELDS = ["enabled", "includeInTotal", "netAccounts", "showFund"] as const;
const NUMBER_FIELDS = ["amount", "openingReserve"] as const;

/** A payload with a field of the wrong kind reads as an empty object. */
export function parseTaxPayload(payload: unknown): TaxPayload {
  let value: unknown = payload;
  if (typeof payload === "string") {
    try {
      value = JSON.parse(payload) as unknown;
    } catch {
      return {};
    }
  }
  if (value === null || typeof value !== "object" || Array.isArray(value)) return {};
  const record = value as Record<string, unknown>;
  for (const field of BOOLEAN_FIELDS) if (field in record && typeof record[field] !== "boolean") return {};
  for (const field of NUMBER_FIELDS) {
    if (field in record && (typeof record[field] !== "number" || !Number.isFinite(record[field]))) return {};
  }
  if ("transactionType" in record && typeof record.transactionType !== "string") return {};
  return record;
}

export const accountTaxRecordId = (accountId: string) => `account:${accountId}`;
export const categoryTaxRecordId = (categoryId: string) => `category:${categoryId}`;
export const transactionTaxRecordId = (transactionId: string) => `transaction:${transactionId}`;

export interface TaxReserve {
  isActive: boolean;
  activeAccountIds: string[];
  reserve: (accountId: string) => number;
  excludesFromTotal: boolean;
  showsNetAccounts: boolean;
  showsFund: boolean;
  fund: number;
  displayedBalance: (balance: number, accountId: string) => number;
  totalDeduction: (accounts: readonly Pick<WalletAccount, "id" | "includeInTotals" | "isLiquid">[], liquidOnly?: boolean) => number;
}

type ReserveMovement = Pick<WalletTransaction, "id" | "type" | "amount" | "accountId" | "targetAccountId" | "date" | "createdAt">;

const timeOf = (stamp: string) => {
  const time = Date.parse(stamp);
  return Number.isNaN(time) ? 0 : time;
};

/** Movements in the reserve's order: by date, creation time, then id. */
export function compareReserveOrder(a: ReserveMovement, b: ReserveMovement): number {
  if (a.date !== b.date) return a.date < b.date ? -1 : 1;
  const time = timeOf(a.createdAt) - timeOf(b.createdAt);
  if (time !== 0) return time;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

export function parseTaxRecords(records: readonly TaxRecord[]): Map<string, TaxPayload> {
  return new Map(records.map((record) => [record.id, parseTaxPayload(record.payload)]));
}

const INACTIVE: TaxReserve = {
  isActive: false,
  activeAccountIds: [],
  reserve: () => 0,
  excludesFromTotal: false,
  showsNetAccounts: false,
  showsFund: false,
  fund: 0,
  displayedBalance: (balance) => balance,
  totalDeduction: () => 0,
};

export function buildTaxReserve(
  accounts: readonly Pick<WalletAccount, "id">[],
  transactions: readonly ReserveMovement[],
  taxRecords: readonly TaxRecord[] | Map<string, TaxPayload>,
  asOf?: string,
  excludedTransactionId?: string,
): TaxReserve {
  const payloads = taxRecords instanceof Map ? taxRecords : parseTaxRecords(taxRecords);
  const settings = payloads.get(TAX_SETTINGS_ID) ?? {};
  const reserves = new Map<string, number>();
  const enabled = new Set<string>();
  for (const account of accounts) {
    if (isVirtualInvestmentAccountId(account.id)) continue;
    const record = payloads.get(accountTaxRecordId(account.id));
    reserves.set(account.id, roundMoney(record?.openingReserve ?? 0));
    if (record?.enabled === true) enabled.add(account.id);
  }
  if (enabled.size === 0) return INACTIVE;

  const counted = transactions
    .filter((transaction) => transaction.id !== excludedTransactionId && (asOf === undefined || transaction.date <= asOf))
    .filter((transaction) => payloads.has(transactionTaxRecordId(transaction.id)))
    .sort(compareReserveOrder);
  for (const transaction of counted) {
    const current = reserves.get(transaction.accountId);
    if (current === undefined) continue;
    const record = payloads.get(transactionTaxRecordId(transaction.id));
    if (!record || record.transactionType !== transaction.type) continue;
    const portion = Math.min(roundMoney(record.amount ?? 0), roundMoney(transaction.amount));
    if (transaction.type === "income") reserves.set(transaction.accountId, current + portion);
    else if (transaction.type === "expense") reserves.set(transaction.accountId, Math.max(0, current - portion));
    else if (transaction.type === "transfer" && transaction.targetAccountId !== null && transaction.targetAccountId !== transaction.accountId) {
      const target = reserves.get(transaction.targetAccountId);
      if (target === undefined) continue;
      const moved = Math.min(portion, current);
      reserves.set(transaction.accountId, current - moved);
      reserves.set(transaction.targetAccountId, target + moved);
    }
  }
  for (const [id, value] of reserves) reserves.set(id, roundMoney(value));

  const reserve = (accountId: string) => (enabled.has(accountId) ? (reserves.get(accountId) ?? 0) : 0);
  const excludesFromTotal = settings.includeInTotal !== true;
  const showsNetAccounts = settings.netAccounts !== false;
  return {
    isActive: true,
    activeAccountIds: [...enabled],
    reserve,
    excludesFromTotal,
    showsNetAccounts,
    showsFund: settings.showFund !== false,
    fund: [...enabled].reduce((sum, id) => sum + reserve(id), 0),
    displayedBalance: (balance, accountId) => (showsNetAccounts ? balance - reserve(accountId) : balance),
    totalDeduction: (list, liquidOnly = false) =>
      excludesFromTotal
        ? list.filter((account) => account.includeInTotals && (!liquidOnly || account.isLiquid)).reduce((sum, account) => sum + reserve(account.id), 0)
        : 0,
  };
}

export interface TaxFieldForm {
  /** The edited movement's id; absent for a new one. */
  id?: string | null;
  type: TransactionType;
  /** The amount and the tax portion as read from the form; NaN when a text cannot be read. */
  amount: number;
  taxAmount: number;
  accountId: string;
  targetAccountId: string | null;
  categoryId: string | null;
  date: string;
}

export interface TaxFieldState {
  visible: boolean;
  valid: boolean;
  amount: number;
  available: number;
  net: number;
}

/** The "Di cui tasse" field of the movement form: whether it shows, what it allows, what is left. */
export function taxFieldState(
  form: TaxFieldForm,
  accounts: readonly Pick<WalletAccount, "id">[],
  transactions: readonly ReserveMovement[],
  taxRecords: readonly TaxRecord[],
): TaxFieldState {
  const payloads = parseTaxRecords(taxRecords);
  const enabled = (id: string | null) => id !== null && payloads.get(accountTaxRecordId(id))?.enabled === true;
  const existing = form.id ? payloads.get(transactionTaxRecordId(form.id)) : undefined;
  let visible = false;
  if (enabled(form.accountId)) {
    if (form.type === "transfer") visible = enabled(form.targetAccountId);
    else if (form.type === "income" || form.type === "expense") {
      visible =
        (form.categoryId !== null && payloads.get(categoryTaxRecordId(form.categoryId))?.enabled === true) ||
        (existing?.transactionType === form.type && (existing.amount ?? 0) > 0);
    }
  }
  const amount = form.amount;
  const portion = form.taxAmount;

  let available = 0;
  if (visible && form.type !== "income") {
    const edited = form.id ? transactions.find((transaction) => transaction.id === form.id) : undefined;
    const before = edited
      ? transactions.filter(
          (transaction) =>
            transaction.date !== form.date ||
            transaction.id === edited.id ||
            compareCreation(transaction, edited) < 0,
        )
      : transactions;
    available = buildTaxReserve(accounts, before, payloads, form.date, form.id ?? undefined).reserve(form.accountId);
  }
  const valid =
    !visible ||
    (Number.isFinite(portion) &&
      portion >= 0 &&
      portion <= amount &&
      (form.type === "income" || portion <= available + MONEY_TOLERANCE));
  const net = Math.max(0, (Number.isFinite(amount) ? amount : 0) - (Number.isFinite(portion) ? portion : 0));
  return { visible, valid, amount: Number.isFinite(portion) ? portion : 0, available, net };
}

/** Created earlier; equal creation times: smaller id. */
function compareCreation(a: ReserveMovement, b: ReserveMovement): number {
  if (a.createdAt !== b.createdAt) return a.createdAt < b.createdAt ? -1 : 1;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}
