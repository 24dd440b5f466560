import { describe, expect, it } from "vitest";
import { createTranslator } from "../../shell/i18n/translator";
import { testAccount, testMovement } from "../testing";
import { EMPTY_WALLET_DATA, type CreditCardStatement, type ForecastEntry, type WalletData } from "../types";
import { accountDeletionConsequences, cardRemovalConsequences, categoryDeletionConsequences } from "./deletionImpact";

const t = createTranslator("it");

const statement = (id: string, cardAccountId: string): CreditCardStatement => ({
  id,
  cardAccountId,
  billingAccountId: "bank",
  periodStart: "2025-01-01",
  periodEnd: "2025-01-31",
  dueDate: "2025-02-15",
  amount: 10,
  status: "closed",
  paymentTransactionId: null,
  createdAt: "",
  updatedAt: "",
});

const entry = (id: string, accountId: string, categoryId: string | null): ForecastEntry => ({
  id,
  type: "expense",
  amount: 5,
  accountId,
  categoryId,
  startDate: "2025-01-01",
  frequency: "monthly",
  endDate: null,
  description: "",
  isActive: true,
  confirmedDates: [],
  createdAt: "",
  updatedAt: "",
});

const data: WalletData = {
  ...EMPTY_WALLET_DATA,
  accounts: [testAccount("bank"), testAccount("card"), testAccount("empty")],
  transactions: [
    testMovement({ accountId: "card", categoryId: "food" }),
    testMovement({ accountId: "card", categoryId: "food" }),
    testMovement({ accountId: "bank", type: "transfer", targetAccountId: "card" }),
  ],
  creditCardStatements: [statement("s1", "card"), statement("s2", "card")],
  forecastEntries: [entry("e1", "card", "food")],
};

describe("what a deletion takes with it", () => {
  it("lists an account's movements, statements and entries, and the transfers into it that stay", () => {
    expect(accountDeletionConsequences(data, "card", t)).toEqual([
      "2 movimenti del conto verranno eliminati",
      "2 rendiconti della carta verranno eliminati",
      "1 previsioni verranno eliminate",
      "1 giroconti da altri conti resteranno senza destinazione",
    ]);
  });

  it("lists nothing for an account nothing depends on, which is then deleted without asking", () => {
    expect(accountDeletionConsequences(data, "empty", t)).toEqual([]);
  });

  it("names the statements that go with a card's settings, and what a category leaves without category", () => {
    expect(cardRemovalConsequences(data, "card", t)).toEqual(["Le impostazioni della carta e i suoi 2 rendiconti verranno eliminati"]);
    expect(cardRemovalConsequences(data, "bank", t)).toEqual([]);
    expect(categoryDeletionConsequences(data, "food", t)).toEqual(["2 movimenti resteranno senza categoria", "1 previsioni resteranno senza categoria"]);
    expect(categoryDeletionConsequences(data, "unused", t)).toEqual([]);
  });
});
