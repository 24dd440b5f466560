import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { parseMonthText } from "../../calendar";
import type { ForecastOccurrence, ForecastProjection } from "../../forecast";
import { ForecastChart } from "../charts/ForecastChart";
import { Switch } from "../fields/Fields";
import { FREQUENCY_KEYS, type MoneyFormat } from "../labels";

/** The projected balances of twelve months and the planned items, with their confirmation. */
export function ForecastTab({
  projection,
  occurrences,
  monthFilter,
  onMonthFilter,
  includeSubscriptions,
  onIncludeSubscriptions,
  hasInvestments,
  taxActive,
  format,
  onNewEntry,
  onOpenOccurrence,
  onConfirm,
}: {
  projection: ForecastProjection;
  occurrences: readonly ForecastOccurrence[];
  monthFilter: string | null;
  onMonthFilter: (month: string | null) => void;
  includeSubscriptions: boolean;
  onIncludeSubscriptions: (include: boolean) => void;
  hasInvestments: boolean;
  taxActive: boolean;
  format: MoneyFormat;
  onNewEntry: () => void;
  onOpenOccurrence: (occurrence: ForecastOccurrence) => void;
  onConfirm: (occurrence: ForecastOccurrence) => void;
}) {
  const { t } = useI18n();
  const planned = occurrences.filter((occurrence) => !occurrence.isConfirmed);
  const plannedIncome = planned.filter((occurrence) => occurrence.type === "income").reduce((sum, occurrence) => sum + occurrence.amount, 0);
  const plannedExpense = planned.filter((occurrence) => occurrence.type === "expense").reduce((sum, occurrence) => sum + occurrence.amount, 0);
  const lastTotal = projection.totals[projection.totals.length - 1] ?? projection.totalCurrent;
  const monthName = (month: string) => {
    const parts = parseMonthText(month);
    return parts ? `${format.monthName(parts.year, parts.month)} ${parts.year}` : month;
  };
  const shortMonth = (month: string) => {
    const parts = parseMonthText(month);
    return parts ? `${format.monthName(parts.year, parts.month).slice(0, 3)} ${String(parts.year).slice(2)}` : month;
  };
  const lastMonth = projection.months[projection.months.length - 1]?.month ?? "";
  const overdue = planned.filter((occurrence) => occurrence.isOverdue);
  const firstMonth = projection.months[0]?.month ?? "";
  const upcoming = planned.filter((occurrence) => !occurrence.isOverdue && occurrence.date.slice(0, 7) >= firstMonth && (monthFilter === null || occurrence.date.startsWith(monthFilter)));
  const byMonth = new Map<string, ForecastOccurrence[]>();
  for (const occurrence of upcoming) byMonth.set(occurrence.date.slice(0, 7), [...(byMonth.get(occurrence.date.slice(0, 7)) ?? []), occurrence]);

  const itemLabel = (occurrence: ForecastOccurrence) => {
    if (occurrence.sourceType === "credit-card-estimate") return t("wallet.forecast.cardEstimate");
    if (occurrence.sourceType === "credit-card-statement") return t("wallet.creditCard.debit");
    if (occurrence.description) return occurrence.description;
    return occurrence.sourceType === "subscription" ? t("wallet.forecast.subscription") : t("wallet.forecast.entry");
  };
  const item = (occurrence: ForecastOccurrence) => (
    <li key={occurrence.key} className="wallet-forecast-item">
      <button type="button" className="wallet-forecast-item__main" onClick={() => onOpenOccurrence(occurrence)}>
        <span className="wallet-forecast-item__date">{format.date(occurrence.date, { day: "numeric", month: "short" })}</span>
        <span className="wallet-forecast-item__label">{itemLabel(occurrence)}</span>
        <span className="wallet-forecast-item__badges">
          {occurrence.sourceType === "subscription" && <span className="wallet-badge">{t("wallet.forecast.subscription")}</span>}
          {occurrence.sourceType === "credit-card-estimate" && <span className="wallet-badge">{t("wallet.forecast.cardEstimate")}</span>}
          {occurrence.sourceType === "credit-card-statement" && <span className="wallet-badge">{t("wallet.forecast.closedStatement")}</span>}
          {occurrence.sourceType === "entry" && occurrence.frequency !== "once" && <span className="wallet-badge">{t(FREQUENCY_KEYS[occurrence.frequency])}</span>}
          {occurrence.isOverdue && <span className="wallet-badge wallet-badge--warn">{t("wallet.forecast.toConfirm")}</span>}
        </span>
        <span className={`wallet-forecast-item__amount wallet-balance wallet-forecast-item__amount--${occurrence.type}`}>
          {occurrence.type === "income" ? "+" : occurrence.type === "expense" ? "-" : ""}
          {format.money(occurrence.amount)}
        </span>
      </button>
      {occurrence.isOverdue && occurrence.isConfirmable && (
        <button type="button" className="btn-secondary" onClick={() => onConfirm(occurrence)}>
          {t("wallet.forecast.confirm")}
        </button>
      )}
    </li>
  );

  return (
    <div className="wallet-forecast">
      <dl className="wallet-figures">
        <div>
          <dt>{t("wallet.forecast.today")}</dt>
          <dd className="wallet-balance">{format.money(projection.totalCurrent)}</dd>
        </div>
        <div>
          <dt>{t("wallet.forecast.projected", { month: monthName(lastMonth) })}</dt>
          <dd className="wallet-balance">
            {format.money(lastTotal)} <small>{format.signed(lastTotal - projection.totalCurrent)}</small>
          </dd>
        </div>
        <div>
          <dt>{t("wallet.forecast.plannedIncome")}</dt>
          <dd className="wallet-balance">{format.money(plannedIncome)}</dd>
        </div>
        <div>
          <dt>{t("wallet.forecast.plannedExpense")}</dt>
          <dd className="wallet-balance">{format.money(plannedExpense)}</dd>
        </div>
      </dl>
      <div className="wallet-forecast__options">
        <Switch label={t("wallet.forecast.includeSubscriptions")} checked={includeSubscriptions} onChange={onIncludeSubscriptions} />
        <button type="button" className="modal-button wallet-accent-button" onClick={onNewEntry}>
          {t("wallet.menu.newForecast")}
        </button>
      </div>
      <section className="wallet-panel" aria-label={t("wallet.forecast.chart")}>
        <h2>{t("wallet.forecast.chart")}</h2>
        <ForecastChart
          labels={[t("wallet.forecast.now"), ...projection.months.map((month) => shortMonth(month.month))]}
          values={[projection.totalCurrent, ...projection.totals]}
          formatValue={format.axis}
          label={t("wallet.forecast.chart")}
        />
      </section>
      {hasInvestments && <p className="wallet-hint">{t("wallet.forecast.investmentsConstant")}</p>}
      {taxActive && <p className="wallet-hint">{t("wallet.forecast.taxHint")}</p>}
      <section className="wallet-panel" aria-label={t("wallet.forecast.table")}>
        <div className="wallet-report__table">
          <table className="wallet-forecast-table">
            <thead>
              <tr>
                <th scope="col">{t("wallet.forecast.account")}</th>
                <th scope="col">{t("wallet.forecast.now")}</th>
                {projection.months.map((month) => (
                  <th key={month.month} scope="col">
                    <button
                      type="button"
                      className={monthFilter === month.month ? "wallet-month-filter is-active" : "wallet-month-filter"}
                      aria-pressed={monthFilter === month.month}
                      onClick={() => onMonthFilter(monthFilter === month.month ? null : month.month)}
                    >
                      {monthName(month.month)}
                    </button>
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {projection.rows.map((row) => (
                <tr key={row.accountId}>
                  <th scope="row">{row.name}</th>
                  <td className="wallet-balance">{cell(row.isCard, row.current)}</td>
                  {row.balances.map((balance, index) => (
                    <td key={projection.months[index].month} className="wallet-balance">
                      {cell(row.isCard, balance)}
                      <small className="wallet-forecast-table__delta">{Math.abs(row.deltas[index]) < 0.005 ? "=" : format.signed(row.deltas[index])}</small>
                    </td>
                  ))}
                </tr>
              ))}
            </tbody>
            <tfoot>
              <tr>
                <th scope="row">{t("wallet.report.total")}</th>
                <td className="wallet-balance">{format.money(projection.totalCurrent)}</td>
                {projection.totals.map((total, index) => (
                  <td key={projection.months[index].month} className="wallet-balance">
                    {format.money(total)}
                  </td>
                ))}
              </tr>
            </tfoot>
          </table>
        </div>
      </section>
      <section className="wallet-panel" aria-label={t("wallet.forecast.toConfirm")}>
        <h2>{t("wallet.forecast.toConfirm")}</h2>
        {overdue.length === 0 ? <p className="wallet-hint">{t("wallet.forecast.nothingToConfirm")}</p> : <ul className="wallet-forecast-list">{overdue.map(item)}</ul>}
      </section>
      <section className="wallet-panel" aria-label={t("wallet.forecast.upcoming")}>
        <header className="wallet-panel__header">
          <h2>{t("wallet.forecast.upcoming")}</h2>
          {monthFilter !== null && (
            <button type="button" className="wallet-link" onClick={() => onMonthFilter(null)}>
              {t("wallet.period.showAll")}
            </button>
          )}
        </header>
        {byMonth.size === 0 ? (
          <p className="empty-panel">{t("wallet.forecast.empty")}</p>
        ) : (
          [...byMonth].map(([month, items]) => (
            <div key={month} className="wallet-day">
              <h3 className="wallet-day__label">{monthName(month)}</h3>
              <ul className="wallet-forecast-list">{items.map(item)}</ul>
            </div>
          ))
        )}
      </section>
    </div>
  );

  function cell(isCard: boolean, balance: number) {
    if (!isCard) return format.money(balance);
    return balance <= 0 ? `${t("wallet.creditCard.due")} ${format.money(Math.abs(balance))}` : `${t("wallet.forecast.credit")} ${format.money(balance)}`;
  }
}
