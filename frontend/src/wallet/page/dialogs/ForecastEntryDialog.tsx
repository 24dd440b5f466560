import { useState } from "react";
import { DatePicker } from "../../../shell/DatePicker";
import { numberTextsAlike } from "../../../shell/formDraft";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useDraftDialog } from "../../../shell/useDraftDialog";
import { isVirtualInvestmentAccountId } from "../../constants";
import { useNumberReader, type NumberReader } from "../../../shell/useNumberReader";
import type { ForecastEntryInput } from "../../repository";
import { FORECAST_FREQUENCIES, type CategoryType, type ForecastEntry, type ForecastFrequency, type WalletData } from "../../types";
import { AmountInput, DialogFooter, accountOptions } from "../fields/Fields";
import { FREQUENCY_KEYS, walletCategoryLabel } from "../labels";
import { WalletDialog } from "./WalletDialog";

interface EntryForm {
  type: CategoryType;
  amount: string;
  accountId: string;
  categoryId: string;
  startDate: string;
  frequency: ForecastFrequency;
  endDate: string;
  description: string;
}

function entryForm(data: WalletData, entry: ForecastEntry | null, today: string, reader: NumberReader): EntryForm {
  const accounts = data.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  return {
    type: entry?.type ?? "expense",
    amount: entry ? reader.text(entry.amount) : "",
    accountId: entry?.accountId ?? accounts[0]?.id ?? "",
    categoryId: entry ? (entry.categoryId ?? "") : (data.categories.find((category) => category.type === "expense")?.id ?? ""),
    startDate: entry?.startDate ?? today,
    frequency: entry?.frequency ?? "once",
    endDate: entry?.endDate ?? "",
    description: entry?.description ?? "",
  };
}

/** A planned movement of the forecast: once or repeating. */
export function ForecastEntryDialog({
  data,
  entry,
  today,
  onSave,
  onDelete,
  onClose,
}: {
  data: WalletData;
  entry: ForecastEntry | null;
  today: string;
  onSave: (input: ForecastEntryInput) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t, language } = useI18n();
  const reader = useNumberReader();
  const accounts = data.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  const dialog = useDraftDialog(entryForm(data, entry, today, reader), entry?.id ?? null, onClose, numberTextsAlike(["amount"], reader.value));
  const { type, amount, accountId, categoryId, startDate, frequency, endDate, description } = dialog.values;
  const set = dialog.set;
  const [deleteFailed, setDeleteFailed] = useState(false);
  const value = reader.value(amount) ?? Number.NaN;
  const valid = accounts.some((account) => account.id === accountId) && startDate !== "" && Number.isFinite(value) && value > 0;
  const submit = () =>
    dialog.save((values) =>
      onSave({
        id: entry?.id ?? null,
        type: values.type,
        amount: reader.value(values.amount) ?? Number.NaN,
        accountId: values.accountId,
        categoryId: values.categoryId || null,
        startDate: values.startDate,
        frequency: values.frequency,
        endDate: values.frequency === "once" ? null : values.endDate || null,
        description: values.description,
        isActive: entry?.isActive ?? true,
        confirmedDates: entry?.confirmedDates ?? [],
      }),
    );
  return (
    <WalletDialog title={entry ? t("wallet.forecast.editEntry") : t("wallet.menu.newForecast")} closeLabel={t("common.close")} onClose={dialog.requestClose}>
      <form
        className="stack-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          if (valid && !dialog.saving) void submit();
        }}
      >
        <div className="wallet-type-switch" role="group" aria-label={t("wallet.movement.type")}>
          {(["expense", "income"] as const).map((option) => (
            <button
              key={option}
              type="button"
              className={type === option ? "is-active" : ""}
              aria-pressed={type === option}
              onClick={() => set({ type: option, categoryId: data.categories.find((category) => category.type === option)?.id ?? "" })}
            >
              {t(`wallet.movement.type.${option}`)}
            </button>
          ))}
        </div>
        <AmountInput label={t("wallet.movement.amount")} value={amount} invalid={amount !== "" && !reader.unreadable(amount) && !(value > 0)} onChange={(next) => set({ amount: next })} />
        <div className="form-grid">
          <label>
            {t("wallet.movement.account")}
            <select value={accountId} onChange={(event) => set({ accountId: event.target.value })}>
              {accountOptions(accounts, t)}
            </select>
          </label>
          <label>
            {t("wallet.movement.category")}
            <select value={categoryId} onChange={(event) => set({ categoryId: event.target.value })}>
              <option value="">{t("wallet.category.none")}</option>
              {data.categories
                .filter((category) => category.type === type)
                .map((category) => (
                  <option key={category.id} value={category.id}>
                    {walletCategoryLabel(category, t)}
                  </option>
                ))}
            </select>
          </label>
          <label>
            {t("wallet.forecast.frequency")}
            <select value={frequency} onChange={(event) => set({ frequency: event.target.value as ForecastFrequency })}>
              {FORECAST_FREQUENCIES.map((option) => (
                <option key={option} value={option}>
                  {t(FREQUENCY_KEYS[option])}
                </option>
              ))}
            </select>
          </label>
        </div>
        <DatePicker label={t("wallet.forecast.startDate")} value={startDate} language={language} onChange={(next) => set({ startDate: next })} />
        {frequency !== "once" && <DatePicker label={t("wallet.forecast.endDate")} value={endDate} language={language} onChange={(next) => set({ endDate: next })} />}
        <label>
          {t("wallet.movement.description")}
          <input value={description} onChange={(event) => set({ description: event.target.value })} />
        </label>
        <DialogFooter
          failed={dialog.failure !== null || deleteFailed}
          failureText={t("wallet.saveFailed")}
          deleteLabel={t("common.delete")}
          onDelete={entry ? () => onDelete(entry.id) : undefined}
          onDeleteFailed={() => setDeleteFailed(true)}
          onClose={onClose}
          submitLabel={t("common.save")}
          submitDisabled={!valid || dialog.saving}
        />
      </form>
      {dialog.prompt}
    </WalletDialog>
  );
}
