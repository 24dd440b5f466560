import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { MoneyFormat } from "../labels";
import type { BalanceTrend, PeriodFigures } from "../walletView";

/** The hero of the page: total and liquid balance, the period's figures and the trend. */
export function SummaryHero({
  total,
  liquid,
  figures,
  trend,
  reserveLeftOut,
  hidden,
  onToggleHidden,
  format,
}: {
  total: number;
  liquid: number;
  figures: PeriodFigures;
  trend: BalanceTrend;
  reserveLeftOut: boolean;
  hidden: boolean;
  onToggleHidden: () => void;
  format: MoneyFormat;
}) {
  const { t } = useI18n();
  return (
    <section className="wallet-hero" aria-label={t("wallet.summary.title")}>
      <div className="wallet-hero__main">
        <p className="eyebrow">{reserveLeftOut ? t("wallet.summary.available") : t("wallet.summary.total")}</p>
        <p className="wallet-hero__amount wallet-balance wallet-balance--main" data-testid="wallet-total">
          {format.money(total)}
        </p>
        <p className="wallet-hero__sub">
          {t("wallet.summary.liquid")} <span className="wallet-balance">{format.money(liquid)}</span>
          {trend.percent !== null && (
            <span className={trend.percent >= 0 ? "wallet-trend wallet-trend--up" : "wallet-trend wallet-trend--down"}>{format.percent(trend.percent)}</span>
          )}
        </p>
      </div>
      <dl className="wallet-hero__figures">
        <div>
          <dt>{t("wallet.summary.income")}</dt>
          <dd className="wallet-balance">{format.money(figures.income)}</dd>
        </div>
        <div>
          <dt>{t("wallet.summary.expense")}</dt>
          <dd className="wallet-balance">{format.money(figures.expense)}</dd>
        </div>
        <div>
          <dt>{t("wallet.summary.saving")}</dt>
          <dd className="wallet-balance">{format.signed(figures.saving)}</dd>
        </div>
      </dl>
      <button type="button" className="wallet-hero__toggle" aria-pressed={hidden} onClick={onToggleHidden}>
        {hidden ? t("wallet.summary.showBalances") : t("wallet.summary.hideBalances")}
      </button>
    </section>
  );
}
