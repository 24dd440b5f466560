import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { numberTextsAlike } from "../../../shell/formDraft";
import { useDraftDialog } from "../../../shell/useDraftDialog";
import { isVirtualInvestmentAccountId } from "../../constants";
import { useNumberReader, type NumberReader } from "../../../shell/useNumberReader";
import { accountBalance } from "../../money";
import type { AccountInput } from "../../repository";
import { ACCOUNT_TYPES, type AccountType, type WalletAccount, type WalletData } from "../../types";
import { AmountInput, ColorChoice, Switch, accountOptions } from "../fields/Fields";
import { ACCOUNT_TYPE_KEYS, accountIconFor, type MoneyFormat } from "../labels";
import { WalletDialog } from "./WalletDialog";

type FormType = AccountType | "credit_card";

interface AccountForm {
  name: string;
  type: FormType;
  color: string;
  balance: string;
  liquid: boolean;
  counted: boolean;
  limit: string;
  billing: string;
  closingDay: string;
  dueDay: string;
  offset: string;
  budget: string;
}

const NUMBER_FIELDS: (keyof AccountForm)[] = ["balance", "limit", "closingDay", "dueDay", "budget"];

/** The account as the form shows it; a card's opening balance is its initial debt. */
function accountForm(data: WalletData, account: WalletAccount | null, reader: NumberReader): AccountForm {
  const card = account ? data.creditCards.find((entry) => entry.accountId === account.id) : undefined;
  return {
    name: account?.name ?? "",
    type: card ? "credit_card" : (account?.type ?? "bank"),
    color: account?.color ?? "#3b82f6",
    balance: reader.text(card ? Math.max(0, -card.openingBalance) : (account?.balance ?? 0)),
    liquid: account?.isLiquid ?? true,
    counted: account?.includeInTotals ?? true,
    limit: card ? reader.text(card.creditLimit) : "",
    billing: card?.billingAccountId ?? "",
    closingDay: card ? String(card.statementClosingDay) : "",
    dueDay: card ? String(card.paymentDueDay) : "",
    offset: card ? String(card.paymentDueMonthOffset) : "0",
    budget: card?.monthlyBudget ? reader.text(card.monthlyBudget) : "",
  };
}

/** Creates or edits an account; for a credit card also its limit, billing account and calendar. */
export function AccountDialog({
  data,
  account,
  format,
  removalConsequences,
  onSave,
  onDelete,
  onClose,
}: {
  data: WalletData;
  account: WalletAccount | null;
  format: MoneyFormat;
  /** What removing this account's card settings takes with it; asked before saving another type. */
  removalConsequences: readonly string[];
  onSave: (input: AccountInput) => Promise<unknown>;
  onDelete: (account: WalletAccount) => void;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const reader = useNumberReader();
  const card = account ? data.creditCards.find((entry) => entry.accountId === account.id) : undefined;
  const dialog = useDraftDialog(accountForm(data, account, reader), account?.id ?? null, onClose, numberTextsAlike(NUMBER_FIELDS, reader.value));
  const { name, type, color, balance, liquid, counted, limit, billing, closingDay, dueDay, offset, budget } = dialog.values;
  const set = dialog.set;
  const { saving: busy, failure } = dialog;
  const [askRemoval, setAskRemoval] = useState(false);

  const isCredit = type === "credit_card";
  const amount = reader.value(balance) ?? Number.NaN;
  // An empty card field takes its default; an unreadable one blocks the save.
  const optional = (text: string, fallback: number) => reader.value(text) ?? fallback;
  const valid = Number.isFinite(amount) && (!isCredit || [limit, closingDay, dueDay, budget].every((text) => !reader.unreadable(text)));
  const billingChoices = data.accounts.filter(
    (entry) => entry.id !== account?.id && !isVirtualInvestmentAccountId(entry.id) && !data.creditCards.some((other) => other.accountId === entry.id),
  );

  const submit = async () => {
    if (!valid || busy) return;
    if (card && !isCredit && removalConsequences.length > 0 && !askRemoval) {
      setAskRemoval(true);
      return;
    }
    await dialog.save((values) => {
      const credit = values.type === "credit_card";
      const typed = reader.value(values.balance) ?? Number.NaN;
      let opening = typed;
      if (credit) {
        const debt = -Math.max(0, typed);
        if (card) opening = account?.balance ?? debt;
        else if (account) opening = debt - (accountBalance(account, data.transactions) - account.balance);
        else opening = debt;
      }
      return onSave({
        id: account?.id ?? null,
        name: values.name,
        icon: accountIconFor(values.type),
        color: values.color,
        balance: opening,
        type: credit ? "card" : values.type,
        isLiquid: credit ? false : values.liquid,
        includeInTotals: values.counted,
        creditCard: credit
          ? {
              creditLimit: Math.max(0, optional(values.limit, 0)),
              billingAccountId: values.billing || null,
              statementClosingDay: Math.trunc(optional(values.closingDay, 31)),
              paymentDueDay: Math.trunc(optional(values.dueDay, 15)),
              paymentDueMonthOffset: Number(values.offset),
              monthlyBudget: reader.value(values.budget),
            }
          : null,
      });
    }, () => t("wallet.saveFailed"));
  };

  return (
    <WalletDialog title={account ? t("wallet.account.editTitle") : t("wallet.menu.newAccount")} closeLabel={t("common.close")} onClose={dialog.requestClose}>
      <form
        className="stack-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <label>
          {t("wallet.account.name")}
          <input value={name} onChange={(event) => set({ name: event.target.value })} />
        </label>
        <label>
          {t("wallet.account.type")}
          <select value={type} onChange={(event) => set({ type: event.target.value as FormType })}>
            {[...ACCOUNT_TYPES, "credit_card" as const].map((option) => (
              <option key={option} value={option}>
                {t(ACCOUNT_TYPE_KEYS[option])}
              </option>
            ))}
          </select>
        </label>
        <ColorChoice label={t("wallet.account.color")} value={color} onChange={(next) => set({ color: next })} />
        <AmountInput
          label={isCredit ? t("wallet.account.initialDebt") : t("wallet.account.openingBalance")}
          value={balance}
          disabled={Boolean(card) && isCredit}
          invalid={!Number.isFinite(amount)}
          onChange={(next) => set({ balance: next })}
          hint={balance.trim() === "" ? <span className="wallet-field__error">{t("wallet.account.balanceRequired")}</span> : undefined}
        />
        {isCredit && (
          <div className="form-grid">
            <AmountInput label={t("wallet.account.creditLimit")} value={limit} onChange={(next) => set({ limit: next })} />
            <label>
              {t("wallet.account.billingAccount")}
              <select value={billing} onChange={(event) => set({ billing: event.target.value })}>
                <option value="">{t("wallet.creditCard.noBillingAccount")}</option>
                {accountOptions(billingChoices, t)}
              </select>
            </label>
            <AmountInput label={t("wallet.account.closingDay")} value={closingDay} onChange={(next) => set({ closingDay: next })} />
            <AmountInput label={t("wallet.account.dueDay")} value={dueDay} onChange={(next) => set({ dueDay: next })} />
            <label>
              {t("wallet.account.dueMonth")}
              <select value={offset} onChange={(event) => set({ offset: event.target.value })}>
                <option value="0">{t("wallet.account.sameMonth")}</option>
                <option value="1">{t("wallet.account.nextMonth")}</option>
              </select>
            </label>
            <AmountInput label={t("wallet.account.monthlyBudget")} value={budget} onChange={(next) => set({ budget: next })} />
          </div>
        )}
        {!isCredit && <Switch label={t("wallet.account.liquid")} checked={liquid} onChange={(next) => set({ liquid: next })} />}
        <Switch label={t("wallet.account.includeInTotals")} checked={counted} onChange={(next) => set({ counted: next })} />
        {account && <p className="wallet-hint">{t("wallet.account.currentBalance", { amount: format.money(accountBalance(account, data.transactions)) })}</p>}
        {askRemoval && (
          <div className="wallet-confirm" role="alert">
            <p className="wallet-confirm__lead">{t("wallet.delete.consequences")}</p>
            <ul className="wallet-confirm__list">
              {removalConsequences.map((line) => (
                <li key={line}>{line}</li>
              ))}
            </ul>
          </div>
        )}
        {failure && (
          <p className="wallet-field__error" role="alert">
            {failure}
          </p>
        )}
        <div className="modal-actions">
          {account && (
            <button type="button" className="modal-button modal-button--danger" onClick={() => onDelete(account)}>
              {t("common.delete")}
            </button>
          )}
          <button type="submit" className="modal-button wallet-accent-button" disabled={!valid || busy}>
            {askRemoval ? t("wallet.delete.confirmSave") : t("common.save")}
          </button>
        </div>
      </form>
      {dialog.prompt}
    </WalletDialog>
  );
}

/** The synthetic investments account: its value, and whether it counts in the totals. */
export function InvestmentsAccountDialog({
  value,
  counted,
  format,
  onSave,
  onClose,
}: {
  value: number;
  counted: boolean;
  format: MoneyFormat;
  onSave: (counted: boolean) => void;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const [include, setInclude] = useState(counted);
  return (
    <WalletDialog title={t("wallet.investments.accountName")} closeLabel={t("common.close")} onClose={onClose}>
      <div className="stack-form">
        <p className="wallet-dialog__value">{format.money(value)}</p>
        <Switch label={t("wallet.account.includeInTotals")} checked={include} onChange={setInclude} />
        <div className="modal-actions">
          <button
            type="button"
            className="modal-button wallet-accent-button"
            onClick={() => {
              onSave(include);
              onClose();
            }}
          >
            {t("common.save")}
          </button>
        </div>
      </div>
    </WalletDialog>
  );
}
