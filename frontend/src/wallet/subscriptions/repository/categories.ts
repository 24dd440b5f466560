// The subscription categories with their colours.
import { nowIso, openRepositoryDatabase, recordDeletion } from "../../../data";
import { seedSubscriptionCategories } from "../../../data/schema/seeds/subscription-seeds";
import type { SqlValue } from "../../../host";
import { number, text } from "../../repository/rows";
import { categoryKeyFromLabel } from "../shares";
import { DEFAULT_SUBSCRIPTION_CATEGORY_COLOR, type SubscriptionCategory } from "../types";
import { hexColorOr } from "../../../data/color";

type Row = Record<string, SqlValue>;

const ORDER = "ORDER BY position, label COLLATE NOCASE";

const toCategory = (row: Row): SubscriptionCategory => ({
  key: text(row.category_key),
  label: text(row.label),
  color: hexColorOr(row.color, DEFAULT_SUBSCRIPTION_CATEGORY_COLOR),
  position: Math.trunc(number(row.position)),
});

/** The categories in display order; a seeded category that was deleted comes back. */
export async function loadSubscriptionCategories(): Promise<SubscriptionCategory[]> {
  const database = await openRepositoryDatabase();
  await seedSubscriptionCategories(database);
  const rows = await database.select<Row>(`SELECT category_key, label, color, position FROM subscription_category_preferences ${ORDER}`);
  return rows.map(toCategory);
}

const colorOrDefault = (color: string | undefined) => (color ?? "").trim() || DEFAULT_SUBSCRIPTION_CATEGORY_COLOR;

/** Adds a category keyed by its label (a dash and a number when the key is taken); null for a blank label. */
export async function createSubscriptionCategory(input: { label: string; color?: string }): Promise<string | null> {
  const label = input.label.trim();
  if (label === "") return null;
  const database = await openRepositoryDatabase();
  await seedSubscriptionCategories(database);
  const base = categoryKeyFromLabel(label) || "categoria";
  const taken = new Set(
    (await database.select<Row>("SELECT category_key FROM subscription_category_preferences")).map((row) => text(row.category_key)),
  );
  let key = base;
  for (let suffix = 2; taken.has(key); suffix++) key = `${base}-${suffix}`;
  const now = nowIso();
  await database.execute(
    `INSERT INTO subscription_category_preferences (category_key, label, color, position, created_at, updated_at)
     VALUES ($1, $2, $3, (SELECT COALESCE(MAX(position) + 1, 0) FROM subscription_category_preferences), $4, $4)`,
    [key, label, colorOrDefault(input.color), now],
  );
  return key;
}

export async function setSubscriptionCategoryColor(input: { key: string; color: string }): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("UPDATE subscription_category_preferences SET color = $2, updated_at = $3 WHERE category_key = $1", [
    input.key,
    colorOrDefault(input.color),
    nowIso(),
  ]);
}

export const AT_LEAST_ONE_CATEGORY = "at-least-one-category-required";
export const FALLBACK_CATEGORY_MISSING = "fallback-category-missing";

/** Moves the category's subscriptions to the first other category, deletes it, renumbers the rest. */
export async function deleteSubscriptionCategory(key: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (transaction) => {
    const categories = (await transaction.select<Row>(`SELECT category_key, label, color, position FROM subscription_category_preferences ${ORDER}`)).map(
      toCategory,
    );
    if (categories.length <= 1) throw new Error(AT_LEAST_ONE_CATEGORY);
    const fallback = categories.find((category) => category.key !== key);
    if (!fallback) throw new Error(FALLBACK_CATEGORY_MISSING);
    const now = nowIso();
    await transaction.execute("UPDATE subscriptions SET category = $2, updated_at = $3 WHERE category = $1", [key, fallback.key, now]);
    await recordDeletion(transaction, "subscription_category_preferences", key, now);
    await transaction.execute("DELETE FROM subscription_category_preferences WHERE category_key = $1", [key]);
    const remaining = categories.filter((category) => category.key !== key);
    for (const [position, category] of remaining.entries()) {
      await transaction.execute("UPDATE subscription_category_preferences SET position = $2, updated_at = $3 WHERE category_key = $1", [
        category.key,
        position,
        now,
      ]);
    }
  });
}
