import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { CategoryType } from "../../types";
import { CategoryRing } from "../charts/CategoryRing";
import { walletCategoryLabel, type MoneyFormat } from "../labels";
import type { CategoryTotal } from "../walletView";

const UNCATEGORISED_COLOR: Readonly<Record<CategoryType, string>> = { expense: "#ef8f73", income: "#8ad8a8" };

/** The period's income or expense by category, as a ring and as bars. */
export function CategoryInsights({
  type,
  onType,
  totals,
  format,
  onOpenCategories,
}: {
  type: CategoryType;
  onType: (type: CategoryType) => void;
  totals: readonly CategoryTotal[];
  format: MoneyFormat;
  onOpenCategories: () => void;
}) {
  const { t } = useI18n();
  const sum = totals.reduce((total, entry) => total + entry.total, 0);
  const largest = totals[0]?.total ?? 0;
  const color = (entry: CategoryTotal) => entry.category?.color ?? UNCATEGORISED_COLOR[type];
  return (
    <section className="wallet-panel wallet-insights" aria-label={t("wallet.insights.title")}>
      <header className="wallet-panel__header">
        <h2>{t("wallet.insights.title")}</h2>
        <div className="wallet-type-switch" role="group" aria-label={t("wallet.insights.title")}>
          {(["expense", "income"] as const).map((option) => (
            <button key={option} type="button" className={type === option ? "is-active" : ""} aria-pressed={type === option} onClick={() => onType(option)}>
              {t(`wallet.summary.${option}`)}
            </button>
          ))}
        </div>
      </header>
      <div className="wallet-insights__body">
        <CategoryRing segments={totals.map((entry) => ({ color: color(entry), value: entry.total }))} center={format.money(sum)} label={t("wallet.insights.title")} />
        {totals.length === 0 ? (
          <p className="wallet-hint">{t("wallet.insights.empty")}</p>
        ) : (
          <ul className="wallet-bars">
            {totals.map((entry) => (
              <li key={entry.category?.id ?? "none"}>
                <span className="wallet-bars__label">{entry.category ? walletCategoryLabel(entry.category, t) : t("wallet.category.none")}</span>
                <span className="wallet-bars__track">
                  <span className="wallet-bars__fill" style={{ width: `${largest > 0 ? (entry.total / largest) * 100 : 0}%`, background: color(entry) }} />
                </span>
                <span className="wallet-balance">{format.money(entry.total)}</span>
              </li>
            ))}
          </ul>
        )}
      </div>
      <button type="button" className="wallet-link" onClick={onOpenCategories}>
        {t("wallet.insights.manageCategories")}
      </button>
    </section>
  );
}
