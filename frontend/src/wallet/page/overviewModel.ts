// The figures of the overview: balances, the tax reserve, the investments account and the totals.
import { INVESTMENTS_ACCOUNT_ID, isVirtualInvestmentAccountId } from "../constants";
import { investmentFigures, investmentSummary, type InvestmentSummary } from "../investments";
import { accountBalances } from "../money";
import { buildTaxReserve, type TaxReserve } from "../tax";
import type { WalletAccount, WalletData } from "../types";

export interface OverviewModel {
  realAccounts: WalletAccount[];
  /** The real accounts, then the investments account when investments exist. */
  accounts: WalletAccount[];
  balances: Map<string, number>;
  reserve: TaxReserve;
  summaries: InvestmentSummary[];
  investmentsValue: number;
  investmentsCounted: boolean;
  totalBalance: number;
  liquidBalance: number;
}

export const INVESTMENTS_ACCOUNT_COLOR = "#bfa3ff";

export function overviewModel(data: WalletData, options: { selectedMonth: string | null; investmentsCounted: boolean; investmentsName: string }): OverviewModel {
  const realAccounts = data.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  const balances = accountBalances(realAccounts, data.transactions);
  const reserve = buildTaxReserve(realAccounts, data.transactions, data.taxRecords);
  const summaries = data.investments.map((investment) => investmentSummary(investment, data.investmentSnapshots));
  const investmentsValue = investmentFigures(summaries, options.selectedMonth).currentValue;
  const hasInvestments = data.investments.length > 0;
  const accounts = [...realAccounts];
  if (hasInvestments) {
    accounts.push({
      id: INVESTMENTS_ACCOUNT_ID,
      name: options.investmentsName,
      icon: "chart",
      color: INVESTMENTS_ACCOUNT_COLOR,
      balance: investmentsValue,
      type: "investment",
      isLiquid: false,
      includeInTotals: options.investmentsCounted,
      createdAt: "",
      updatedAt: "",
    });
    balances.set(INVESTMENTS_ACCOUNT_ID, investmentsValue);
  }
  const counted = realAccounts.filter((account) => account.includeInTotals);
  const sum = (list: readonly WalletAccount[]) => list.reduce((total, account) => total + (balances.get(account.id) ?? 0), 0);
  return {
    realAccounts,
    accounts,
    balances,
    reserve,
    summaries,
    investmentsValue,
    investmentsCounted: options.investmentsCounted,
    totalBalance: sum(counted) - reserve.totalDeduction(realAccounts) + (hasInvestments && options.investmentsCounted ? investmentsValue : 0),
    liquidBalance: sum(counted.filter((account) => account.isLiquid)) - reserve.totalDeduction(realAccounts, true),
  };
}
