import { useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { todayText } from "../../../shell/dates";
import { Switch } from "../../page/fields/Fields";
import { createMoneyFormat } from "../../page/labels";
import { walletStore } from "../../store";
import { subscriptionAvatar } from "../avatar";
import { subscriptionsStore } from "../store";
import { DEFAULT_SUBSCRIPTION_CATEGORIES } from "../../../data/schema/seeds/subscription-seeds";
import type { Subscription, SubscriptionCategory } from "../types";
import { SubscriptionDialog } from "./SubscriptionDialog";
import { useSubscriptionActions } from "./subscriptionsActions";
import { categoryCosts, monthPayments, showsNextRenewal, SUBSCRIPTION_SORTS, subscriptionFigures, subscriptionList, type SubscriptionSort } from "./subscriptionsView";
import "../../styles/wallet-common.css";
import "../../styles/subscriptions.css";
import { keySegment } from "../../../shell/i18n/translator";

const RING_RADIUS = 78;
const FALLBACK_LABEL_KEYS: Readonly<Record<string, string>> = {
  personale: "subscriptions.category.personal",
  lavoro: "subscriptions.category.work",
  clienti: "subscriptions.category.clients",
};

export default function SubscriptionsPage() {
  const { t, locale } = useI18n();
  const { subscriptions, categories: stored, loaded } = subscriptionsStore.use();
  const { data: wallet } = walletStore.use();
  const actions = useSubscriptionActions();
  const format = useMemo(() => createMoneyFormat(locale), [locale]);
  const today = todayText();
  const [categoryFilter, setCategoryFilter] = useState("all");
  const [monthFilter, setMonthFilter] = useState<number | null>(null);
  const [sort, setSort] = useState<SubscriptionSort>("default");
  const [editing, setEditing] = useState<Subscription | null | undefined>(undefined);

  const categories: SubscriptionCategory[] = useMemo(
    () =>
      stored.length > 0
        ? stored
        : DEFAULT_SUBSCRIPTION_CATEGORIES.map((category, position) => ({ key: category.key, label: t(FALLBACK_LABEL_KEYS[category.key]), color: category.color, position })),
    [stored, t],
  );
  const categoryOf = (key: string) => categories.find((category) => category.key === key);
  const figures = subscriptionFigures(subscriptions, today);
  const costs = categoryCosts(subscriptions, categories, today);
  const list = subscriptionList(subscriptions, { category: categoryFilter, month: monthFilter, sort, categoryLabel: (key) => categoryOf(key)?.label ?? key, locale, today });
  const payments = monthPayments(subscriptions, today);
  const year = Number(today.slice(0, 4));
  const circumference = 2 * Math.PI * RING_RADIUS;
  const costTotal = costs.reduce((sum, entry) => sum + entry.cost, 0);
  let offset = 0;

  return (
    <div className="subscriptions-page" aria-busy={!loaded}>
      <section className="subscriptions-hero" aria-label={t("subscriptions.summary")}>
        <div>
          <p className="eyebrow">{t("subscriptions.perMonth")}</p>
          <p className="subscriptions-hero__amount">{format.money(figures.monthlyShare)}</p>
          <p className="subscriptions-hero__sub">{t("subscriptions.perYearMine", { amount: format.money(figures.yearlyShare) })}</p>
          <div className="subscriptions-pills">
            <span className="subscriptions-pill">{t("subscriptions.activeCount", { count: figures.activeCount })}</span>
            <span className="subscriptions-pill">{t("subscriptions.sharedCount", { count: figures.sharedCount })}</span>
          </div>
        </div>
        <dl className="wallet-figures">
          <div>
            <dt>{t("subscriptions.grossMonth")}</dt>
            <dd>{format.money(figures.grossMonth)}</dd>
          </div>
          <div>
            <dt>{t("subscriptions.grossYear")}</dt>
            <dd>{format.money(figures.grossYear)}</dd>
          </div>
          <div>
            <dt>{t("subscriptions.thisMonth")}</dt>
            <dd data-testid="subscriptions-this-month">{format.money(figures.thisMonth)}</dd>
          </div>
        </dl>
        <div className="subscriptions-ring">
          <svg width={200} height={200} viewBox="0 0 200 200" role="img" aria-label={t("subscriptions.byCategory")}>
            <circle cx={100} cy={100} r={RING_RADIUS} className="subscriptions-ring__track" />
            {costs.map((entry) => {
              const length = (entry.cost / costTotal) * circumference;
              const segment = (
                <circle
                  key={entry.category.key}
                  cx={100}
                  cy={100}
                  r={RING_RADIUS}
                  stroke={entry.category.color}
                  strokeDasharray={`${length} ${circumference - length}`}
                  strokeDashoffset={-offset}
                  className="subscriptions-ring__segment"
                />
              );
              offset += length;
              return segment;
            })}
          </svg>
          <ul className="subscriptions-legend">
            {costs.map((entry) => (
              <li key={entry.category.key}>
                <span className="wallet-dot" style={{ background: entry.category.color }} />
                {entry.category.label} <span>{format.money(entry.cost)}</span>
              </li>
            ))}
          </ul>
        </div>
      </section>

      <div className="subscriptions-columns">
        <section className="wallet-panel subscriptions-list" aria-label={t("subscriptions.list")}>
          <header className="wallet-panel__header">
            <h2>{t("subscriptions.list")}</h2>
            <button type="button" className="modal-button subscriptions-accent-button" onClick={() => setEditing(null)}>
              {t("subscriptions.add")}
            </button>
          </header>
          <div className="wallet-filters">
            <select value={categoryFilter} aria-label={t("subscriptions.form.category")} onChange={(event) => setCategoryFilter(event.target.value)}>
              <option value="all">{t("subscriptions.allCategories")}</option>
              {categories.map((category) => (
                <option key={category.key} value={category.key}>
                  {category.label}
                </option>
              ))}
            </select>
            <select value={monthFilter ?? ""} aria-label={t("subscriptions.month")} onChange={(event) => setMonthFilter(event.target.value === "" ? null : Number(event.target.value))}>
              <option value="">{t("subscriptions.allMonths")}</option>
              {Array.from({ length: 12 }, (_, index) => (
                <option key={index} value={index + 1}>
                  {format.monthName(year, index + 1)}
                </option>
              ))}
            </select>
            <select value={sort} aria-label={t("subscriptions.sort")} onChange={(event) => setSort(event.target.value as SubscriptionSort)}>
              {SUBSCRIPTION_SORTS.map((option) => (
                <option key={option} value={option}>
                  {t(`subscriptions.sort.${option}`)}
                </option>
              ))}
            </select>
          </div>
          {list.length === 0 ? (
            <p className="empty-panel">{subscriptions.length === 0 ? t("subscriptions.empty") : t("subscriptions.noMatch")}</p>
          ) : (
            <ul className="subscriptions-rows">
              {list.map((subscription) => {
                const avatar = subscriptionAvatar(subscription.name);
                const category = categoryOf(subscription.category);
                const shared = subscription.sharing === "condiviso";
                return (
                  <li key={subscription.id} className="subscriptions-row">
                    <button type="button" className="subscriptions-row__main" onClick={() => setEditing(subscription)}>
                      <span className={avatar.dark ? "subscriptions-avatar is-dark" : "subscriptions-avatar"} style={{ background: avatar.background, color: avatar.foreground }} aria-hidden="true">
                        {avatar.letter}
                      </span>
                      <span className="subscriptions-row__text">
                        <strong>{subscription.name}</strong>
                        {subscription.status !== "attivo" && <span className="wallet-badge">{t(`subscriptions.status.${keySegment(subscription.status)}`)}</span>}
                        <span className="wallet-hint">
                          {showsNextRenewal(subscription, today) ? t("subscriptions.renewsOn", { date: format.date(subscription.renewalDate) }) : t("subscriptions.noNextRenewal")}
                        </span>
                        <span className="wallet-hint">
                          {[category?.label ?? subscription.category, subscription.platform, subscription.billingSource].filter(Boolean).join(" · ")}
                        </span>
                        {shared && subscription.sharedPeople.length > 0 && <span className="wallet-hint">{subscription.sharedPeople.map((person) => person.name).join(", ")}</span>}
                      </span>
                      <span className="subscriptions-row__price">
                        <strong>{format.money(subscription.mySharePrice)}</strong>
                        {shared && subscription.mySharePrice !== subscription.totalPrice && <span className="wallet-hint">{t("subscriptions.ofTotal", { amount: format.money(subscription.totalPrice) })}</span>}
                        <span className="wallet-hint">{t(`subscriptions.frequency.${subscription.frequency}`)}</span>
                      </span>
                    </button>
                    <Switch label={t("subscriptions.inTotals")} checked={!subscription.excludedFromTotals} onChange={() => void actions.toggleExcluded(subscription)} />
                  </li>
                );
              })}
            </ul>
          )}
        </section>
        <section className="wallet-panel subscriptions-payments" aria-label={t("subscriptions.payments")}>
          <h2>{t("subscriptions.payments")}</h2>
          {payments.length === 0 ? (
            <p className="empty-panel">{t("subscriptions.noPayments")}</p>
          ) : (
            <ul>
              {payments.map((payment) => (
                <li key={payment.subscription.id} className={payment.past ? "subscriptions-payment is-past" : "subscriptions-payment"}>
                  <span>{format.date(payment.date, { day: "numeric", month: "short" })}</span>
                  <span>{payment.subscription.name}</span>
                  <strong>{format.money(payment.amount)}</strong>
                </li>
              ))}
            </ul>
          )}
        </section>
      </div>

      {editing !== undefined && (
        <SubscriptionDialog
          subscription={editing && (subscriptions.find((entry) => entry.id === editing.id) ?? editing)}
          categories={categories}
          wallet={wallet}
          today={today}
          onSave={actions.save}
          onDelete={actions.delete}
          onClose={() => setEditing(undefined)}
        />
      )}
    </div>
  );
}
