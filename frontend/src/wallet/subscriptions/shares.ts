// Reading the people a subscription is shared with, and category keys from labels.
import type { SubscriptionShare } from "./types";

const legacyId = (index: number, name: string) => `legacy-${index}-${name.toLowerCase().replace(/\s+/g, "-")}`;

function sharePrice(value: unknown): number | null {
  let price: number | null = null;
  if (typeof value === "number") price = value;
  else if (typeof value === "string" && value.trim() !== "") price = Number(value.trim().replace(",", "."));
  return price !== null && Number.isFinite(price) && price >= 0 ? price : null;
}

/** Texts (the older form) or objects with a name; other elements are dropped. */
export function parseSubscriptionShares(value: unknown): SubscriptionShare[] {
  let list: unknown = value;
  if (typeof value === "string") {
    try {
      list = JSON.parse(value) as unknown;
    } catch {
      return [];
    }
  }
  if (!Array.isArray(list)) return [];
  const shares: SubscriptionShare[] = [];
  list.forEach((element: unknown, index) => {
    if (typeof element === "string") {
      const name = element.trim();
      if (name !== "") shares.push({ id: legacyId(index, name), name, sharePrice: null, paid: false });
      return;
    }
    if (element === null || typeof element !== "object") return;
    const record = element as Record<string, unknown>;
    const name = typeof record.name === "string" ? record.name.trim() : "";
    if (name === "") return;
    const id = typeof record.id === "string" && record.id.trim() !== "" ? record.id.trim() : legacyId(index, name);
    shares.push({ id, name, sharePrice: sharePrice(record.sharePrice), paid: record.paid === true });
  });
  return shares;
}

/** Lower case without accents, runs of other characters as one "-", at most 48 characters. */
export function categoryKeyFromLabel(label: string): string {
  return label
    .trim()
    .toLowerCase()
    .normalize("NFD")
    .replace(/\p{M}/gu, "")
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .slice(0, 48);
}
