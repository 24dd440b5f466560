import { useState } from "react";
import { DatePicker } from "../../../boards/DatePicker";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { isVirtualInvestmentAccountId } from "../../constants";
import { useNumberReader } from "../../../shell/useNumberReader";
import type { ForecastEntryInput } from "../../repository";
import { FORECAST_FREQUENCIES, type CategoryType, type ForecastEntry, type ForecastFrequency, type WalletData } from "../../types";
import { AmountInput, DialogFooter, accountOptions } from "../fields/Fields";
import { FREQUENCY_KEYS, walletCategoryLabel } from "../labels";
import { WalletDialog } from "./WalletDialog";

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
  const [type, setType] = useState<CategoryType>(entry?.type ?? "expense");
  const [amount, setAmount] = useState(() => (entry ? reader.text(entry.amount) : ""));
  const [accountId, setAccountId] = useState(entry?.accountId ?? accounts[0]?.id ?? "");
  const [categoryId, setCategoryId] = useState(entry ? (entry.categoryId ?? "") : (data.categories.find((category) => category.type === "expense")?.id ?? ""));
  const [startDate, setStartDate] = useState(entry?.startDate ?? today);
  const [frequency, setFrequency] = useState<ForecastFrequency>(entry?.frequency ?? "once");
  const [endDate, setEndDate] = useState(entry?.endDate ?? "");
  const [description, setDescription] = useState(entry?.description ?? "");
  const [failed, setFailed] = useState(false);
  const value = reader.value(amount) ?? Number.NaN;
  const valid = accounts.some((account) => account.id === accountId) && startDate !== "" && Number.isFinite(value) && value > 0;
  return (
    <WalletDialog title={entry ? t("wallet.forecast.editEntry") : t("wallet.menu.newForecast")} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form"
        noValidate
        onSubmit={(event) => void (async () => {
          event.preventDefault();
          if (!valid) return;
          try {
            await onSave({
              id: entry?.id ?? null,
              type,
              amount: value,
              accountId,
              categoryId: categoryId || null,
              startDate,
              frequency,
              endDate: frequency === "once" ? null : endDate || null,
              description,
              isActive: entry?.isActive ?? true,
              confirmedDates: entry?.confirmedDates ?? [],
            });
            onClose();
          } catch {
            setFailed(true);
          }
        })()}
      >
        <div className="wallet-type-switch" role="group" aria-label={t("wallet.movement.type")}>
          {(["expense", "income"] as const).map((option) => (
            <button
              key={option}
              type="button"
              className={type === option ? "is-active" : ""}
              aria-pressed={type === option}
              onClick={() => {
                setType(option);
                setCategoryId(data.categories.find((category) => category.type === option)?.id ?? "");
              }}
            >
              {t(`wallet.movement.type.${option}`)}
            </button>
          ))}
        </div>
        <AmountInput label={t("wallet.movement.amount")} value={amount} invalid={amount !== "" && !reader.unreadable(amount) && !(value > 0)} onChange={setAmount} />
        <div className="form-grid">
          <label>
            {t("wallet.movement.account")}
            <select value={accountId} onChange={(event) => setAccountId(event.target.value)}>
              {accountOptions(accounts, t)}
            </select>
          </label>
          <label>
            {t("wallet.movement.category")}
            <select value={categoryId} onChange={(event) => setCategoryId(event.target.value)}>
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
            <select value={frequency} onChange={(event) => setFrequency(event.target.value as ForecastFrequency)}>
              {FORECAST_FREQUENCIES.map((option) => (
                <option key={option} value={option}>
                  {t(FREQUENCY_KEYS[option])}
                </option>
              ))}
            </select>
          </label>
        </div>
        <DatePicker label={t("wallet.forecast.startDate")} value={startDate} language={language} onChange={setStartDate} />
        {frequency !== "once" && <DatePicker label={t("wallet.forecast.endDate")} value={endDate} language={language} onChange={setEndDate} />}
        <label>
          {t("wallet.movement.description")}
          <input value={description} onChange={(event) => setDescription(event.target.value)} />
        </label>
        <DialogFooter
          failed={failed}
          failureText={t("wallet.saveFailed")}
          deleteLabel={t("common.delete")}
          onDelete={entry ? () => onDelete(entry.id) : undefined}
          onDeleteFailed={() => setFailed(true)}
          onClose={onClose}
          submitLabel={t("common.save")}
          submitDisabled={!valid}
        />
      </form>
    </WalletDialog>
  );
}
