import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useDialogSave } from "../../../shell/useDialogSave";
import { isVirtualInvestmentAccountId } from "../../constants";
import { useNumberReader } from "../../../shell/useNumberReader";
import type { FirstValuation, InvestmentInput, SnapshotInput } from "../../repository";
import { INVESTMENT_CURRENCIES, INVESTMENT_TYPES, type InvestmentCurrency, type InvestmentSnapshot, type InvestmentType, type WalletData, type WalletInvestment } from "../../types";
import { AmountInput, DialogFooter, accountOptions } from "../fields/Fields";
import { investmentTypeLabel } from "../labels";
import { WalletDialog } from "./WalletDialog";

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
  const [name, setName] = useState(investment?.name ?? "");
  const [type, setType] = useState<InvestmentType>(investment?.type ?? "stock_etf");
  const [platform, setPlatform] = useState(investment?.platform ?? "");
  const [withdrawal, setWithdrawal] = useState(investment ? (investment.withdrawalAccountId ?? "") : (accounts[0]?.id ?? ""));
  const [currency, setCurrency] = useState<InvestmentCurrency>(investment?.currency ?? "EUR");
  const [month, setMonth] = useState(investment ? investment.createdOn.slice(0, 7) : currentMonth);
  const [notes, setNotes] = useState(investment?.notes ?? "");
  const [value, setValue] = useState("");
  const [invested, setInvested] = useState("");
  const { saving: busy, failure, setFailure, run } = useDialogSave(onClose);
  // Empty counts as 0; an unreadable text blocks the save.
  const numbersValid = investment !== null || (!reader.unreadable(value) && !reader.unreadable(invested));
  const monthValid = /^\d{4}-\d{2}$/.test(month);

  const submit = async () => {
    if (!numbersValid || !monthValid || busy) return;
    await run(
      () =>
        onSave(
          { id: investment?.id ?? null, name, type, platform, withdrawalAccountId: withdrawal || null, notes, targetAmount: null, currency, createdOn: `${month}-01` },
          investment ? null : { month, value: reader.value(value) ?? 0, invested: reader.value(invested) ?? 0 },
        ),
      () => t("wallet.saveFailed"),
    );
  };

  return (
    <WalletDialog title={investment ? t("wallet.investment.editTitle") : t("wallet.menu.newInvestment")} closeLabel={t("common.close")} onClose={onClose}>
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
          <input value={name} onChange={(event) => setName(event.target.value)} />
        </label>
        <div className="form-grid">
          <label>
            {t("wallet.investment.type")}
            <select value={type} onChange={(event) => setType(event.target.value as InvestmentType)}>
              {INVESTMENT_TYPES.map((option) => (
                <option key={option} value={option}>
                  {investmentTypeLabel(option, t)}
                </option>
              ))}
            </select>
          </label>
          <label>
            {t("wallet.investment.platform")}
            <input value={platform} onChange={(event) => setPlatform(event.target.value)} />
          </label>
          <label>
            {t("wallet.investment.withdrawalAccount")}
            <select value={withdrawal} onChange={(event) => setWithdrawal(event.target.value)}>
              <option value="">{t("wallet.investment.noAccount")}</option>
              {accountOptions(accounts, t)}
            </select>
          </label>
          <label>
            {t("wallet.investment.currency")}
            <select value={currency} onChange={(event) => setCurrency(event.target.value as InvestmentCurrency)}>
              {INVESTMENT_CURRENCIES.map((option) => (
                <option key={option} value={option}>
                  {option === "OTHER" ? t("wallet.investment.currencyOther") : option}
                </option>
              ))}
            </select>
          </label>
          <label>
            {t("wallet.investment.month")}
            <input type="month" value={month} aria-invalid={!monthValid} onChange={(event) => setMonth(event.target.value)} />
          </label>
        </div>
        {!investment && (
          <div className="form-grid">
            <AmountInput label={t("wallet.investment.initialValue")} value={value} onChange={setValue} />
            <AmountInput label={t("wallet.investment.initialInvested")} value={invested} onChange={setInvested} />
          </div>
        )}
        <label>
          {t("wallet.investment.notes")}
          <textarea rows={2} value={notes} onChange={(event) => setNotes(event.target.value)} />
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
    </WalletDialog>
  );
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
  const [investment, setInvestment] = useState(investmentId);
  const [month, setMonth] = useState(snapshot?.referenceMonth ?? currentMonth);
  const [value, setValue] = useState(() => (snapshot ? reader.text(snapshot.totalValue) : ""));
  const [contributions, setContributions] = useState(() => (stored ? reader.text(snapshot.contributions) : ""));
  const [withdrawals, setWithdrawals] = useState(() => (stored ? reader.text(snapshot.withdrawals) : ""));
  const [notes, setNotes] = useState(stored ? snapshot.notes : "");
  const [failed, setFailed] = useState(false);
  const total = reader.value(value) ?? Number.NaN;
  const valid = investment !== "" && /^\d{4}-\d{2}$/.test(month) && Number.isFinite(total) && [contributions, withdrawals].every((text) => !reader.unreadable(text));
  return (
    <WalletDialog title={t("wallet.valuation.title")} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form"
        noValidate
        onSubmit={(event) => void (async () => {
          event.preventDefault();
          if (!valid) return;
          try {
            await onSave({
              id: stored ? snapshot.id : null,
              investmentId: investment,
              referenceMonth: month,
              totalValue: total,
              contributions: reader.value(contributions) ?? 0,
              withdrawals: reader.value(withdrawals) ?? 0,
              notes,
              source: "manual",
            });
            onClose();
          } catch {
            setFailed(true);
          }
        })()}
      >
        <label>
          {t("wallet.valuation.investment")}
          <select value={investment} onChange={(event) => setInvestment(event.target.value)}>
            {data.investments.map((entry) => (
              <option key={entry.id} value={entry.id}>
                {entry.name}
              </option>
            ))}
          </select>
        </label>
        <label>
          {t("wallet.investment.month")}
          <input type="month" value={month} onChange={(event) => setMonth(event.target.value)} />
        </label>
        <AmountInput label={t("wallet.valuation.totalValue")} value={value} onChange={setValue} />
        <div className="form-grid">
          <AmountInput label={t("wallet.valuation.contributions")} value={contributions} onChange={setContributions} />
          <AmountInput label={t("wallet.valuation.withdrawals")} value={withdrawals} onChange={setWithdrawals} />
        </div>
        <label>
          {t("wallet.investment.notes")}
          <input value={notes} onChange={(event) => setNotes(event.target.value)} />
        </label>
        <DialogFooter
          failed={failed}
          failureText={t("wallet.saveFailed")}
          deleteLabel={t("common.delete")}
          onDelete={stored ? () => onDelete(snapshot.id) : undefined}
          onDeleteFailed={() => setFailed(true)}
          onClose={onClose}
          submitLabel={t("common.save")}
          submitDisabled={!valid}
        />
      </form>
    </WalletDialog>
  );
}
