import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../clock";

export const DEFAULT_SUBSCRIPTION_CATEGORIES: readonly { key: string; label: string; color: string }[] = [
  { key: "personale", label: "Personale", color: "#8b70ff" },
  { key: "lavoro", label: "Lavoro", color: "#f0a434" },
  { key: "clienti", label: "Clienti", color: "#3b82f6" },
];

// Inserts the seeded categories that are missing and fills a blank label or colour.
export async function seedSubscriptionCategories(database: SqlDatabase): Promise<void> {
  const now = nowIso();
  for (const [position, category] of DEFAULT_SUBSCRIPTION_CATEGORIES.entries()) {
    await database.execute(
      "INSERT OR IGNORE INTO subscription_category_preferences (category_key, label, color, position, created_at, updated_at) " +
        "VALUES ($1, $2, $3, $4, $5, $5)",
      [category.key, category.label, category.color, position, now],
    );
    await database.execute(
      "UPDATE subscription_category_preferences SET " +
        "label = CASE WHEN trim(label) = '' THEN $2 ELSE label END, " +
        "color = CASE WHEN trim(color) = '' THEN $3 ELSE color END " +
        "WHERE category_key = $1 AND (trim(label) = '' OR trim(color) = '')",
      [category.key, category.label, category.color],
    );
  }
}
