// loadWalletData and the forecast on ten years of movements, beside the host's time for the
// same selects, through the real host. Prints figures; asserts nothing.
import { installMemoryStorage } from "../../frontend/tests/memory-storage";
import { startHarness } from "../../frontend/tests/harness";
// @ts-expect-error plain JavaScript shared with the window benchmark
import { fillWallet, payOldStatements, todayText } from "./fill.mjs";

const FILL_TODAY: string = todayText();

declare const test: (name: string, fn: () => Promise<void>) => void;

const ROUNDS = 7;
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function timed<T>(run: () => Promise<T> | T): Promise<[number, T]> {
  const start = performance.now();
  const result = await run();
  return [performance.now() - start, result];
}

// The selects loadWalletData sends: the statement upkeep's four, then the nine record lists.
const SELECTS = [
  "SELECT * FROM wallet_credit_cards",
  "SELECT type, amount, account_id, date, created_at FROM wallet_transactions WHERE account_id IN (SELECT account_id FROM wallet_credit_cards)",
  "SELECT * FROM wallet_credit_card_statements",
  "SELECT id FROM wallet_transactions WHERE id IN (SELECT payment_transaction_id FROM wallet_credit_card_statements WHERE payment_transaction_id IS NOT NULL)",
  "SELECT * FROM wallet_accounts WHERE id NOT IN ('__wallet-investments-account', '__investments__') ORDER BY created_at",
  "SELECT * FROM wallet_credit_cards ORDER BY created_at",
  "SELECT * FROM wallet_credit_card_statements ORDER BY due_date DESC, created_at DESC",
  "SELECT * FROM wallet_categories ORDER BY type, position, name COLLATE NOCASE",
  "SELECT * FROM wallet_transactions ORDER BY date DESC, created_at DESC",
  "SELECT * FROM wallet_investments ORDER BY updated_at DESC, name COLLATE NOCASE",
  "SELECT * FROM wallet_investment_snapshots ORDER BY reference_month ASC, created_at ASC",
  "SELECT * FROM wallet_forecast_entries ORDER BY start_date ASC, created_at ASC",
  "SELECT * FROM wallet_tax_records",
];

test("wallet load and forecast", async () => {
  const host = await startHarness();
  try {
    installMemoryStorage();
    const data = await import("../../frontend/src/data");
    data.createDatabaseProfile("Bench");
    const db = await data.openRepositoryDatabase();
    await fillWallet((query: string, values: unknown[] = []) => db.execute(query, values as never));
    const { loadWalletData } = await import("../../frontend/src/wallet/repository");
    const { loadSubscriptions } = await import("../../frontend/src/wallet/subscriptions/repository/subscriptions");
    const { forecastOccurrences, forecastProjection } = await import("../../frontend/src/wallet/forecast");
    const [first] = await timed(() => loadWalletData(FILL_TODAY));
    await payOldStatements((query: string, values: unknown[] = []) => db.execute(query, values as never), FILL_TODAY);
    const subscriptions = await loadSubscriptions();

    const loads: number[] = [];
    const forecasts: number[] = [];
    const selects: number[] = [];
    let counts = "";
    for (let round = 0; round < ROUNDS; round++) {
      const [selectMs] = await timed(async () => {
        await Promise.all(SELECTS.slice(0, 4).map((query) => db.select(query)));
        await Promise.all(SELECTS.slice(4).map((query) => db.select(query)));
      });
      selects.push(selectMs);
      const [loadMs, wallet] = await timed(() => loadWalletData(FILL_TODAY));
      loads.push(loadMs);
      const [forecastMs] = await timed(() => {
        const occurrences = forecastOccurrences({
          entries: wallet.forecastEntries,
          subscriptions,
          includeSubscriptions: true,
          creditCards: wallet.creditCards,
          creditCardStatements: wallet.creditCardStatements,
          transactions: wallet.transactions,
          today: FILL_TODAY,
        });
        return forecastProjection({
          taxRecords: wallet.taxRecords,
          accounts: wallet.accounts,
          transactions: wallet.transactions,
          occurrences,
          today: FILL_TODAY,
          accountName: (account) => account.name,
          constantRows: [],
          creditCardAccountIds: new Set(wallet.creditCards.map((card) => card.accountId)),
        });
      });
      forecasts.push(forecastMs);
      counts = `${wallet.transactions.length} movements, ${wallet.creditCardStatements.length} statements, ${wallet.investmentSnapshots.length} valuations, ${subscriptions.length} subscriptions`;
    }
    const load = median(loads);
    const forecast = median(forecasts);
    const select = median(selects);
    console.log(`wallet of ten years (${counts}), median of ${ROUNDS} runs through kelvara-harness:`);
    console.log(`  first load (stores every closed statement): ${first.toFixed(0)} ms`);
    console.log(`  loadWalletData:                 ${load.toFixed(0)} ms`);
    console.log(`  forecast (occurrences, projection): ${forecast.toFixed(0)} ms`);
    console.log(`  the same selects on the bridge: ${select.toFixed(0)} ms`);
    console.log(`  load + forecast / selects:      ${((load + forecast) / select).toFixed(2)} (aim: at most 3)`);
  } finally {
    await host.stop();
  }
});
