import type { SqlDatabase } from "../../../host";
import { addMissingColumns, runStatements } from "../columns";
import { seedWalletDefaults } from "../seeds/wallet-seeds";

const CREATE_ACCOUNTS = `CREATE TABLE IF NOT EXISTS wallet_accounts (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  icon TEXT NOT NULL DEFAULT 'wallet',
  color TEXT NOT NULL DEFAULT '#8ad8a8',
  balance REAL NOT NULL DEFAULT 0,
  type TEXT NOT NULL DEFAULT 'cash',
  is_liquid INTEGER NOT NULL DEFAULT 1,
  include_in_totals INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

const BEFORE_TRANSACTIONS = [
  `CREATE TABLE IF NOT EXISTS wallet_categories (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  type TEXT NOT NULL,
  color TEXT NOT NULL DEFAULT '#8ad8a8',
  custom INTEGER NOT NULL DEFAULT 1,
  position INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS wallet_credit_cards (
  account_id TEXT PRIMARY KEY NOT NULL REFERENCES wallet_accounts(id) ON DELETE CASCADE,
  credit_limit REAL NOT NULL DEFAULT 0,
  billing_account_id TEXT REFERENCES wallet_accounts(id) ON DELETE SET NULL,
  statement_closing_day INTEGER NOT NULL DEFAULT 31,
  payment_due_day INTEGER NOT NULL DEFAULT 15,
  payment_due_month_offset INTEGER NOT NULL DEFAULT 1,
  monthly_budget REAL,
  start_date TEXT NOT NULL,
  opening_balance REAL NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS wallet_credit_card_statements (
  id TEXT PRIMARY KEY NOT NULL,
  card_account_id TEXT NOT NULL REFERENCES wallet_accounts(id) ON DELETE CASCADE,
  billing_account_id TEXT REFERENCES wallet_accounts(id) ON DELETE SET NULL,
  period_start TEXT NOT NULL,
  period_end TEXT NOT NULL,
  due_date TEXT NOT NULL,
  amount REAL NOT NULL DEFAULT 0,
  status TEXT NOT NULL DEFAULT 'closed',
  payment_transaction_id TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  "CREATE INDEX IF NOT EXISTS idx_wallet_credit_card_statements_card ON wallet_credit_card_statements(card_account_id)",
  "CREATE INDEX IF NOT EXISTS idx_wallet_credit_card_statements_due ON wallet_credit_card_statements(due_date)",
  `CREATE TABLE IF NOT EXISTS wallet_tax_records (
  id TEXT PRIMARY KEY,
  payload TEXT NOT NULL DEFAULT '{}',
  updated_at TEXT NOT NULL
)`,
  "CREATE INDEX IF NOT EXISTS idx_wallet_tax_records_updated_at ON wallet_tax_records(updated_at)",
  `CREATE TABLE IF NOT EXISTS wallet_transactions (
  id TEXT PRIMARY KEY NOT NULL,
  type TEXT NOT NULL,
  amount REAL NOT NULL,
  account_id TEXT NOT NULL REFERENCES wallet_accounts(id) ON DELETE CASCADE,
  target_account_id TEXT REFERENCES wallet_accounts(id) ON DELETE SET NULL,
  category_id TEXT REFERENCES wallet_categories(id) ON DELETE SET NULL,
  date TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  tags TEXT NOT NULL DEFAULT '[]',
  excluded_from_analytics INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
];

const AFTER_TRANSACTIONS = [
  "CREATE INDEX IF NOT EXISTS idx_wallet_transactions_date ON wallet_transactions(date)",
  "CREATE INDEX IF NOT EXISTS idx_wallet_transactions_account ON wallet_transactions(account_id)",
  `CREATE TABLE IF NOT EXISTS wallet_investments (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  type TEXT NOT NULL DEFAULT 'other',
  platform TEXT NOT NULL DEFAULT '',
  withdrawal_account_id TEXT REFERENCES wallet_accounts(id) ON DELETE SET NULL,
  notes TEXT NOT NULL DEFAULT '',
  target_amount REAL,
  currency TEXT NOT NULL DEFAULT 'EUR',
  created_on TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  `CREATE TABLE IF NOT EXISTS wallet_investment_snapshots (
  id TEXT PRIMARY KEY NOT NULL,
  investment_id TEXT NOT NULL REFERENCES wallet_investments(id) ON DELETE CASCADE,
  reference_month TEXT NOT NULL,
  total_value REAL NOT NULL DEFAULT 0,
  contributions REAL NOT NULL DEFAULT 0,
  withdrawals REAL NOT NULL DEFAULT 0,
  notes TEXT NOT NULL DEFAULT '',
  source TEXT NOT NULL DEFAULT 'manual',
  is_estimated INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  "CREATE INDEX IF NOT EXISTS idx_wallet_investment_snapshots_investment ON wallet_investment_snapshots(investment_id)",
  "CREATE INDEX IF NOT EXISTS idx_wallet_investment_snapshots_month ON wallet_investment_snapshots(reference_month)",
  `CREATE TABLE IF NOT EXISTS wallet_forecast_entries (
  id TEXT PRIMARY KEY NOT NULL,
  type TEXT NOT NULL DEFAULT 'expense',
  amount REAL NOT NULL DEFAULT 0,
  account_id TEXT NOT NULL REFERENCES wallet_accounts(id) ON DELETE CASCADE,
  category_id TEXT REFERENCES wallet_categories(id) ON DELETE SET NULL,
  start_date TEXT NOT NULL,
  frequency TEXT NOT NULL DEFAULT 'once',
  end_date TEXT,
  description TEXT NOT NULL DEFAULT '',
  is_active INTEGER NOT NULL DEFAULT 1,
  confirmed_dates TEXT NOT NULL DEFAULT '[]',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`,
  "CREATE INDEX IF NOT EXISTS idx_wallet_forecast_entries_account ON wallet_forecast_entries(account_id)",
  "CREATE INDEX IF NOT EXISTS idx_wallet_forecast_entries_start ON wallet_forecast_entries(start_date)",
];

export async function createWalletTables(database: SqlDatabase): Promise<void> {
  await database.execute(CREATE_ACCOUNTS);
  await addMissingColumns(database, "wallet_accounts", [
    {
      name: "is_liquid",
      definition: "INTEGER NOT NULL DEFAULT 1",
      repair: (db) => db.execute("UPDATE wallet_accounts SET is_liquid = 0 WHERE type = 'investment'"),
    },
    { name: "include_in_totals", definition: "INTEGER NOT NULL DEFAULT 1" },
  ]);
  await runStatements(database, BEFORE_TRANSACTIONS);
  await addMissingColumns(database, "wallet_transactions", [
    { name: "excluded_from_analytics", definition: "INTEGER NOT NULL DEFAULT 0" },
  ]);
  await runStatements(database, AFTER_TRANSACTIONS);
  await seedWalletDefaults(database);
}
