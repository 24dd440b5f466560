import { useState } from "react";
import { numberTextsAlike } from "../../../shell/formDraft";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useDraftDialog } from "../../../shell/useDraftDialog";
import { isVirtualInvestmentAccountId } from "../../constants";
import { useNumberReader, type NumberReader } from "../../../shell/useNumberReader";
import type { FirstValuation, InvestmentInput, SnapshotInput } from "../../repository";
import { INVESTMENT_CURRENCIES, INVESTMENT_TYPES, type InvestmentCurrency, type InvestmentSnapshot, type InvestmentType, type WalletData, type WalletInvestment } from "../../types";
import { AmountInput, DialogFooter, accountOptions } from "../fields/Fields";
import { investmentTypeLabel } from "../labels";
import { WalletDialog } from "./WalletDialog";

interface InvestmentForm {
  name: string;
  type: InvestmentType;
  platform: string;
  withdrawal: string;
  currency: InvestmentCurrency;
  month: string;
  notes: string;
  value: string;
  invested: string;
}

function investmentForm(investment: WalletInvestment | null, firstAccount: string, currentMonth: string): InvestmentForm {
  return {
    name: investment?.name ?? "",
    type: investment?.type ?? "stock_etf",
    platform: investment?.platform ?? "",
    withdrawal: investment ? (investment.withdrawalAccountId ?? "") : firstAccount,
    currency: investment?.currency ?? "EUR",
    month: investment ? investment.createdOn.slice(0, 7) : currentMonth,
    notes: investment?.notes ?? "",
    value: "",
    invested: "",
  };
}

/** A new investment with its first valuation, or the edit of an investment's details. */
export function InvestmentDialog({
  data,
  investment,
  currentMonth,
  onSave,
  onDelete,
  onClose,
}: {
  data: WalletData;
  investment: WalletInvestment | null;
  currentMonth: string;
  onSave: (input: InvestmentInput, first: FirstValuation | null) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const reader = useNumberReader();
  const accounts = data.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  // The investment as stored now: a change made elsewhere shows in the fields not typed in.
  const dialog = useDraftDialog(investmentForm(investment, accounts[0]?.id ?? "", currentMonth), investment?.id ?? null, onClose, numberTextsAlike(["value", "invested"], reader.value));
  const { name, type, platform, withdrawal, currency, month, notes, value, invested } = dialog.values;
  const set = dialog.set;
  const { saving: busy, failure, setFailure } = dialog;
  // Empty counts as 0; an unreadable text blocks the save.
  const numbersValid = investment !== null || (!reader.unreadable(value) && !reader.unreadable(invested));
  const monthValid = /^\d{4}-\d{2}$/.test(month);

  const submit = async () => {
    if (!numbersValid || !monthValid || busy) return;
    await dialog.save(
      (values) =>
        onSave(
          {
            id: investment?.id ?? null,
            name: values.name,
            type: values.type,
            platform: values.platform,
            withdrawalAccountId: values.withdrawal || null,
            notes: values.notes,
            targetAmount: null,
            currency: values.currency,
            createdOn: `${values.month}-01`,
          },
          investment ? null : { month: values.month, value: reader.value(values.value) ?? 0, invested: reader.value(values.invested) ?? 0 },
        ),
      () => t("wallet.saveFailed"),
    );
  };

  return (
    <WalletDialog title={investment ? t("wallet.investment.editTitle") : t("wallet.menu.newInvestment")} closeLabel={t("common.close")} onClose={dialog.requestClose}>
      <form
        className="stack-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <label>
          {t("wallet.investment.name")}
          <input value={name} onChange={(event) => set({ name: event.target.value })} />
        </label>
        <div className="form-grid">
          <label>
            {t("wallet.investment.type")}
            <select value={type} onChange={(event) => set({ type: event.target.value as InvestmentType })}>
              {INVESTMENT_TYPES.map((option) => (
                <option key={option} value={option}>
                  {investmentTypeLabel(option, t)}
                </option>
              ))}
            </select>
          </label>
          <label>
            {t("wallet.investment.platform")}
            <input value={platform} onChange={(event) => set({ platform: event.target.value })} />
          </label>
          <label>
            {t("wallet.investment.withdrawalAccount")}
            <select value={withdrawal} onChange={(event) => set({ withdrawal: event.target.value })}>
              <option value="">{t("wallet.investment.noAccount")}</option>
              {accountOptions(accounts, t)}
            </select>
          </label>
          <label>
            {t("wallet.investment.currency")}
            <select value={currency} onChange={(event) => set({ currency: event.target.value as InvestmentCurrency })}>
              {INVESTMENT_CURRENCIES.map((option) => (
                <option key={option} value={option}>
                  {option === "OTHER" ? t("wallet.investment.currencyOther") : option}
                </option>
              ))}
            </select>
          </label>
          <label>
            {t("wallet.investment.month")}
            <input type="month" value={month} aria-invalid={!monthValid} onChange={(event) => set({ month: event.target.value })} />
          </label>
        </div>
        {!investment && (
          <div className="form-grid">
            <AmountInput label={t("wallet.investment.initialValue")} value={value} onChange={(text) => set({ value: text })} />
            <AmountInput label={t("wallet.investment.initialInvested")} value={invested} onChange={(text) => set({ invested: text })} />
          </div>
        )}
        <label>
          {t("wallet.investment.notes")}
          <textarea rows={2} value={notes} onChange={(event) => set({ notes: event.target.value })} />
        </label>
        <DialogFooter
          failed={failure !== null}
          failureText={t("wallet.saveFailed")}
          deleteLabel={t("common.delete")}
          onDelete={investment ? () => onDelete(investment.id) : undefined}
          onDeleteFailed={() => setFailure(t("wallet.saveFailed"))}
          onClose={onClose}
          submitLabel={t("common.save")}
          submitDisabled={!numbersValid || !monthValid || busy}
        />
      </form>
      {dialog.prompt}
    </WalletDialog>
  );
}

interface ValuationForm {
  investment: string;
  month: string;
  value: string;
  contributions: string;
  withdrawals: string;
  notes: string;
}

const VALUATION_NUMBERS: (keyof ValuationForm)[] = ["value", "contributions", "withdrawals"];

function valuationForm(investmentId: string, snapshot: InvestmentSnapshot | null, currentMonth: string, reader: NumberReader): ValuationForm {
  const stored = snapshot !== null && !snapshot.isEstimated;
  return {
    investment: investmentId,
    month: snapshot?.referenceMonth ?? currentMonth,
    value: snapshot ? reader.text(snapshot.totalValue) : "",
    contributions: stored ? reader.text(snapshot.contributions) : "",
    withdrawals: stored ? reader.text(snapshot.withdrawals) : "",
    notes: stored ? snapshot.notes : "",
  };
}

/** A month's valuation of an investment; editing an estimated point creates a valuation for its month. */
export function ValuationDialog({
  data,
  investmentId,
  snapshot,
  currentMonth,
  onSave,
  onDelete,
  onClose,
}: {
  data: WalletData;
  investmentId: string;
  snapshot: InvestmentSnapshot | null;
  currentMonth: string;
  onSave: (input: SnapshotInput) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const reader = useNumberReader();
  const stored = snapshot !== null && !snapshot.isEstimated;
  // The valuation as stored now (an estimated point: its month and value to start from).
  const dialog = useDraftDialog(valuationForm(investmentId, snapshot, currentMonth, reader), stored ? snapshot.id : null, onClose, numberTextsAlike(VALUATION_NUMBERS, reader.value));
  const { investment, month, value, contributions, withdrawals, notes } = dialog.values;
  const set = dialog.set;
  const [deleteFailed, setDeleteFailed] = useState(false);
  const total = reader.value(value) ?? Number.NaN;
  const valid = investment !== "" && /^\d{4}-\d{2}$/.test(month) && Number.isFinite(total) && [contributions, withdrawals].every((text) => !reader.unreadable(text));
  return (
    <WalletDialog title={t("wallet.valuation.title")} closeLabel={t("common.close")} onClose={dialog.requestClose}>
      <form
        className="stack-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          if (!valid || dialog.saving) return;
          void dialog.save(
            (values) =>
              onSave({
                id: stored ? snapshot.id : null,
                investmentId: values.investment,
                referenceMonth: values.month,
                totalValue: reader.value(values.value) ?? Number.NaN,
                contributions: reader.value(values.contributions) ?? 0,
                withdrawals: reader.value(values.withdrawals) ?? 0,
                notes: values.notes,
                source: "manual",
              }),
            () => t("wallet.saveFailed"),
          );
        }}
      >
        <label>
          {t("wallet.valuation.investment")}
          <select value={investment} onChange={(event) => set({ investment: event.target.value })}>
            {data.investments.map((entry) => (
              <option key={entry.id} value={entry.id}>
                {entry.name}
              </option>
            ))}
          </select>
        </label>
        <label>
          {t("wallet.investment.month")}
          <input type="month" value={month} onChange={(event) => set({ month: event.target.value })} />
        </label>
        <AmountInput label={t("wallet.valuation.totalValue")} value={value} onChange={(text) => set({ value: text })} />
        <div className="form-grid">
          <AmountInput label={t("wallet.valuation.contributions")} value={contributions} onChange={(text) => set({ contributions: text })} />
          <AmountInput label={t("wallet.valuation.withdrawals")} value={withdrawals} onChange={(text) => set({ withdrawals: text })} />
        </div>
        <label>
          {t("wallet.investment.notes")}
          <input value={notes} onChange={(event) => set({ notes: event.target.value })} />
        </label>
        <DialogFooter
          failed={dialog.failure !== null || deleteFailed}
          failureText={t("wallet.saveFailed")}
          deleteLabel={t("common.delete")}
          onDelete={stored ? () => onDelete(snapshot.id) : undefined}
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
