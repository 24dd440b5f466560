import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useDialogSave } from "../../../shell/useDialogSave";
import { isVirtualInvestmentAccountId } from "../../constants";
import { useNumberReader } from "../../../shell/useNumberReader";
import { accountBalance } from "../../money";
import type { AccountInput } from "../../repository";
import { ACCOUNT_TYPES, type AccountType, type WalletAccount, type WalletData } from "../../types";
import { AmountInput, ColorChoice, Switch, accountOptions } from "../fields/Fields";
import { ACCOUNT_TYPE_KEYS, accountIconFor, type MoneyFormat } from "../labels";
import { WalletDialog } from "./WalletDialog";

type FormType = AccountType | "credit_card";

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
  const [name, setName] = useState(account?.name ?? "");
  const [type, setType] = useState<FormType>(card ? "credit_card" : (account?.type ?? "bank"));
  const [color, setColor] = useState(account?.color ?? "#3b82f6");
  const [balance, setBalance] = useState(() => reader.text(card ? Math.max(0, -card.openingBalance) : (account?.balance ?? 0)));
  const [liquid, setLiquid] = useState(account?.isLiquid ?? true);
  const [counted, setCounted] = useState(account?.includeInTotals ?? true);
  const [limit, setLimit] = useState(() => (card ? reader.text(card.creditLimit) : ""));
  const [billing, setBilling] = useState(card?.billingAccountId ?? "");
  const [closingDay, setClosingDay] = useState(card ? String(card.statementClosingDay) : "");
  const [dueDay, setDueDay] = useState(card ? String(card.paymentDueDay) : "");
  const [offset, setOffset] = useState(card ? String(card.paymentDueMonthOffset) : "0");
  const [budget, setBudget] = useState(() => (card?.monthlyBudget ? reader.text(card.monthlyBudget) : ""));
  const { saving: busy, failure, run } = useDialogSave(onClose);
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
    let opening = amount;
    if (isCredit) {
      const debt = -Math.max(0, amount);
      if (card) opening = account?.balance ?? debt;
      else if (account) opening = debt - (accountBalance(account, data.transactions) - account.balance);
      else opening = debt;
    }
    const storedType: AccountType = isCredit ? "card" : type;
    await run(
      () =>
        onSave({
          id: account?.id ?? null,
          name,
          icon: accountIconFor(type),
          color,
          balance: opening,
          type: storedType,
          isLiquid: isCredit ? false : liquid,
          includeInTotals: counted,
          creditCard: isCredit
            ? {
                creditLimit: Math.max(0, optional(limit, 0)),
                billingAccountId: billing || null,
                statementClosingDay: Math.trunc(optional(closingDay, 31)),
                paymentDueDay: Math.trunc(optional(dueDay, 15)),
                paymentDueMonthOffset: Number(offset),
                monthlyBudget: reader.value(budget),
              }
            : null,
        }),
      () => t("wallet.saveFailed"),
    );
  };

  return (
    <WalletDialog title={account ? t("wallet.account.editTitle") : t("wallet.menu.newAccount")} closeLabel={t("common.close")} onClose={onClose}>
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
          <input value={name} onChange={(event) => setName(event.target.value)} />
        </label>
        <label>
          {t("wallet.account.type")}
          <select value={type} onChange={(event) => setType(event.target.value as FormType)}>
            {[...ACCOUNT_TYPES, "credit_card" as const].map((option) => (
              <option key={option} value={option}>
                {t(ACCOUNT_TYPE_KEYS[option])}
              </option>
            ))}
          </select>
        </label>
        <ColorChoice label={t("wallet.account.color")} value={color} onChange={setColor} />
        <AmountInput
          label={isCredit ? t("wallet.account.initialDebt") : t("wallet.account.openingBalance")}
          value={balance}
          disabled={Boolean(card) && isCredit}
          invalid={!Number.isFinite(amount)}
          onChange={setBalance}
          hint={balance.trim() === "" ? <span className="wallet-field__error">{t("wallet.account.balanceRequired")}</span> : undefined}
        />
        {isCredit && (
          <div className="form-grid">
            <AmountInput label={t("wallet.account.creditLimit")} value={limit} onChange={setLimit} />
            <label>
              {t("wallet.account.billingAccount")}
              <select value={billing} onChange={(event) => setBilling(event.target.value)}>
                <option value="">{t("wallet.creditCard.noBillingAccount")}</option>
                {accountOptions(billingChoices, t)}
              </select>
            </label>
            <AmountInput label={t("wallet.account.closingDay")} value={closingDay} onChange={setClosingDay} />
            <AmountInput label={t("wallet.account.dueDay")} value={dueDay} onChange={setDueDay} />
            <label>
              {t("wallet.account.dueMonth")}
              <select value={offset} onChange={(event) => setOffset(event.target.value)}>
                <option value="0">{t("wallet.account.sameMonth")}</option>
                <option value="1">{t("wallet.account.nextMonth")}</option>
              </select>
            </label>
            <AmountInput label={t("wallet.account.monthlyBudget")} value={budget} onChange={setBudget} />
          </div>
        )}
        {!isCredit && <Switch label={t("wallet.account.liquid")} checked={liquid} onChange={setLiquid} />}
        <Switch label={t("wallet.account.includeInTotals")} checked={counted} onChange={setCounted} />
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
