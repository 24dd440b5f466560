import { useMemo, useState } from "react";
import { DatePicker } from "../../../shell/DatePicker";
import { numberTextsAlike } from "../../../shell/formDraft";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useDraftDialog } from "../../../shell/useDraftDialog";
import { useNumberReader, type NumberReader } from "../../../shell/useNumberReader";
import { isVirtualInvestmentAccountId } from "../../constants";
import type { TransactionInput } from "../../repository";
import { parseTaxPayload, taxFieldState, transactionTaxRecordId } from "../../tax";
import type { TransactionType, WalletData, WalletTransaction } from "../../types";
import { AmountInput, DialogFooter, Switch, accountOptions } from "../fields/Fields";
import { walletCategoryLabel, type MoneyFormat } from "../labels";
import { WalletDialog } from "./WalletDialog";

const TYPES: readonly TransactionType[] = ["expense", "income", "transfer", "investment"];
const isCategorised = (type: TransactionType) => type === "income" || type === "expense";

interface MovementForm {
  type: TransactionType;
  amount: string;
  accountId: string;
  targetAccountId: string;
  categoryId: string;
  date: string;
  description: string;
  tags: string;
  excluded: boolean;
  taxAmount: string;
}

function initialForm(data: WalletData, movement: WalletTransaction | null, date: string, reader: NumberReader): MovementForm {
  const accounts = data.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  const firstCategory = (type: TransactionType) => data.categories.find((category) => category.type === type)?.id ?? "";
  if (!movement) {
    const accountId = accounts[0]?.id ?? "";
    return {
      type: "expense",
      amount: "",
      accountId,
      targetAccountId: accounts.find((account) => account.id !== accountId)?.id ?? "",
      categoryId: firstCategory("expense"),
      date,
      description: "",
      tags: "",
      excluded: false,
      taxAmount: "0",
    };
  }
  const record = parseTaxPayload(data.taxRecords.find((entry) => entry.id === transactionTaxRecordId(movement.id))?.payload ?? "{}");
  return {
    type: movement.type,
    amount: reader.text(movement.amount),
    accountId: movement.accountId,
    targetAccountId: movement.targetAccountId ?? accounts.find((account) => account.id !== movement.accountId)?.id ?? "",
    categoryId: movement.categoryId ?? "",
    date: movement.date,
    description: movement.description,
    tags: movement.tags.join(", "),
    excluded: movement.excludedFromAnalytics,
    taxAmount: record.transactionType === movement.type && record.amount !== undefined ? reader.text(record.amount) : "0",
  };
}

/** The tax portion's field for the movement the form describes. */
function taxOf(values: MovementForm, movement: WalletTransaction | null, data: WalletData, reader: NumberReader) {
  return taxFieldState(
    {
      id: movement?.id ?? null,
      type: values.type,
      amount: reader.value(values.amount) ?? Number.NaN,
      taxAmount: reader.value(values.taxAmount) ?? Number.NaN,
      accountId: values.accountId,
      targetAccountId: values.type === "transfer" ? values.targetAccountId : null,
      categoryId: isCategorised(values.type) ? values.categoryId || null : null,
      date: values.date,
    },
    data.accounts,
    data.transactions,
    data.taxRecords,
  );
}

/** The quick sheet for a new movement, and the edit dialog of a stored one (with tags and delete). */
export function MovementDialog({
  data,
  movement,
  defaultDate,
  format,
  onSave,
  onDelete,
  onClose,
}: {
  data: WalletData;
  movement: WalletTransaction | null;
  defaultDate: string;
  format: MoneyFormat;
  onSave: (input: TransactionInput) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t, language } = useI18n();
  const reader = useNumberReader();
  const dialog = useDraftDialog(initialForm(data, movement, defaultDate, reader), movement?.id ?? null, onClose, numberTextsAlike(["amount", "taxAmount"], reader.value));
  const form = dialog.values;
  const set = dialog.set;
  const [deleteFailed, setDeleteFailed] = useState(false);
  const [attempted, setAttempted] = useState(false);
  const accounts = data.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  const categorised = isCategorised(form.type);
  const categories = data.categories.filter((category) => category.type === form.type);
  const tax = useMemo(() => taxOf(form, movement, data, reader), [form, movement, data, reader]);

  const amount = reader.value(form.amount) ?? Number.NaN;
  const amountValid = Number.isFinite(amount) && amount > 0;
  const accountValid = accounts.some((account) => account.id === form.accountId);
  const targetValid = form.type !== "transfer" || (form.targetAccountId !== form.accountId && accounts.some((account) => account.id === form.targetAccountId));
  const valid = amountValid && accountValid && targetValid && tax.valid && form.date !== "";

  const changeType = (type: TransactionType) =>
    set({ type, categoryId: isCategorised(type) ? (data.categories.find((category) => category.type === type)?.id ?? "") : "" });

  const submit = async () => {
    setAttempted(true);
    if (!valid || dialog.saving) return;
    setDeleteFailed(false);
    await dialog.save((values) => {
      const typed = isCategorised(values.type);
      const taxNow = taxOf(values, movement, data, reader);
      return onSave({
        id: movement?.id ?? null,
        type: values.type,
        amount: reader.value(values.amount) ?? Number.NaN,
        accountId: values.accountId,
        targetAccountId: values.type === "transfer" ? values.targetAccountId : null,
        categoryId: typed ? values.categoryId || null : null,
        date: values.date,
        description: values.description,
        tags: movement ? values.tags.split(",") : [],
        excludedFromAnalytics: typed && values.excluded,
        taxAmount: taxNow.visible ? taxNow.amount : undefined,
      });
    });
  };

  return (
    <WalletDialog
      title={movement ? t("wallet.movement.editTitle") : t("wallet.movement.newTitle")}
      closeLabel={t("common.close")}
      onClose={dialog.requestClose}
      className={movement ? "wallet-dialog--movement" : "wallet-dialog--movement wallet-sheet"}
    >
      <form
        className="stack-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <div className="wallet-type-switch" role="group" aria-label={t("wallet.movement.type")}>
          {TYPES.map((type) => (
            <button key={type} type="button" className={form.type === type ? "is-active" : ""} aria-pressed={form.type === type} onClick={() => changeType(type)}>
              {t(`wallet.movement.type.${type}`)}
            </button>
          ))}
        </div>
        {form.type === "investment" && <p className="wallet-hint">{t("wallet.movement.investmentHint")}</p>}
        <AmountInput
          label={t("wallet.movement.amount")}
          value={form.amount}
          invalid={attempted && !amountValid}
          onChange={(value) => set({ amount: value })}
          hint={attempted && !amountValid && !reader.unreadable(form.amount) ? <span className="wallet-field__error">{t("wallet.movement.amountInvalid")}</span> : undefined}
        />
        <div className="form-grid">
          <label>
            {form.type === "transfer" ? t("wallet.movement.from") : t("wallet.movement.account")}
            <select value={form.accountId} onChange={(event) => set({ accountId: event.target.value })}>
              {accountOptions(accounts, t)}
            </select>
          </label>
          {form.type === "transfer" ? (
            <label>
              {t("wallet.movement.to")}
              <select value={form.targetAccountId} aria-invalid={attempted && !targetValid} onChange={(event) => set({ targetAccountId: event.target.value })}>
                {accountOptions(accounts.filter((account) => account.id !== form.accountId), t)}
              </select>
            </label>
          ) : categorised ? (
            <label>
              {t("wallet.movement.category")}
              <select value={form.categoryId} onChange={(event) => set({ categoryId: event.target.value })}>
                <option value="">{t("wallet.category.none")}</option>
                {categories.map((category) => (
                  <option key={category.id} value={category.id}>
                    {walletCategoryLabel(category, t)}
                  </option>
                ))}
              </select>
            </label>
          ) : (
            <span />
          )}
        </div>
        {attempted && !targetValid && <p className="wallet-field__error">{t("wallet.movement.transferInvalid")}</p>}
        <DatePicker label={t("wallet.movement.date")} value={form.date} language={language} onChange={(date) => set({ date })} />
        <label>
          {t("wallet.movement.description")}
          <input value={form.description} onChange={(event) => set({ description: event.target.value })} />
        </label>
        {movement && (
          <label>
            {t("wallet.movement.tags")}
            <input value={form.tags} placeholder={t("wallet.movement.tagsHint")} onChange={(event) => set({ tags: event.target.value })} />
          </label>
        )}
        {categorised && (
          <Switch
            label={form.type === "expense" ? t("wallet.movement.excludeExpense") : t("wallet.movement.excludeIncome")}
            checked={form.excluded}
            onChange={(excluded) => set({ excluded })}
          />
        )}
        {tax.visible && (
          <AmountInput
            label={t("wallet.tax.portion")}
            value={form.taxAmount}
            invalid={!tax.valid}
            onChange={(value) => set({ taxAmount: value })}
            hint={
              tax.valid ? (
                <span className="wallet-hint">
                  {form.type === "income"
                    ? t("wallet.tax.net", { amount: format.money(tax.net) })
                    : t("wallet.tax.available", { amount: format.money(tax.available) })}
                </span>
              ) : reader.unreadable(form.taxAmount) ? undefined : (
                <span className="wallet-field__error">{t("wallet.tax.invalidPortion")}</span>
              )
            }
          />
        )}
        <DialogFooter
          failed={dialog.failure !== null || deleteFailed}
          failureText={t("wallet.saveFailed")}
          deleteLabel={t("common.delete")}
          onDelete={movement ? () => onDelete(movement.id) : undefined}
          onDeleteFailed={() => setDeleteFailed(true)}
          onClose={onClose}
          submitLabel={t("common.save")}
          submitDisabled={false}
        />
      </form>
      {dialog.prompt}
    </WalletDialog>
  );
}
