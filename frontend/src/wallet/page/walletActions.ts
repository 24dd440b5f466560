// The wallet page's write handlers: repository, sync request for "wallet", reload. A
// failure shows the wallet's message and is passed on to the dialog, which stays open.
import { useMemo } from "react";
import { markSyncUpdateRequested } from "../../shell/syncRequests";
import { useShell } from "../../shell/ShellContext";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import * as repository from "../repository";
import { RELOAD_WALLET } from "../store";
import type { ForecastEntry } from "../types";

export const WALLET_MESSAGES = {
  saveAccount: "Non sono riuscito a salvare il conto.",
  deleteAccount: "Non sono riuscito a eliminare il conto.",
  saveCategory: "Non sono riuscito a salvare la categoria.",
  deleteCategory: "Non sono riuscito a eliminare la categoria.",
  saveMovement: "Non sono riuscito a salvare il movimento.",
  deleteMovement: "Non sono riuscito a eliminare il movimento.",
  saveInvestment: "Non sono riuscito a salvare l'investimento.",
  deleteInvestment: "Non sono riuscito a eliminare l'investimento.",
  saveValuation: "Non sono riuscito a salvare l'aggiornamento investimento.",
  deleteValuation: "Non sono riuscito a eliminare l'aggiornamento investimento.",
  saveForecast: "Non sono riuscito a salvare la previsione.",
  deleteForecast: "Non sono riuscito a eliminare la previsione.",
  payStatement: "Non sono riuscito a registrare l'addebito della carta.",
  load: "Non sono riuscito a caricare il portafoglio.",
} as const;

export type WalletActions = ReturnType<typeof useWalletActions>;

export function useWalletActions() {
  const shell = useShell();
  const { t } = useI18n();
  return useMemo(() => {
    const reload = () => shell.reload(RELOAD_WALLET);
    const write = <T,>(run: () => Promise<T>, failureMessage: string) =>
      shell.runWrite({ write: run, syncModule: "wallet", after: reload, failureMessage, rethrow: true });
    return {
      saveAccount: (input: repository.AccountInput) => write(() => repository.saveWalletAccount(input), WALLET_MESSAGES.saveAccount),
      deleteAccount: (id: string) => write(() => repository.deleteWalletAccount(id), WALLET_MESSAGES.deleteAccount),
      saveCategory: (input: repository.CategoryInput) => write(() => repository.saveWalletCategory(input), WALLET_MESSAGES.saveCategory),
      deleteCategory: (id: string) => write(() => repository.deleteWalletCategory(id), WALLET_MESSAGES.deleteCategory),
      /** The tax dialog shows its own message. */
      saveTaxSettings: async (records: repository.TaxSettingInput[]) => {
        await repository.saveWalletTaxSettings(records);
        markSyncUpdateRequested("wallet");
        await reload();
      },
      saveMovement: (input: repository.TransactionInput) => write(() => repository.saveWalletTransaction(input), WALLET_MESSAGES.saveMovement),
      deleteMovement: (id: string) => write(() => repository.deleteWalletTransaction(id), WALLET_MESSAGES.deleteMovement),
      saveInvestment: (input: repository.InvestmentInput) => write(() => repository.saveWalletInvestment(input), WALLET_MESSAGES.saveInvestment),
      /** A new investment with its first valuation, in one batch. */
      createInvestment: (input: repository.InvestmentInput, first: repository.FirstValuation) =>
        write(() => repository.createWalletInvestment(input, first), WALLET_MESSAGES.saveInvestment),
      deleteInvestment: (id: string) => write(() => repository.deleteWalletInvestment(id), WALLET_MESSAGES.deleteInvestment),
      saveValuation: (input: repository.SnapshotInput) => write(() => repository.saveInvestmentSnapshot(input), WALLET_MESSAGES.saveValuation),
      deleteValuation: (id: string) => write(() => repository.deleteInvestmentSnapshot(id), WALLET_MESSAGES.deleteValuation),
      saveForecastEntry: (input: repository.ForecastEntryInput) => write(() => repository.saveForecastEntry(input), WALLET_MESSAGES.saveForecast),
      deleteForecastEntry: (id: string) => write(() => repository.deleteForecastEntry(id), WALLET_MESSAGES.deleteForecast),
      confirmOccurrence: (entry: ForecastEntry, date: string) => write(() => repository.confirmForecastOccurrence(entry, date), WALLET_MESSAGES.saveMovement),
      payStatement: (statementId: string) =>
        write(() => repository.payCreditCardStatement(statementId, t("wallet.creditCard.debit")), WALLET_MESSAGES.payStatement),
    };
  }, [shell, t]);
}
