// The wallet repositories: one asynchronous function per operation.
export { runWalletBatch, type WalletStatement } from "./database";
export { loadWalletData } from "./load";
export { computeAccountBalance, saveWalletAccount, deleteWalletAccount, type AccountInput, type CreditCardInput } from "./accounts";
export { saveWalletCategory, deleteWalletCategory, type CategoryInput } from "./categories";
export { saveWalletTransaction, deleteWalletTransaction, type TransactionInput } from "./transactions";
export { saveWalletTaxSettings, type TaxSettingInput } from "./taxSettings";
export { refreshCardStatements, payCreditCardStatement } from "./statements";
export {
  saveWalletInvestment,
  createWalletInvestment,
  deleteWalletInvestment,
  saveInvestmentSnapshot,
  deleteInvestmentSnapshot,
  type InvestmentInput,
  type SnapshotInput,
  type FirstValuation,
} from "./investments";
export { saveForecastEntry, deleteForecastEntry, confirmForecastOccurrence, forecastMovementId, type ForecastEntryInput } from "./forecast";
