import { useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useDialogSave } from "../../../shell/useDialogSave";
import { isVirtualInvestmentAccountId, TAX_SETTINGS_ID } from "../../constants";
import { useNumberReader } from "../../../shell/useNumberReader";
import type { TaxSettingInput } from "../../repository";
import { accountTaxRecordId, buildTaxReserve, categoryTaxRecordId, parseTaxPayload, type TaxPayload } from "../../tax";
import type { TaxRecord, WalletData } from "../../types";
import { AmountInput, Switch } from "../fields/Fields";
import { accountDisplayName, walletCategoryLabel, type MoneyFormat } from "../labels";
import { WalletDialog } from "./WalletDialog";

/** The tax reserve's settings: enabled accounts with their opening reserve, categories, display switches. */
export function TaxDialog({
  data,
  format,
  onSave,
  onClose,
}: {
  data: WalletData;
  format: MoneyFormat;
  onSave: (records: TaxSettingInput[]) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const reader = useNumberReader();
  const loaded = useMemo(() => new Map(data.taxRecords.map((record) => [record.id, parseTaxPayload(record.payload)])), [data.taxRecords]);
  const [edited, setEdited] = useState<Map<string, TaxPayload>>(() => new Map(loaded));
  const [openings, setOpenings] = useState<Map<string, string>>(
    () => new Map(data.accounts.map((account) => [account.id, reader.text(loaded.get(accountTaxRecordId(account.id))?.openingReserve ?? 0)])),
  );
  const { saving: busy, failure, run } = useDialogSave(onClose);
  const accounts = data.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  const payload = (id: string) => edited.get(id) ?? {};
  const update = (id: string, patch: TaxPayload) => setEdited((current) => new Map(current).set(id, { ...(current.get(id) ?? {}), ...patch }));
  const enabledCount = accounts.filter((account) => payload(accountTaxRecordId(account.id)).enabled === true).length;
  const openingValid = (id: string) => {
    const value = reader.value(openings.get(id) ?? "0") ?? Number.NaN;
    return Number.isFinite(value) && value >= 0;
  };
  const allValid = accounts.every((account) => payload(accountTaxRecordId(account.id)).enabled !== true || openingValid(account.id));

  const withOpenings = (): Map<string, TaxPayload> => {
    const result = new Map(edited);
    for (const account of accounts) {
      const id = accountTaxRecordId(account.id);
      const current = result.get(id);
      if (current?.enabled === true) result.set(id, { ...current, openingReserve: reader.value(openings.get(account.id) ?? "0") ?? Number.NaN });
    }
    return result;
  };

  const previewRecords: TaxRecord[] = [...(allValid ? withOpenings() : edited)].map(([id, value]) => ({ id, payload: JSON.stringify(value), updatedAt: "" }));
  const preview = buildTaxReserve(data.accounts, data.transactions, previewRecords);

  const save = async () => {
    if (!allValid || busy) return;
    const records = withOpenings();
    const changed: TaxSettingInput[] = [];
    for (const [id, value] of records) {
      if (id !== TAX_SETTINGS_ID && !id.startsWith("account:") && !id.startsWith("category:")) continue;
      if (JSON.stringify(value) !== JSON.stringify(loaded.get(id) ?? {})) changed.push({ id, value });
    }
    await run(() => onSave(changed), () => t("wallet.saveFailed"));
  };

  const settings = payload(TAX_SETTINGS_ID);
  const categorySwitches = (type: "income" | "expense") =>
    data.categories
      .filter((category) => category.type === type)
      .map((category) => (
        <Switch
          key={category.id}
          label={walletCategoryLabel(category, t)}
          checked={payload(categoryTaxRecordId(category.id)).enabled === true}
          onChange={(enabled) => update(categoryTaxRecordId(category.id), { enabled })}
        />
      ));

  return (
    <WalletDialog title={t("wallet.tax.title")} closeLabel={t("common.close")} onClose={onClose} className="modal-card--wide">
      <div className="stack-form wallet-tax">
        <section>
          <h3>{t("wallet.tax.accounts")}</h3>
          {accounts.map((account) => {
            const id = accountTaxRecordId(account.id);
            const enabled = payload(id).enabled === true;
            return (
              <div key={account.id} className="wallet-tax__account">
                <Switch label={accountDisplayName(account, t)} checked={enabled} onChange={(value) => update(id, { enabled: value })} />
                {enabled && (
                  <div className="wallet-tax__opening">
                    <AmountInput
                      label={t("wallet.tax.openingReserve")}
                      value={openings.get(account.id) ?? "0"}
                      invalid={!openingValid(account.id)}
                      onChange={(value) => setOpenings((current) => new Map(current).set(account.id, value))}
                    />
                    <p className="wallet-hint">{t("wallet.tax.reserve", { amount: format.money(preview.reserve(account.id)) })}</p>
                  </div>
                )}
              </div>
            );
          })}
        </section>
        {enabledCount > 0 ? (
          <>
            <section>
              <h3>{t("wallet.tax.incomeCategories")}</h3>
              {categorySwitches("income")}
            </section>
            <section>
              <h3>{t("wallet.tax.expenseCategories")}</h3>
              {categorySwitches("expense")}
            </section>
            <section>
              <h3>{t("wallet.tax.display")}</h3>
              <Switch label={t("wallet.tax.includeInTotal")} checked={settings.includeInTotal === true} onChange={(value) => update(TAX_SETTINGS_ID, { includeInTotal: value })} />
              <Switch label={t("wallet.tax.netAccounts")} checked={settings.netAccounts !== false} onChange={(value) => update(TAX_SETTINGS_ID, { netAccounts: value })} />
              <Switch label={t("wallet.tax.showFund")} checked={settings.showFund !== false} onChange={(value) => update(TAX_SETTINGS_ID, { showFund: value })} />
            </section>
          </>
        ) : (
          <p className="wallet-hint">{t("wallet.tax.noAccount")}</p>
        )}
        {failure && (
          <p className="wallet-field__error" role="alert">
            {failure}
          </p>
        )}
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="button" className="modal-button wallet-accent-button" disabled={!allValid || busy} onClick={() => void save()}>
            {t("common.save")}
          </button>
        </div>
      </div>
    </WalletDialog>
  );
}
