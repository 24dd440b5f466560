// The overview's figures derived from the loaded records, each kept for its last inputs at
// module level: showing the wallet again over unchanged records derives nothing again, and
// a change of period or filter derives only what depends on it.
import { memoLast } from "../../shell/memoLast";
import type { Translate } from "../../shell/i18n/translator";
import { pointAtMonth } from "../investments";
import { buildTaxReserve, parseTaxPayload, parseTaxRecords } from "../tax";
import type { CategoryType, WalletAccount, WalletData, WalletTransaction } from "../types";
import { walletCategoryLabel } from "./labels";
import type { MovementContext } from "./overview/MovementRow";
import { overviewModel, type OverviewModel } from "./overviewModel";
import { balanceTrend, categoryTotals, filterMovements, periodFigures, type MovementFilters } from "./walletView";

export const walletOverviewModel = memoLast((data: WalletData, selectedMonth: string | null, investmentsCounted: boolean, investmentsName: string) =>
  overviewModel(data, { selectedMonth, investmentsCounted, investmentsName }),
);

export const walletAccountsById = memoLast((accounts: readonly WalletAccount[]) => new Map(accounts.map((account) => [account.id, account])));

export const walletMovementContext = memoLast((data: WalletData, model: OverviewModel): MovementContext => {
  const payloads = parseTaxRecords(data.taxRecords);
  const portions = new Map<string, ReturnType<typeof parseTaxPayload>>();
  for (const [id, payload] of payloads) if (id.startsWith("transaction:")) portions.set(id.slice("transaction:".length), payload);
  return {
    accounts: walletAccountsById(model.accounts),
    categories: new Map(data.categories.map((category) => [category.id, category])),
    portions,
    enabledAccounts: new Set(model.reserve.activeAccountIds),
  };
});

/** The category's label of a movement ("" without one), from the context's categories. */
export const categoryLabelIn = (context: MovementContext, t: Translate) => (id: string | null) => {
  const category = id ? context.categories.get(id) : undefined;
  return category ? walletCategoryLabel(category, t) : "";
};

export const walletPeriodFigures = memoLast((transactions: readonly WalletTransaction[], year: number, month: number | null) =>
  periodFigures(transactions, { year, month }),
);

export const walletBalanceTrend = memoLast((data: WalletData, model: OverviewModel, year: number, today: string, investmentsCounted: boolean) =>
  balanceTrend({
    year,
    today,
    accounts: model.realAccounts,
    transactions: data.transactions,
    investmentsValueAt: (month) =>
      data.investments.length > 0 && investmentsCounted ? model.summaries.reduce((sum, summary) => sum + (pointAtMonth(summary.timeline, month)?.totalValue ?? 0), 0) : 0,
    reserveAt: (date) => buildTaxReserve(model.realAccounts, data.transactions, data.taxRecords, date),
  }),
);

export const walletMovements = memoLast(
  (transactions: readonly WalletTransaction[], year: number, month: number | null, filters: MovementFilters, context: MovementContext, t: Translate, locale: string) =>
    filterMovements(transactions, { year, month }, filters, categoryLabelIn(context, t), locale),
);

export const walletCategoryTotals = memoLast((data: WalletData, year: number, month: number | null, type: CategoryType) =>
  categoryTotals(data.transactions, data.categories, { year, month }, type),
);
