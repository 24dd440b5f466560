import { useState } from "react";
import { DatePicker } from "../../../boards/DatePicker";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useDialogSave } from "../../../shell/useDialogSave";
import { isVirtualInvestmentAccountId } from "../../constants";
import { NumberInput } from "../../../shell/NumberInput";
import { useNumberReader } from "../../../shell/useNumberReader";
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
  const [status, setStatus] = useState<SubscriptionStatus>(subscription?.status ?? "attivo");
  const [name, setName] = useState(subscription?.name ?? "");
  const [total, setTotal] = useState(() => (subscription ? reader.text(subscription.totalPrice) : ""));
  const [share, setShare] = useState(() => (subscription ? reader.text(subscription.mySharePrice) : ""));
  const [frequency, setFrequency] = useState<SubscriptionFrequency>(subscription?.frequency ?? "mensile");
  const [renewal, setRenewal] = useState(subscription?.renewalDate ?? today);
  const [endDate, setEndDate] = useState(subscription?.endDate ?? "");
  const [category, setCategory] = useState(subscription?.category ?? categories[0]?.key ?? "personale");
  const [platform, setPlatform] = useState(subscription?.platform ?? "");
  const [billing, setBilling] = useState(subscription?.billingSource ?? "");
  const [walletAccount, setWalletAccount] = useState(subscription?.walletAccountId ?? OTHER_ACCOUNT);
  const [autoAdd, setAutoAdd] = useState(subscription?.walletAutoAdd ?? false);
  const [walletCategory, setWalletCategory] = useState(subscription?.walletCategoryId ?? "");
  const [sharing, setSharing] = useState<SharingMode>(subscription?.sharing ?? "individuale");
  const [people, setPeople] = useState<PersonDraft[]>(
    (subscription?.sharedPeople ?? []).map((person) => ({ ...person, sharePrice: reader.text(person.sharePrice) })),
  );
  const [newPerson, setNewPerson] = useState("");
  const { saving: busy, failure, setFailure, run } = useDialogSave(onClose);

  const totalValue = reader.value(total) ?? Number.NaN;
  const sharesReadable = !reader.unreadable(share) && (sharing !== "condiviso" || people.every((person) => !reader.unreadable(person.sharePrice)));
  const valid = name.trim() !== "" && Number.isFinite(totalValue) && renewal !== "" && sharesReadable;

  const addPerson = () => {
    const trimmed = newPerson.trim();
    if (trimmed === "" || people.some((person) => person.name.toLocaleLowerCase() === trimmed.toLocaleLowerCase())) return;
    setPeople([...people, { id: crypto.randomUUID(), name: trimmed, sharePrice: "", paid: false }]);
    setNewPerson("");
  };

  const submit = async () => {
    if (!valid || busy) return;
    const shareValue = reader.value(share) ?? Number.NaN;
    const cleanedPeople: SubscriptionShare[] =
      sharing === "condiviso"
        ? people
            .filter((person) => person.name.trim() !== "")
            .map((person) => {
              const price = reader.value(person.sharePrice);
              return { id: person.id, name: person.name.trim(), sharePrice: price !== null && price >= 0 ? price : null, paid: person.paid };
            })
        : [];
    const account = accounts.find((entry) => entry.id === walletAccount);
    await run(
      () =>
        onSave({
          id: subscription?.id ?? null,
          status: endDate && isDateDue(endDate, today) ? "disattivato" : status,
          excludedFromTotals: subscription?.excludedFromTotals ?? false,
          name,
          totalPrice: totalValue,
          mySharePrice: Number.isFinite(shareValue) && shareValue >= 0 ? shareValue : totalValue,
          frequency,
          platform,
          billingSource: account ? account.name : billing,
          renewalDate: nextRenewalDate(renewal, frequency, today),
          endDate: endDate || null,
          category,
          sharing,
          sharedPeople: cleanedPeople,
          walletAccountId: account ? account.id : null,
          walletAutoAdd: account ? autoAdd : false,
          walletCategoryId: account ? walletCategory || null : null,
          walletLastSyncedDate: subscription?.walletLastSyncedDate ?? null,
        }),
      () => t("wallet.saveFailed"),
    );
  };

  return (
    <WalletDialog title={subscription ? t("subscriptions.form.editTitle") : t("subscriptions.form.newTitle")} closeLabel={t("common.close")} onClose={onClose} className="modal-card--wide">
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
            <input value={name} aria-invalid={name.trim() === ""} onChange={(event) => setName(event.target.value)} />
          </label>
          <label>
            {t("subscriptions.form.status")}
            <select value={status} onChange={(event) => setStatus(event.target.value as SubscriptionStatus)}>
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
            onChange={(value) => {
              setTotal(value);
              if (sharing === "individuale") setShare(value);
            }}
          />
          <AmountInput label={t("subscriptions.form.myShare")} value={share} disabled={sharing === "individuale"} onChange={setShare} />
          <label>
            {t("subscriptions.form.frequency")}
            <select value={frequency} onChange={(event) => setFrequency(event.target.value as SubscriptionFrequency)}>
              {SUBSCRIPTION_FREQUENCIES.map((option) => (
                <option key={option} value={option}>
                  {t(`subscriptions.frequency.${option}`)}
                </option>
              ))}
            </select>
          </label>
          <label>
            {t("subscriptions.form.category")}
            <select value={category} onChange={(event) => setCategory(event.target.value)}>
              {categories.map((option) => (
                <option key={option.key} value={option.key}>
                  {option.label}
                </option>
              ))}
            </select>
          </label>
        </div>
        <div className="form-grid">
          <DatePicker label={t("subscriptions.form.renewal")} value={renewal} language={language} onChange={setRenewal} />
          <DatePicker label={t("subscriptions.form.endDate")} value={endDate} language={language} onChange={setEndDate} />
          <label>
            {t("subscriptions.form.platform")}
            <input value={platform} onChange={(event) => setPlatform(event.target.value)} />
          </label>
          <label>
            {t("subscriptions.form.walletAccount")}
            <select
              value={walletAccount}
              onChange={(event) => {
                setWalletAccount(event.target.value);
                if (event.target.value === OTHER_ACCOUNT) {
                  setAutoAdd(false);
                  setWalletCategory("");
                }
              }}
            >
              <option value={OTHER_ACCOUNT}>{t("subscriptions.form.otherAccount")}</option>
              {accountOptions(accounts, t)}
            </select>
          </label>
        </div>
        {walletAccount === OTHER_ACCOUNT ? (
          <label>
            {t("subscriptions.form.billing")}
            <input value={billing} onChange={(event) => setBilling(event.target.value)} />
          </label>
        ) : (
          <div className="form-grid">
            <Switch label={t("subscriptions.form.autoAdd")} checked={autoAdd} onChange={setAutoAdd} />
            <label>
              {t("subscriptions.form.walletCategory")}
              <select value={walletCategory} onChange={(event) => setWalletCategory(event.target.value)}>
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
              onClick={() => {
                setSharing(option);
                if (option === "individuale") {
                  setShare(total);
                  setPeople([]);
                }
              }}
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
                    onChange={(sharePrice) => setPeople(people.map((entry, at) => (at === index ? { ...entry, sharePrice } : entry)))}
                  />
                  <Switch label={t("subscriptions.form.paid")} checked={person.paid} onChange={(paid) => setPeople(people.map((entry, at) => (at === index ? { ...entry, paid } : entry)))} />
                  <button type="button" className="btn-danger" aria-label={t("subscriptions.form.removePerson", { name: person.name })} onClick={() => setPeople(people.filter((_, at) => at !== index))}>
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
    </WalletDialog>
  );
}
