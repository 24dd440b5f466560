// What goes with a deleted account, card or category, so that the page can ask first.
import type { Translate } from "../../shell/i18n/translator";
import type { WalletData } from "../types";

/** Lines describing what an account's deletion removes or changes; empty when nothing goes with it. */
export function accountDeletionConsequences(data: WalletData, accountId: string, t: Translate): string[] {
  const movements = data.transactions.filter((transaction) => transaction.accountId === accountId).length;
  const transfersIn = data.transactions.filter((transaction) => transaction.accountId !== accountId && transaction.targetAccountId === accountId).length;
  const statements = data.creditCardStatements.filter((statement) => statement.cardAccountId === accountId).length;
  const entries = data.forecastEntries.filter((entry) => entry.accountId === accountId).length;
  const lines: string[] = [];
  if (movements > 0) lines.push(t("wallet.delete.movements", { count: movements }));
  if (statements > 0) lines.push(t("wallet.delete.statements", { count: statements }));
  if (entries > 0) lines.push(t("wallet.delete.forecast", { count: entries }));
  if (transfersIn > 0) lines.push(t("wallet.delete.transfersKept", { count: transfersIn }));
  return lines;
}

/** Lines for removing a card's settings (its statements go with them). */
export function cardRemovalConsequences(data: WalletData, accountId: string, t: Translate): string[] {
  const statements = data.creditCardStatements.filter((statement) => statement.cardAccountId === accountId).length;
  return statements > 0 ? [t("wallet.delete.cardSettings", { count: statements })] : [];
}

/** Lines for a category's deletion: its movements and planned entries stay, without a category. */
export function categoryDeletionConsequences(data: WalletData, categoryId: string, t: Translate): string[] {
  const movements = data.transactions.filter((transaction) => transaction.categoryId === categoryId).length;
  const entries = data.forecastEntries.filter((entry) => entry.categoryId === categoryId).length;
  const lines: string[] = [];
  if (movements > 0) lines.push(t("wallet.delete.categoryMovements", { count: movements }));
  if (entries > 0) lines.push(t("wallet.delete.categoryForecast", { count: entries }));
  return lines;
}
