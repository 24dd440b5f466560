import { useMemo, useRef, useState } from "react";
import { DatePicker } from "../../../boards/DatePicker";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useNumberReader, type NumberReader } from "../../../shell/useNumberReader";
import { isVirtualInvestmentAccountId } from "../../constants";
import type { TransactionInput } from "../../repository";
import { parseTaxPayload, taxFieldState, transactionTaxRecordId } from "../../tax";
import type { TransactionType, WalletData, WalletTransaction } from "../../types";
import { AmountInput, DialogFooter, Switch, accountOptions } from "../fields/Fields";
import { walletCategoryLabel, type MoneyFormat } from "../labels";
import { WalletDialog } from "./WalletDialog";

const TYPES: readonly TransactionType[] = ["expense", "income", "transfer", "investment"];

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
  const [form, setForm] = useState<MovementForm>(() => initialForm(data, movement, defaultDate, reader));
  const [failed, setFailed] = useState(false);
  const [attempted, setAttempted] = useState(false);
  const running = useRef(false);
  const accounts = data.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  const categorised = form.type === "income" || form.type === "expense";
  const categories = data.categories.filter((category) => category.type === form.type);
  const set = (patch: Partial<MovementForm>) => setForm((current) => ({ ...current, ...patch }));

  const tax = useMemo(
    () =>
      taxFieldState(
        {
          id: movement?.id ?? null,
          type: form.type,
          amount: reader.value(form.amount) ?? Number.NaN,
          taxAmount: reader.value(form.taxAmount) ?? Number.NaN,
          accountId: form.accountId,
          targetAccountId: form.type === "transfer" ? form.targetAccountId : null,
          categoryId: categorised ? form.categoryId || null : null,
          date: form.date,
        },
        data.accounts,
        data.transactions,
        data.taxRecords,
      ),
    [data, form, movement, categorised, reader],
  );

  const amount = reader.value(form.amount) ?? Number.NaN;
  const amountValid = Number.isFinite(amount) && amount > 0;
  const accountValid = accounts.some((account) => account.id === form.accountId);
  const targetValid = form.type !== "transfer" || (form.targetAccountId !== form.accountId && accounts.some((account) => account.id === form.targetAccountId));
  const valid = amountValid && accountValid && targetValid && tax.valid && form.date !== "";

  const changeType = (type: TransactionType) =>
    set({ type, categoryId: type === "income" || type === "expense" ? (data.categories.find((category) => category.type === type)?.id ?? "") : "" });

  const submit = async () => {
    setAttempted(true);
    if (!valid || running.current) return;
    running.current = true;
    setFailed(false);
    try {
      await onSave({
        id: movement?.id ?? null,
        type: form.type,
        amount,
        accountId: form.accountId,
        targetAccountId: form.type === "transfer" ? form.targetAccountId : null,
        categoryId: categorised ? form.categoryId || null : null,
        date: form.date,
        description: form.description,
        tags: movement ? form.tags.split(",") : [],
        excludedFromAnalytics: categorised && form.excluded,
        taxAmount: tax.visible ? tax.amount : undefined,
      });
      onClose();
    } catch {
      setFailed(true);
    } finally {
      running.current = false;
    }
  };

  return (
    <WalletDialog
      title={movement ? t("wallet.movement.editTitle") : t("wallet.movement.newTitle")}
      closeLabel={t("common.close")}
      onClose={onClose}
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
          failed={failed}
          failureText={t("wallet.saveFailed")}
          deleteLabel={t("common.delete")}
          onDelete={movement ? () => onDelete(movement.id) : undefined}
          onDeleteFailed={() => setFailed(true)}
          onClose={onClose}
          submitLabel={t("common.save")}
          submitDisabled={false}
        />
      </form>
    </WalletDialog>
  );
}
