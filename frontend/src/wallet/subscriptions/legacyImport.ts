// Subscriptions kept in local storage by older versions move into the database once.
import { pageStorage } from "../../data/page-storage";
import { saveSubscription } from "./repository/subscriptions";
import { parseSubscriptionShares } from "./shares";

export const LEGACY_SUBSCRIPTIONS_KEY = "quorvel.subscriptions";

const textOr = (value: unknown, fallback: string) => (typeof value === "string" ? value : fallback);
const finite = (value: unknown) => typeof value === "number" && Number.isFinite(value);

/**
 * Saves every entry with a name and a finite price, then removes the key. Returns false
 * when there was nothing to import; a failure is passed on and the key stays.
 */
export async function importLegacySubscriptions(today: string): Promise<boolean> {
  const storage = pageStorage();
  const stored = storage?.getItem(LEGACY_SUBSCRIPTIONS_KEY) ?? null;
  if (stored === null) return false;
  let list: unknown;
  try {
    list = JSON.parse(stored) as unknown;
  } catch {
    return false;
  }
  if (!Array.isArray(list)) return false;
  for (const element of list as unknown[]) {
    if (element === null || typeof element !== "object") continue;
    const entry = element as Record<string, unknown>;
    const name = typeof entry.name === "string" ? entry.name : "";
    const total = finite(entry.totalPrice) ? (entry.totalPrice as number) : finite(entry.price) ? (entry.price as number) : null;
    if (name.trim() === "" || total === null) continue;
    await saveSubscription({
      id: typeof entry.id === "string" ? entry.id : null,
      status: textOr(entry.status, "attivo"),
      excludedFromTotals: entry.excludedFromTotals === true,
      name,
      totalPrice: total,
      mySharePrice: finite(entry.mySharePrice) ? (entry.mySharePrice as number) : total,
      frequency: textOr(entry.frequency, "mensile"),
      platform: textOr(entry.platform, ""),
      billingSource: textOr(entry.billingSource, ""),
      renewalDate: textOr(entry.renewalDate, today),
      endDate: typeof entry.endDate === "string" ? entry.endDate : null,
      category: textOr(entry.category, "personale"),
      sharing: textOr(entry.sharing, "individuale"),
      sharedPeople: parseSubscriptionShares(entry.sharedPeople),
    });
  }
  storage?.removeItem(LEGACY_SUBSCRIPTIONS_KEY);
  return true;
}
