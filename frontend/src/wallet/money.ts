// Money rules: rounding and the effect of movements on balances.
import type { WalletAccount, WalletTransaction } from "./types";

/** For a finite x, max(0, x) to the nearest cent (halves upward, on x times 100); otherwise 0. */
export function roundMoney(x: number): number {
  if (!Number.isFinite(x)) return 0;
  return Math.round(Math.max(0, x) * 100) / 100;
}

type Movement = Pick<WalletTransaction, "type" | "amount" | "accountId" | "targetAccountId">;

/** Every account's balance: its opening balance plus the movements dated on or before `asOf` (all when absent). */
export function accountBalances(
  accounts: readonly Pick<WalletAccount, "id" | "balance">[],
  transactions: readonly (Movement & { date: string })[],
  asOf?: string,
): Map<string, number> {
  const balances = new Map<string, number>(accounts.map((account) => [account.id, account.balance]));
  for (const transaction of transactions) {
    if (asOf !== undefined && transaction.date > asOf) continue;
    const source = balances.get(transaction.accountId);
    if (source !== undefined) balances.set(transaction.accountId, source + (transaction.type === "income" ? transaction.amount : -transaction.amount));
    if (transaction.type === "transfer" && transaction.targetAccountId !== null) {
      const target = balances.get(transaction.targetAccountId);
      if (target !== undefined) balances.set(transaction.targetAccountId, target + transaction.amount);
    }
  }
  return balances;
}

/** The opening balance plus the effect of every movement, whatever its date. */
export function accountBalance(account: Pick<WalletAccount, "id" | "balance">, transactions: readonly (Movement & { date: string })[]): number {
  return accountBalances([account], transactions).get(account.id) ?? account.balance;
}

/** The same over the movements dated on or before `date`. */
export function accountBalanceAt(
  account: Pick<WalletAccount, "id" | "balance">,
  transactions: readonly (Movement & { date: string })[],
  date: string,
): number {
  return accountBalances([account], transactions, date).get(account.id) ?? account.balance;
}
