import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../clock";
import { addMissingColumns } from "../columns";
import { seedSubscriptionCategories } from "../seeds/subscription-seeds";

const EPOCH = "1970-01-01T00:00:00.000Z";

const CREATE_CATEGORY_PREFERENCES = `CREATE TABLE IF NOT EXISTS subscription_category_preferences (
  category_key TEXT PRIMARY KEY NOT NULL,
  label TEXT NOT NULL,
  color TEXT NOT NULL DEFAULT '#4fd37b',
  position INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

const CREATE_SUBSCRIPTIONS = `CREATE TABLE IF NOT EXISTS subscriptions (
  id TEXT PRIMARY KEY NOT NULL,
  status TEXT NOT NULL,
  excluded_from_totals INTEGER NOT NULL DEFAULT 0,
  name TEXT NOT NULL,
  total_price REAL NOT NULL,
  my_share_price REAL NOT NULL,
  frequency TEXT NOT NULL,
  platform TEXT NOT NULL DEFAULT '',
  billing_source TEXT NOT NULL DEFAULT '',
  renewal_date TEXT NOT NULL,
  end_date TEXT DEFAULT NULL,
  category TEXT NOT NULL,
  sharing TEXT NOT NULL DEFAULT 'individuale',
  shared_people TEXT NOT NULL DEFAULT '[]',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
)`;

const WALLET_LINK_COLUMNS = [
  { name: "wallet_account_id", definition: "TEXT DEFAULT NULL" },
  { name: "wallet_auto_add", definition: "INTEGER NOT NULL DEFAULT 0" },
  { name: "wallet_category_id", definition: "TEXT DEFAULT NULL" },
  { name: "wallet_last_synced_date", definition: "TEXT DEFAULT NULL" },
];

export async function createSubscriptionTables(database: SqlDatabase): Promise<void> {
  await database.execute(CREATE_CATEGORY_PREFERENCES);
  await addMissingColumns(database, "subscription_category_preferences", [
    { name: "created_at", definition: `TEXT NOT NULL DEFAULT '${EPOCH}'` },
    { name: "updated_at", definition: `TEXT NOT NULL DEFAULT '${EPOCH}'` },
  ]);
  const now = nowIso();
  await database.execute("UPDATE subscription_category_preferences SET created_at = $1 WHERE created_at = $2", [now, EPOCH]);
  await database.execute("UPDATE subscription_category_preferences SET updated_at = $1 WHERE updated_at = $2", [now, EPOCH]);
  await seedSubscriptionCategories(database);

  await database.execute(CREATE_SUBSCRIPTIONS);
  await addMissingColumns(database, "subscriptions", [
    { name: "excluded_from_totals", definition: "INTEGER NOT NULL DEFAULT 0" },
    { name: "end_date", definition: "TEXT DEFAULT NULL" },
    ...WALLET_LINK_COLUMNS,
  ]);
}
