import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../clock";
import { insertRowsIntoEmpty, tableIsEmpty } from "../columns";

export const WALLET_CATEGORY_PALETTE: readonly string[] = [
  "#8ad8a8",
  "#f0c66a",
  "#ef8f73",
  "#6fb9ff",
  "#a990ff",
  "#f179a8",
  "#74d1c7",
  "#c7d36f",
  "#f0a95a",
  "#9fa9b8",
];

export const DEFAULT_EXPENSE_CATEGORIES: readonly { id: string; name: string }[] = [
  { id: "00000000-0000-4000-8000-000000000401", name: "Spesa" },
  { id: "00000000-0000-4000-8000-000000000402", name: "Casa" },
  { id: "00000000-0000-4000-8000-000000000403", name: "Trasporti" },
  { id: "00000000-0000-4000-8000-000000000404", name: "Svago" },
  { id: "00000000-0000-4000-8000-000000000405", name: "Bollette" },
  { id: "00000000-0000-4000-8000-000000000406", name: "Salute" },
];

export const DEFAULT_INCOME_CATEGORIES: readonly { id: string; name: string }[] = [
  { id: "00000000-0000-4000-8000-000000000421", name: "Stipendio" },
  { id: "00000000-0000-4000-8000-000000000422", name: "Extra" },
  { id: "00000000-0000-4000-8000-000000000423", name: "Rimborsi" },
];

export const DEFAULT_CASH_ACCOUNT_ID = "cash-default";

// The cash account when there is no account, the default categories when there is no category.
export async function seedWalletDefaults(database: SqlDatabase): Promise<void> {
  const now = nowIso();
  if (await tableIsEmpty(database, "wallet_accounts")) {
    await insertRowsIntoEmpty(
      database,
      "wallet_accounts",
      ["id", "name", "icon", "color", "balance", "type", "is_liquid", "include_in_totals", "created_at", "updated_at"],
      [[DEFAULT_CASH_ACCOUNT_ID, "Contanti", "cash", "#6B7280", 0, "cash", 1, 1, now, now]],
    );
  }
  if (await tableIsEmpty(database, "wallet_categories")) {
    const palette = (index: number) => WALLET_CATEGORY_PALETTE[index % WALLET_CATEGORY_PALETTE.length];
    await insertRowsIntoEmpty(
      database,
      "wallet_categories",
      ["id", "name", "type", "color", "custom", "position", "created_at", "updated_at"],
      [
        ...DEFAULT_EXPENSE_CATEGORIES.map((c, i) => [c.id, c.name, "expense", palette(i), 0, i, now, now]),
        ...DEFAULT_INCOME_CATEGORIES.map((c, i) => [c.id, c.name, "income", palette(i + 3), 0, i, now, now]),
      ],
    );
  }
}
