// @vitest-environment jsdom
import type { ReactNode } from "react";
import { describeDraftForm, dialogUnderTest, fieldValue, labelledFields, typeText, type DraftForm, type FieldName } from "../../../testing/draftTable";
import { click } from "../../../testing/render";
import type { AccountInput, ForecastEntryInput, InvestmentInput, SnapshotInput, TaxSettingInput, TransactionInput } from "../../repository";
import { accountTaxRecordId } from "../../tax";
import { taxRecord, testAccount, testForecastEntry, testInvestment, testMovement, testSnapshot } from "../../testing";
import { EMPTY_WALLET_DATA, type WalletData } from "../../types";
import { createMoneyFormat } from "../labels";
import { AccountDialog } from "./AccountDialog";
import { ForecastEntryDialog } from "./ForecastEntryDialog";
import { InvestmentDialog, ValuationDialog } from "./InvestmentDialogs";
import { MovementDialog } from "./MovementDialog";
import { TaxDialog } from "./TaxDialog";

const FORMAT = createMoneyFormat("it-IT");
const ENTRY = testForecastEntry({ id: "f1", amount: 30, description: "Palestra", confirmedDates: ["2026-01-01"] });
const DATA: WalletData = {
  ...EMPTY_WALLET_DATA,
  accounts: [testAccount("bank", { name: "Conto corrente", balance: 100 }), testAccount("cash", { name: "Contanti", type: "cash" })],
  transactions: [testMovement({ id: "m1", amount: 12, description: "Spesa", accountId: "bank" })],
  forecastEntries: [ENTRY],
  taxRecords: [taxRecord(accountTaxRecordId("bank"), { enabled: true, openingReserve: 10 }), taxRecord(accountTaxRecordId("cash"), { enabled: true, openingReserve: 20 })],
};

/**
 * A wallet dialog over the wallet's records: `field` finds its two fields, `change` is another
 * device's change of one, `land` stores what a save sent and `written` reads a field from it.
 */
function walletRow<S>(
  name: string,
  texts: Record<FieldName, readonly [string, string, string]>,
  dialog: (data: WalletData, save: (sent: S) => Promise<void>, close: () => void) => ReactNode,
  parts: {
    /** The records the dialog starts from (by default the accounts, movements, forecast and tax records above). */
    data?: WalletData;
    field: (root: ParentNode, name: FieldName) => Element | null;
    change: (data: WalletData, name: FieldName, text: string) => WalletData;
    land: (data: WalletData, sent: S) => WalletData;
    written: (sent: S, name: FieldName, stored: WalletData) => string | undefined;
  },
) {
  return {
    name,
    texts,
    closing: "asks" as const,
    create: (): DraftForm => {
      const { stored, saves, ...view } = dialogUnderTest<WalletData, S>(parts.data ?? DATA, dialog);
      const root = () => document.querySelector(".wallet-dialog")!;
      return {
        ...view,
        type: (field, text) => typeText(parts.field(root(), field), text),
        shown: (field) => fieldValue(parts.field(root(), field)),
        outside: (field, text) => stored.update((data) => parts.change(data, field, text)),
        save: () => click(root().querySelector("button[type=submit]") ?? [...root().querySelectorAll("button")].find((button) => button.textContent === "Salva")!),
        finishSaves: () => saves.finish((sent) => stored.land((data) => parts.land(data, sent))),
        written: (field) => {
          const last = saves.last();
          return last === undefined ? undefined : parts.written(last, field, stored.current());
        },
        close: () => click(root().querySelector(".modal-close")),
      };
    },
  };
}

const replaceById = <R extends { id: string }>(list: readonly R[], id: string, change: (record: R) => R) => list.map((record) => (record.id === id ? change(record) : record));

describeDraftForm(
  walletRow<AccountInput>(
    "the account dialog (name and opening balance)",
    { a: ["Conto BancoPosta", "Conto BancoPosta principale", "Conto Poste"], b: ["", "", "250"] },
    (data, save, close) => (
      <AccountDialog data={data} account={data.accounts[0]} format={FORMAT} removalConsequences={[]} onSave={save} onDelete={() => {}} onClose={close} />
    ),
    {
      field: (root, name) => labelledFields(root, name === "a" ? "Nome" : "Saldo iniziale")[0] ?? null,
      change: (data, name, text) => ({ ...data, accounts: replaceById(data.accounts, "bank", (account) => (name === "a" ? { ...account, name: text } : { ...account, balance: Number(text) })) }),
      land: (data, sent) => ({ ...data, accounts: replaceById(data.accounts, "bank", (account) => ({ ...account, name: sent.name, balance: sent.balance })) }),
      written: (sent, name) => (name === "a" ? sent.name : String(sent.balance)),
    },
  ),
);

describeDraftForm(
  walletRow<TransactionInput>(
    "the movement dialog on a stored movement (description and amount)",
    { a: ["Spesa al mercato", "Spesa al mercato rionale", "Supermercato"], b: ["", "", "42"] },
    (data, save, close) => (
      <MovementDialog
        data={data}
        movement={data.transactions[0]}
        defaultDate="2026-01-01"
        format={FORMAT}
        onSave={save}
        onDelete={() => Promise.resolve()}
        onClose={close}
      />
    ),
    {
      field: (root, name) => labelledFields(root, name === "a" ? "Descrizione" : "Importo")[0] ?? null,
      change: (data, name, text) => ({
        ...data,
        transactions: replaceById(data.transactions, "m1", (movement) => (name === "a" ? { ...movement, description: text } : { ...movement, amount: Number(text) })),
      }),
      land: (data, sent) => ({ ...data, transactions: replaceById(data.transactions, "m1", (movement) => ({ ...movement, description: sent.description ?? "", amount: sent.amount })) }),
      written: (sent, name) => (name === "a" ? sent.description : String(sent.amount)),
    },
  ),
);

describeDraftForm(
  walletRow<ForecastEntryInput>(
    "the forecast entry dialog (description and amount)",
    { a: ["Palestra e piscina", "Palestra, piscina e sauna", "Piscina"], b: ["", "", "35"] },
    (data, save, close) => (
      <ForecastEntryDialog data={data} entry={data.forecastEntries[0]} today="2026-01-01" onSave={save} onDelete={() => Promise.resolve()} onClose={close} />
    ),
    {
      field: (root, name) => labelledFields(root, name === "a" ? "Descrizione" : "Importo")[0] ?? null,
      change: (data, name, text) => ({
        ...data,
        forecastEntries: replaceById(data.forecastEntries, "f1", (entry) => (name === "a" ? { ...entry, description: text } : { ...entry, amount: Number(text) })),
      }),
      land: (data, sent) => ({ ...data, forecastEntries: replaceById(data.forecastEntries, "f1", (entry) => ({ ...entry, description: sent.description ?? "", amount: sent.amount })) }),
      written: (sent, name) => (name === "a" ? sent.description : String(sent.amount)),
    },
  ),
);

// The tax dialog saves only the records the user changed: a field it did not send is read
// from the store after the save.
const reserveOf = (records: readonly TaxSettingInput[], accountId: string) => records.find((record) => record.id === accountTaxRecordId(accountId))?.value.openingReserve;
const storedReserve = (data: WalletData, accountId: string) =>
  (JSON.parse(data.taxRecords.find((record) => record.id === accountTaxRecordId(accountId))?.payload ?? "{}") as { openingReserve?: number }).openingReserve;

describeDraftForm(
  walletRow<TaxSettingInput[]>(
    "the tax dialog (two accounts' opening reserves)",
    { a: ["150", "175", "90"], b: ["", "", "300"] },
    (data, save, close) => <TaxDialog data={data} format={FORMAT} onSave={save} onClose={close} />,
    {
      field: (root, name) => labelledFields(root, "Tasse già accantonate nel saldo iniziale")[name === "a" ? 0 : 1] ?? null,
      change: (data, name, text) => ({
        ...data,
        taxRecords: replaceById(data.taxRecords, accountTaxRecordId(name === "a" ? "bank" : "cash"), (record) => taxRecord(record.id, { enabled: true, openingReserve: Number(text) })),
      }),
      land: (data, sent) => ({
        ...data,
        taxRecords: data.taxRecords.map((record) => {
          const next = sent.find((entry) => entry.id === record.id);
          return next ? taxRecord(record.id, next.value) : record;
        }),
      }),
      written: (sent, name, stored) => {
        const account = name === "a" ? "bank" : "cash";
        const reserve = reserveOf(sent, account) ?? storedReserve(stored, account);
        return reserve === undefined ? undefined : String(reserve);
      },
    },
  ),
);

const INVESTING: WalletData = {
  ...DATA,
  investments: [testInvestment("etf", { name: "ETF mondo", platform: "Banca" })],
  investmentSnapshots: [testSnapshot("2026-01", 1000, { notes: "Gennaio" })],
};

describeDraftForm(
  walletRow<InvestmentInput>(
    "the investment dialog on a stored investment (name and platform)",
    { a: ["ETF mondo accumulo", "ETF mondo accumulo 2", "ETF globale"], b: ["", "", "Broker"] },
    (data, save, close) => (
      <InvestmentDialog data={data} investment={data.investments[0]} currentMonth="2026-01" onSave={save} onDelete={() => Promise.resolve()} onClose={close} />
    ),
    {
      data: INVESTING,
      field: (root, name) => labelledFields(root, name === "a" ? "Nome" : "Piattaforma")[0] ?? null,
      change: (data, name, text) => ({ ...data, investments: replaceById(data.investments, "etf", (entry) => (name === "a" ? { ...entry, name: text } : { ...entry, platform: text })) }),
      land: (data, sent) => ({ ...data, investments: replaceById(data.investments, "etf", (entry) => ({ ...entry, name: sent.name, platform: sent.platform ?? "" })) }),
      written: (sent, name) => (name === "a" ? sent.name : sent.platform),
    },
  ),
);

describeDraftForm(
  walletRow<SnapshotInput>(
    "the valuation dialog on a stored valuation (notes and total value)",
    { a: ["Gennaio, dopo il versamento", "Gennaio, dopo il versamento di 200", "Inizio anno"], b: ["", "", "1250,5"] },
    (data, save, close) => (
      <ValuationDialog data={data} investmentId="etf" snapshot={data.investmentSnapshots[0]} currentMonth="2026-01" onSave={save} onDelete={() => Promise.resolve()} onClose={close} />
    ),
    {
      data: INVESTING,
      field: (root, name) => labelledFields(root, name === "a" ? "Note" : "Valore totale")[0] ?? null,
      change: (data, name, text) => ({
        ...data,
        investmentSnapshots: replaceById(data.investmentSnapshots, "etf-2026-01", (entry) => (name === "a" ? { ...entry, notes: text } : { ...entry, totalValue: Number(text.replace(",", ".")) })),
      }),
      land: (data, sent) => ({ ...data, investmentSnapshots: replaceById(data.investmentSnapshots, "etf-2026-01", (entry) => ({ ...entry, notes: sent.notes ?? "", totalValue: sent.totalValue })) }),
      written: (sent, name) => (name === "a" ? sent.notes : String(sent.totalValue).replace(".", ",")),
    },
  ),
);
