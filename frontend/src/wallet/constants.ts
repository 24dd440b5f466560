// Fixed ids, keys and names of the wallet.
export { DEFAULT_CASH_ACCOUNT_ID, DEFAULT_EXPENSE_CATEGORIES, DEFAULT_INCOME_CATEGORIES } from "../data/schema/seeds/wallet-seeds";

/** The one account the page shows for all investments together; never a stored row. */
export const INVESTMENTS_ACCOUNT_ID = "__wallet-investments-account";
export const LEGACY_INVESTMENTS_ACCOUNT_ID = "__investments__";

export function isVirtualInvestmentAccountId(id: string | null | undefined): boolean {
  return id === INVESTMENTS_ACCOUNT_ID || id === LEGACY_INVESTMENTS_ACCOUNT_ID;
}

/** Keeps the synthetic investments account out of every load. */
export const REAL_ACCOUNTS_SQL_FILTER = `id NOT IN ('${INVESTMENTS_ACCOUNT_ID}', '${LEGACY_INVESTMENTS_ACCOUNT_ID}')`;

export const TAX_SETTINGS_ID = "settings";

/** The category that is never deleted. */
export const LOCKED_CATEGORY_NAME = "Altro";

export const INVESTMENTS_INCLUDE_IN_TOTALS_KEY = "kelvara.wallet.investments-account.include-in-totals";
export const FORECAST_INCLUDE_SUBSCRIPTIONS_KEY = "wallet.forecast.includeSubscriptions";
export const BALANCES_HIDDEN_KEY = "kelvara.walletBalancesHidden";

/** Amounts differing by no more than this are equal. */
export const MONEY_TOLERANCE = 0.004;

export const creditCardStatementId = (cardAccountId: string, periodEnd: string) => `ccstmt:${cardAccountId}:${periodEnd}`;
export const creditCardPaymentId = (statementId: string) => `ccpay:${statementId}`;
