// Income and expense categories.
import { nowIso } from "../../data";
import { LOCKED_CATEGORY_NAME } from "../constants";
import { normalizeCategoryType } from "../types";
import { newId, recordDeletionsStatement, runWalletBatch, trimmedOr, walletDatabase } from "./database";

export interface CategoryInput {
  id?: string | null;
  name: string;
  type: string;
  color?: string;
}

/** A new category goes last among its type; an edit keeps its place and becomes custom. */
export async function saveWalletCategory(input: CategoryInput): Promise<string> {
  const database = await walletDatabase();
  const id = newId(input.id);
  const type = normalizeCategoryType(input.type);
  await database.execute(
    `INSERT INTO wallet_categories (id, name, type, color, custom, position, created_at, updated_at)
     VALUES ($1, $2, $3, $4, 1, (SELECT COALESCE(MAX(position) + 1, 0) FROM wallet_categories WHERE type = $3), $5, $5)
     ON CONFLICT(id) DO UPDATE SET name = excluded.name, type = excluded.type, color = excluded.color, custom = 1, updated_at = excluded.updated_at`,
    [id, trimmedOr(input.name, "Categoria"), type, trimmedOr(input.color, "#8ad8a8"), nowIso()],
  );
  return id;
}

/** Deletes the category and its tax record, unless it is named "Altro"; its movements keep no category. */
export async function deleteWalletCategory(id: string): Promise<void> {
  const database = await walletDatabase();
  const now = nowIso();
  const unlocked = `(SELECT name FROM wallet_categories WHERE id = $ID) <> '${LOCKED_CATEGORY_NAME}'`;
  const where = (placeholder: string) => unlocked.replace("$ID", placeholder);
  await runWalletBatch(database, [
    recordDeletionsStatement("wallet_tax_records", `SELECT id FROM wallet_tax_records WHERE id = 'category:' || $3 AND ${where("$3")}`, [id], now),
    { query: `DELETE FROM wallet_tax_records WHERE id = 'category:' || $1 AND ${where("$1")}`, values: [id] },
    recordDeletionsStatement("wallet_categories", `SELECT id FROM wallet_categories WHERE id = $3 AND name <> '${LOCKED_CATEGORY_NAME}'`, [id], now),
    { query: `DELETE FROM wallet_categories WHERE id = $1 AND name <> '${LOCKED_CATEGORY_NAME}'`, values: [id] },
  ]);
}
