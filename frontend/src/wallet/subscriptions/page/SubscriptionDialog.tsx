import { useState } from "react";
import { DatePicker } from "../../../shell/DatePicker";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { numberTextsAlike } from "../../../shell/formDraft";
import { useDraftDialog } from "../../../shell/useDraftDialog";
import { isVirtualInvestmentAccountId } from "../../constants";
import { NumberInput } from "../../../shell/NumberInput";
import { useNumberReader, type NumberReader } from "../../../shell/useNumberReader";
import { AmountInput, DialogFooter, Switch, accountOptions } from "../../page/fields/Fields";
import { WalletDialog } from "../../page/dialogs/WalletDialog";
import { walletCategoryLabel } from "../../page/labels";
import type { WalletData } from "../../types";
import { isDateDue, nextRenewalDate } from "../renewal";
import type { SubscriptionInput } from "../repository/subscriptions";
import { keySegment } from "../../../shell/i18n/translator";
import {
  SUBSCRIPTION_FREQUENCIES,
  SUBSCRIPTION_STATUSES,
  type SharingMode,
  type Subscription,
  type SubscriptionCategory,
  type SubscriptionFrequency,
  type SubscriptionShare,
  type SubscriptionStatus,
} from "../types";

interface PersonDraft {
  id: string;
  name: string;
  sharePrice: string;
  paid: boolean;
}

const OTHER_ACCOUNT = "";

interface SubscriptionForm {
  status: SubscriptionStatus;
  name: string;
  total: string;
  share: string;
  frequency: SubscriptionFrequency;
  renewal: string;
  endDate: string;
  category: string;
  platform: string;
  billing: string;
  walletAccount: string;
  autoAdd: boolean;
  walletCategory: string;
  sharing: SharingMode;
  /** The people sharing it, one field: the list as the user left it. */
  people: PersonDraft[];
}

function subscriptionForm(subscription: Subscription | null, categories: readonly SubscriptionCategory[], today: string, reader: NumberReader): SubscriptionForm {
  return {
    status: subscription?.status ?? "attivo",
    name: subscription?.name ?? "",
    total: subscription ? reader.text(subscription.totalPrice) : "",
    share: subscription ? reader.text(subscription.mySharePrice) : "",
    frequency: subscription?.frequency ?? "mensile",
    renewal: subscription?.renewalDate ?? today,
    endDate: subscription?.endDate ?? "",
    category: subscription?.category ?? categories[0]?.key ?? "personale",
    platform: subscription?.platform ?? "",
    billing: subscription?.billingSource ?? "",
    walletAccount: subscription?.walletAccountId ?? OTHER_ACCOUNT,
    autoAdd: subscription?.walletAutoAdd ?? false,
    walletCategory: subscription?.walletCategoryId ?? "",
    sharing: subscription?.sharing ?? "individuale",
    people: (subscription?.sharedPeople ?? []).map((person) => ({ ...person, sharePrice: reader.text(person.sharePrice) })),
  };
}

/** Creates or edits a subscription, with its sharing and its link to a wallet account. */
export function SubscriptionDialog({
  subscription,
  categories,
  wallet,
  today,
  onSave,
  onDelete,
  onClose,
}: {
  subscription: Subscription | null;
  categories: readonly SubscriptionCategory[];
  wallet: WalletData;
  today: string;
  onSave: (input: SubscriptionInput) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t, language } = useI18n();
  const reader = useNumberReader();
  const accounts = wallet.accounts.filter((account) => !isVirtualInvestmentAccountId(account.id));
  const dialog = useDraftDialog(
    subscriptionForm(subscription, categories, today, reader),
    subscription?.id ?? null,
    onClose,
    numberTextsAlike(["total", "share"], reader.value),
  );
  const { status, name, total, share, frequency, renewal, endDate, category, platform, billing, walletAccount, autoAdd, walletCategory, sharing, people } = dialog.values;
  const set = dialog.set;
  const [newPerson, setNewPerson] = useState("");
  const { saving: busy, failure, setFailure } = dialog;

  const totalValue = reader.value(total) ?? Number.NaN;
  const sharesReadable = !reader.unreadable(share) && (sharing !== "condiviso" || people.every((person) => !reader.unreadable(person.sharePrice)));
  const valid = name.trim() !== "" && Number.isFinite(totalValue) && renewal !== "" && sharesReadable;

  const addPerson = () => {
    const trimmed = newPerson.trim();
    if (trimmed === "" || people.some((person) => person.name.toLocaleLowerCase() === trimmed.toLocaleLowerCase())) return;
    set({ people: [...people, { id: crypto.randomUUID(), name: trimmed, sharePrice: "", paid: false }] });
    setNewPerson("");
  };

  const submit = async () => {
    if (!valid || busy) return;
    await dialog.save((values) => {
      const totalNow = reader.value(values.total) ?? Number.NaN;
      const shareValue = reader.value(values.share) ?? Number.NaN;
      const cleanedPeople: SubscriptionShare[] =
        values.sharing === "condiviso"
          ? values.people
              .filter((person) => person.name.trim() !== "")
              .map((person) => {
                const price = reader.value(person.sharePrice);
                return { id: person.id, name: person.name.trim(), sharePrice: price !== null && price >= 0 ? price : null, paid: person.paid };
              })
          : [];
      const account = accounts.find((entry) => entry.id === values.walletAccount);
      return onSave({
        id: subscription?.id ?? null,
        status: values.endDate && isDateDue(values.endDate, today) ? "disattivato" : values.status,
        excludedFromTotals: subscription?.excludedFromTotals ?? false,
        name: values.name,
        totalPrice: totalNow,
        mySharePrice: Number.isFinite(shareValue) && shareValue >= 0 ? shareValue : totalNow,
        frequency: values.frequency,
        platform: values.platform,
        billingSource: account ? account.name : values.billing,
        renewalDate: nextRenewalDate(values.renewal, values.frequency, today),
        endDate: values.endDate || null,
        category: values.category,
        sharing: values.sharing,
        sharedPeople: cleanedPeople,
        walletAccountId: account ? account.id : null,
        walletAutoAdd: account ? values.autoAdd : false,
        walletCategoryId: account ? values.walletCategory || null : null,
        walletLastSyncedDate: subscription?.walletLastSyncedDate ?? null,
      });
    }, () => t("wallet.saveFailed"));
  };

  return (
    <WalletDialog title={subscription ? t("subscriptions.form.editTitle") : t("subscriptions.form.newTitle")} closeLabel={t("common.close")} onClose={dialog.requestClose} className="modal-card--wide">
      <form
        className="stack-form subscriptions-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <div className="form-grid">
          <label>
            {t("subscriptions.form.name")}
            <input value={name} aria-invalid={name.trim() === ""} onChange={(event) => set({ name: event.target.value })} />
          </label>
          <label>
            {t("subscriptions.form.status")}
            <select value={status} onChange={(event) => set({ status: event.target.value as SubscriptionStatus })}>
              {SUBSCRIPTION_STATUSES.map((option) => (
                <option key={option} value={option}>
                  {t(`subscriptions.status.${keySegment(option)}`)}
                </option>
              ))}
            </select>
          </label>
          <AmountInput
            label={t("subscriptions.form.totalPrice")}
            value={total}
            onChange={(value) => set(sharing === "individuale" ? { total: value, share: value } : { total: value })}
          />
          <AmountInput label={t("subscriptions.form.myShare")} value={share} disabled={sharing === "individuale"} onChange={(value) => set({ share: value })} />
          <label>
            {t("subscriptions.form.frequency")}
            <select value={frequency} onChange={(event) => set({ frequency: event.target.value as SubscriptionFrequency })}>
              {SUBSCRIPTION_FREQUENCIES.map((option) => (
                <option key={option} value={option}>
                  {t(`subscriptions.frequency.${option}`)}
                </option>
              ))}
            </select>
          </label>
          <label>
            {t("subscriptions.form.category")}
            <select value={category} onChange={(event) => set({ category: event.target.value })}>
              {categories.map((option) => (
                <option key={option.key} value={option.key}>
                  {option.label}
                </option>
              ))}
            </select>
          </label>
        </div>
        <div className="form-grid">
          <DatePicker label={t("subscriptions.form.renewal")} value={renewal} language={language} onChange={(value) => set({ renewal: value })} />
          <DatePicker label={t("subscriptions.form.endDate")} value={endDate} language={language} onChange={(value) => set({ endDate: value })} />
          <label>
            {t("subscriptions.form.platform")}
            <input value={platform} onChange={(event) => set({ platform: event.target.value })} />
          </label>
          <label>
            {t("subscriptions.form.walletAccount")}
            <select
              value={walletAccount}
              onChange={(event) =>
                set(event.target.value === OTHER_ACCOUNT ? { walletAccount: OTHER_ACCOUNT, autoAdd: false, walletCategory: "" } : { walletAccount: event.target.value })
              }
            >
              <option value={OTHER_ACCOUNT}>{t("subscriptions.form.otherAccount")}</option>
              {accountOptions(accounts, t)}
            </select>
          </label>
        </div>
        {walletAccount === OTHER_ACCOUNT ? (
          <label>
            {t("subscriptions.form.billing")}
            <input value={billing} onChange={(event) => set({ billing: event.target.value })} />
          </label>
        ) : (
          <div className="form-grid">
            <Switch label={t("subscriptions.form.autoAdd")} checked={autoAdd} onChange={(value) => set({ autoAdd: value })} />
            <label>
              {t("subscriptions.form.walletCategory")}
              <select value={walletCategory} onChange={(event) => set({ walletCategory: event.target.value })}>
                <option value="">{t("wallet.category.none")}</option>
                {wallet.categories
                  .filter((entry) => entry.type === "expense")
                  .map((entry) => (
                    <option key={entry.id} value={entry.id}>
                      {walletCategoryLabel(entry, t)}
                    </option>
                  ))}
              </select>
            </label>
          </div>
        )}
        <div className="wallet-type-switch" role="group" aria-label={t("subscriptions.form.sharing")}>
          {(["individuale", "condiviso"] as const).map((option) => (
            <button
              key={option}
              type="button"
              className={sharing === option ? "is-active" : ""}
              aria-pressed={sharing === option}
              onClick={() => set(option === "individuale" ? { sharing: option, share: total, people: [] } : { sharing: option })}
            >
              {t(`subscriptions.sharing.${option}`)}
            </button>
          ))}
        </div>
        {sharing === "condiviso" && (
          <div className="subscriptions-people">
            <ul>
              {people.map((person, index) => (
                <li key={person.id}>
                  <span>{person.name}</span>
                  <NumberInput
                    field={t("subscriptions.form.personShareOf", { name: person.name })}
                    value={person.sharePrice}
                    placeholder={t("subscriptions.form.personShare")}
                    aria-label={t("subscriptions.form.personShareOf", { name: person.name })}
                    onChange={(sharePrice) => set({ people: people.map((entry, at) => (at === index ? { ...entry, sharePrice } : entry)) })}
                  />
                  <Switch label={t("subscriptions.form.paid")} checked={person.paid} onChange={(paid) => set({ people: people.map((entry, at) => (at === index ? { ...entry, paid } : entry)) })} />
                  <button type="button" className="btn-danger" aria-label={t("subscriptions.form.removePerson", { name: person.name })} onClick={() => set({ people: people.filter((_, at) => at !== index) })}>
                    ×
                  </button>
                </li>
              ))}
            </ul>
            <div className="subscriptions-people__add">
              <input
                value={newPerson}
                placeholder={t("subscriptions.form.personName")}
                aria-label={t("subscriptions.form.personName")}
                onChange={(event) => setNewPerson(event.target.value)}
                onKeyDown={(event) => {
                  if (event.key === "Enter") {
                    event.preventDefault();
                    addPerson();
                  }
                }}
              />
              <button type="button" className="btn-secondary" onClick={addPerson}>
                {t("common.add")}
              </button>
            </div>
          </div>
        )}
        <DialogFooter
          failed={failure !== null}
          failureText={t("wallet.saveFailed")}
          deleteLabel={t("common.delete")}
          onDelete={subscription ? () => onDelete(subscription.id) : undefined}
          onDeleteFailed={() => setFailure(t("wallet.saveFailed"))}
          onClose={onClose}
          submitLabel={t("common.save")}
          submitDisabled={!valid || busy}
          submitClassName="modal-button subscriptions-accent-button"
        />
      </form>
      {dialog.prompt}
    </WalletDialog>
  );
}
