import { describe, expect, it } from "vitest";
import { BACKUP_TABLE_BY_KEY } from "./tables";
import { backupRowValues, backupStatements } from "./values";

const table = (key: string) => BACKUP_TABLE_BY_KEY.get(key)!;
const written = (key: string, row: Record<string, unknown>) => {
  const values = backupRowValues(table(key), row, "2026-12-18T00:00:00.000Z");
  return Object.fromEntries(backupStatements(table(key)).columns.map((column, index) => [column, values[index]]));
};

describe("imported row values", () => {
  it.each([
    ["Manuale", "Manuale"],
    ["Automatico", "Automatico"],
    ["automatico", "Automatico"],
    ["Time Machine", "Automatico"],
    ["script", "Automatico"],
    ["a mano", "Manuale"],
    ["", "Manuale"],
    [7, "Manuale"],
  ])("writes a backup's method %j as %j", (method, expected) => {
    expect(written("fileBackups", { id: "b", method }).method).toBe(expected);
  });

  it("replaces kinds the app does not know by its fallback and keeps those it knows", () => {
    expect(written("fileDevices", { id: "d", type: "Nuvola" }).type).toBe("Altro");
    expect(written("walletInvestments", { id: "i", type: "meme_coin", currency: "XYZ" })).toMatchObject({ type: "other", currency: "EUR" });
    expect(written("walletInvestments", { id: "i", type: "btp", currency: "USD" })).toMatchObject({ type: "btp", currency: "USD" });
  });

  it("keeps a category preference's creation time when it overwrites one", () => {
    const { upsertTail } = backupStatements(table("subscriptionCategoryPreferences"));
    expect(upsertTail).toContain("updated_at = excluded.updated_at");
    expect(upsertTail).not.toContain("created_at = excluded.created_at");
  });
});
