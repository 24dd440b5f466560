import { todayText } from "../../shell/dates";
import { REAL_ACCOUNTS_SQL_FILTER } from "../constants";
import type { WalletData } from "../types";
import { walletDatabase, type SqlRow } from "./database";
import { toAccount, toCategory, toCreditCard, toForecastEntry, toInvestment, toSnapshot, toStatement, toTaxRecord, toTransaction } from "./rows";
import { refreshCardStatements } from "./statements";

/** The statement upkeep, then the nine record lists. */
export async function loadWalletData(today = todayText()): Promise<WalletData> {
  const database = await walletDatabase();
  await refreshCardStatements(database, today);
  const select = (query: string) => database.select<SqlRow>(query);
  const [accounts, creditCards, statements, categories, transactions, investments, snapshots, forecast, taxRecords] = await Promise.all([
    select(`SELECT * FROM wallet_accounts WHERE ${REAL_ACCOUNTS_SQL_FILTER} ORDER BY created_at`),
    select("SELECT * FROM wallet_credit_cards ORDER BY created_at"),
    select("SELECT * FROM wallet_credit_card_statements ORDER BY due_date DESC, created_at DESC"),
    select("SELECT * FROM wallet_categories ORDER BY type, position, name COLLATE NOCASE"),
    select("SELECT * FROM wallet_transactions ORDER BY date DESC, created_at DESC"),
    select("SELECT * FROM wallet_investments ORDER BY updated_at DESC, name COLLATE NOCASE"),
    select("SELECT * FROM wallet_investment_snapshots ORDER BY reference_month ASC, created_at ASC"),
    select("SELECT * FROM wallet_forecast_entries ORDER BY start_date ASC, created_at ASC"),
    select("SELECT * FROM wallet_tax_records"),
  ]);
  return {
    accounts: accounts.map(toAccount),
    creditCards: creditCards.map(toCreditCard),
    creditCardStatements: statements.map(toStatement),
    categories: categories.map(toCategory),
    transactions: transactions.map(toTransaction),
    investments: investments.map(toInvestment),
    investmentSnapshots: snapshots.map(toSnapshot),
    forecastEntries: forecast.map(toForecastEntry),
    taxRecords: taxRecords.map(toTaxRecord),
  };
}
