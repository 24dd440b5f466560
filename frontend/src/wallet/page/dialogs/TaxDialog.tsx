import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { numberTextsAlike } from "../../../shell/formDraft";
import { useDraftDialog } from "../../../shell/useDraftDialog";
import { isVirtualInvestmentAccountId, TAX_SETTINGS_ID } from "../../constants";
import { useNumberReader, type NumberReader } from "../../../shell/useNumberReader";
import type { TaxSettingInput } from "../../repository";
import { accountTaxRecordId, buildTaxReserve, categoryTaxRecordId, parseTaxPayload, type TaxPayload } from "../../tax";
import type { TaxRecord, WalletAccount, WalletData } from "../../types";
import { AmountInput, Switch } from "../fields/Fields";
import { accountDisplayName, walletCategoryLabel, type MoneyFormat } from "../labels";
import { WalletDialog } from "./WalletDialog";

// The form holds each settings record (the display switches, an account, a category) as one
// field, and each account's opening reserve as its own text field.
type TaxForm = Record<string, TaxPayload | string>;

const OPENING = "opening:";
const openingKey = (accountId: string) => `${OPENING}${accountId}`;
const isSettingsRecord = (id: string) => id === TAX_SETTINGS_ID || id.startsWith("account:") || id.startsWith("category:");

function payloadIn(form: TaxForm, id: string): TaxPayload {
  const value = form[id];
  return typeof value === "object" ? value : {};
}

function openingIn(form: TaxForm, accountId: string): string {
  const value = form[openingKey(accountId)];
  return typeof value === "string" ? value : "0";
}

function storedPayloads(data: WalletData): Map<string, TaxPayload> {
  return new Map(data.taxRecords.filter((record) => isSettingsRecord(record.id)).map((record) => [record.id, parseTaxPayload(record.payload)]));
}

function taxForm(data: WalletData, reader: NumberReader): TaxForm {
  const form: TaxForm = Object.fromEntries(storedPayloads(data));
  for (const account of data.accounts) form[openingKey(account.id)] = reader.text(payloadIn(form, accountTaxRecordId(account.id)).openingReserve ?? 0);
  return form;
}

/** The settings records the form describes; an enabled account takes its typed opening reserve when `withOpenings`. */
function recordsOf(form: TaxForm, accounts: readonly WalletAccount[], reader: NumberReader, withOpenings: boolean): Map<string, TaxPayload> {
  const result = new Map<string, TaxPayload>();
  for (const [key, value] of Object.entries(form)) if (typeof value === "object") result.set(key, value);
  if (!withOpenings) return result;
  for (const account of accounts) {
    const id = accountTaxRecordId(account.id);
    const current = result.get(id);
    if (current?.enabled !== true) continue;
    const text = openingIn(form, account.id);
    const stored = current.openingReserve ?? 0;
    // The shown text of the stored reserve keeps its exact value.
    result.set(id, { ...current, openingReserve: text === reader.text(stored) ? stored : (reader.value(text) ?? Number.NaN) });
  }
  return result;
}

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
  const accounts = data.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  const dialog = useDraftDialog(
    taxForm(data, reader),
    TAX_SETTINGS_ID,
    onClose,
    numberTextsAlike(
      data.accounts.map((account) => openingKey(account.id)),
      reader.value,
    ),
  );
  const form = dialog.values;
  const busy = dialog.saving;
  const payload = (id: string) => payloadIn(form, id);
  const update = (id: string, patch: TaxPayload) => dialog.set((values) => ({ [id]: { ...payloadIn(values, id), ...patch } }));
  const enabledCount = accounts.filter((account) => payload(accountTaxRecordId(account.id)).enabled === true).length;
  const openingValid = (accountId: string) => {
    const value = reader.value(openingIn(form, accountId)) ?? Number.NaN;
    return Number.isFinite(value) && value >= 0;
  };
  const allValid = accounts.every((account) => payload(accountTaxRecordId(account.id)).enabled !== true || openingValid(account.id));

  const previewRecords: TaxRecord[] = [...recordsOf(form, accounts, reader, allValid)].map(([id, value]) => ({ id, payload: JSON.stringify(value), updatedAt: "" }));
  const preview = buildTaxReserve(data.accounts, data.transactions, previewRecords);

  const save = async () => {
    if (!allValid || busy) return;
    const stored = storedPayloads(data);
    await dialog.save((values) => {
      const changed: TaxSettingInput[] = [];
      for (const [id, value] of recordsOf(values, accounts, reader, true)) if (JSON.stringify(value) !== JSON.stringify(stored.get(id) ?? {})) changed.push({ id, value });
      return onSave(changed);
    }, () => t("wallet.saveFailed"));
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
    <WalletDialog title={t("wallet.tax.title")} closeLabel={t("common.close")} onClose={dialog.requestClose} className="modal-card--wide">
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
                      value={openingIn(form, account.id)}
                      invalid={!openingValid(account.id)}
                      onChange={(value) => dialog.set({ [openingKey(account.id)]: value })}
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
        {dialog.failure && (
          <p className="wallet-field__error" role="alert">
            {dialog.failure}
          </p>
        )}
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={dialog.requestClose}>
            {t("common.cancel")}
          </button>
          <button type="button" className="modal-button wallet-accent-button" disabled={!allValid || busy} onClick={() => void save()}>
            {t("common.save")}
          </button>
        </div>
      </div>
      {dialog.prompt}
    </WalletDialog>
  );
}
