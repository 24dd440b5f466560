import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { parseMonthText } from "../../calendar";
import { filterInvestments, INVESTMENT_GROUPS, INVESTMENT_SORTS, investmentDetailStats, investmentFigures, type InvestmentGroup, type InvestmentSort, type InvestmentSummary, type TimelinePoint } from "../../investments";
import { InvestmentChart, type ChartSeries } from "../charts/InvestmentChart";
import { Sparkline } from "../charts/Sparkline";
import { investmentTypeLabel, type MoneyFormat } from "../labels";

export interface InvestmentListState {
  search: string;
  group: InvestmentGroup;
  sort: InvestmentSort;
}

const SERIES: readonly ChartSeries[] = ["value", "invested", "profitPercent", "monthlyReturn"];

/** The investments' figures and list, or one investment's detail. */
export function InvestmentsTab({
  summaries,
  selectedMonth,
  listState,
  onListState,
  selectedId,
  onSelect,
  detailYear,
  format,
  onNew,
  onEdit,
  onValuation,
}: {
  summaries: readonly InvestmentSummary[];
  selectedMonth: string | null;
  listState: InvestmentListState;
  onListState: (state: InvestmentListState) => void;
  selectedId: string | null;
  onSelect: (id: string | null) => void;
  /** The detail's year filter: null for all points. */
  detailYear: number | null;
  format: MoneyFormat;
  onNew: () => void;
  onEdit: (summary: InvestmentSummary) => void;
  onValuation: (investmentId: string, point: TimelinePoint | null) => void;
}) {
  const { t, locale } = useI18n();
  const selected = summaries.find((summary) => summary.investment.id === selectedId);
  if (selected) return <InvestmentDetail summary={selected} year={detailYear} format={format} onBack={() => onSelect(null)} onEdit={() => onEdit(selected)} onValuation={onValuation} />;
  const figures = investmentFigures(summaries, selectedMonth);
  const list = filterInvestments(summaries, { ...listState, typeLabel: (type) => investmentTypeLabel(type, t), locale });
  return (
    <div className="wallet-investments">
      <dl className="wallet-figures">
        <div>
          <dt>{t("wallet.investments.value")}</dt>
          <dd className="wallet-balance">{format.money(figures.currentValue)}</dd>
        </div>
        <div>
          <dt>{t("wallet.investments.invested")}</dt>
          <dd className="wallet-balance">{format.money(figures.investedCapital)}</dd>
        </div>
        <div>
          <dt>{t("wallet.investments.profit")}</dt>
          <dd className="wallet-balance">
            {format.signed(figures.profit)} <small>{format.percent(figures.profitPercent)}</small>
          </dd>
        </div>
        <div>
          <dt>{t("wallet.investments.monthProfit")}</dt>
          <dd className="wallet-balance">
            {figures.monthReturn === null ? (
              <>
                - <small>{t("wallet.investments.selectMonth")}</small>
              </>
            ) : (
              <>
                {format.signed(figures.monthReturn)} <small>{format.percent(figures.monthReturnPercent ?? 0)}</small>
              </>
            )}
          </dd>
        </div>
      </dl>
      <div className="wallet-filters">
        <input
          type="search"
          value={listState.search}
          placeholder={t("wallet.investments.search")}
          aria-label={t("wallet.investments.search")}
          onChange={(event) => onListState({ ...listState, search: event.target.value })}
        />
        <div className="wallet-type-switch" role="group" aria-label={t("wallet.investments.group")}>
          {INVESTMENT_GROUPS.map((group) => (
            <button key={group} type="button" className={listState.group === group ? "is-active" : ""} aria-pressed={listState.group === group} onClick={() => onListState({ ...listState, group })}>
              {t(`wallet.investments.group.${group}`)}
            </button>
          ))}
        </div>
        <select value={listState.sort} aria-label={t("wallet.investments.sort")} onChange={(event) => onListState({ ...listState, sort: event.target.value as InvestmentSort })}>
          {INVESTMENT_SORTS.map((sort) => (
            <option key={sort} value={sort}>
              {t(`wallet.investments.sort.${sort}`)}
            </option>
          ))}
        </select>
      </div>
      {list.length === 0 ? (
        <div className="empty-panel">
          <p>{summaries.length === 0 ? t("wallet.investments.empty") : t("wallet.investments.noMatch")}</p>
          {summaries.length === 0 && (
            <button type="button" className="modal-button wallet-accent-button" onClick={onNew}>
              {t("wallet.menu.newInvestment")}
            </button>
          )}
        </div>
      ) : (
        <ul className="wallet-investment-list">
          {list.map((summary) => (
            <li key={summary.investment.id}>
              <button type="button" className="wallet-investment-card" onClick={() => onSelect(summary.investment.id)}>
                <span className="wallet-investment-card__head">
                  <strong>{summary.investment.name}</strong>
                  <span className="wallet-hint">
                    {investmentTypeLabel(summary.investment.type, t)}
                    {summary.investment.platform ? ` · ${summary.investment.platform}` : ""}
                  </span>
                </span>
                <span className="wallet-investment-card__value wallet-balance">{format.money(summary.currentValue)}</span>
                <span className={summary.profit >= 0 ? "wallet-trend wallet-trend--up" : "wallet-trend wallet-trend--down"}>
                  {format.signed(summary.profit)} ({format.percent(summary.profitPercent)})
                </span>
                {summary.timeline.length >= 2 ? (
                  <Sparkline
                    values={summary.timeline.map((point) => point.totalValue)}
                    reference={summary.timeline.map((point) => point.investedCapital)}
                    color={summary.profit >= 0 ? "#4ade80" : "#f87171"}
                    label={summary.investment.name}
                  />
                ) : (
                  <span className="wallet-hint">{t("desktop.investment.chart.needsMore")}</span>
                )}
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

function InvestmentDetail({
  summary,
  year,
  format,
  onBack,
  onEdit,
  onValuation,
}: {
  summary: InvestmentSummary;
  year: number | null;
  format: MoneyFormat;
  onBack: () => void;
  onEdit: () => void;
  onValuation: (investmentId: string, point: TimelinePoint | null) => void;
}) {
  const { t } = useI18n();
  const [series, setSeries] = useState<ChartSeries>("value");
  const points = year === null ? summary.timeline : summary.timeline.filter((point) => point.referenceMonth.startsWith(`${year}-`));
  const stats = investmentDetailStats(points);
  const monthLabel = (month: string) => {
    const parts = parseMonthText(month);
    return parts ? `${format.monthName(parts.year, parts.month).slice(0, 3)} ${String(parts.year).slice(2)}` : month;
  };
  const chartValue = (value: number) => (series === "profitPercent" ? format.percent(value, 1) : format.money(value));
  const chartTick = (value: number) => (series === "profitPercent" ? format.percent(value, 1) : format.axis(value));
  return (
    <section className="wallet-panel wallet-investment-detail" aria-label={summary.investment.name}>
      <header className="wallet-panel__header">
        <div>
          <button type="button" className="wallet-link" onClick={onBack}>
            ← {t("wallet.investments.back")}
          </button>
          <h2>{summary.investment.name}</h2>
          <p className="wallet-hint">{investmentTypeLabel(summary.investment.type, t)}</p>
        </div>
        <div className="wallet-panel__actions">
          <button type="button" className="btn-secondary" onClick={onEdit}>
            {t("common.edit")}
          </button>
          <button type="button" className="modal-button wallet-accent-button" onClick={() => onValuation(summary.investment.id, null)}>
            {t("wallet.valuation.add")}
          </button>
        </div>
      </header>
      <dl className="wallet-figures">
        <div>
          <dt>{t("wallet.investments.chart.value")}</dt>
          <dd className="wallet-balance">{format.money(stats.last?.totalValue ?? 0)}</dd>
        </div>
        <div>
          <dt>{t("wallet.investments.chart.invested")}</dt>
          <dd className="wallet-balance">{format.money(stats.last?.investedCapital ?? 0)}</dd>
        </div>
        <div>
          <dt>{t("wallet.investments.profit")}</dt>
          <dd className="wallet-balance">
            {format.signed(stats.last?.profit ?? 0)} <small>{format.percent(stats.last?.profitPercent ?? 0)}</small>
          </dd>
        </div>
        <div>
          <dt>{t("wallet.investments.bestMonth")}</dt>
          <dd>{stats.bestMonth ? `${monthLabel(stats.bestMonth.referenceMonth)} ${format.signed(stats.bestMonth.monthlyReturn)}` : "-"}</dd>
        </div>
        <div>
          <dt>{t("wallet.investments.worstMonth")}</dt>
          <dd>{stats.worstMonth ? `${monthLabel(stats.worstMonth.referenceMonth)} ${format.signed(stats.worstMonth.monthlyReturn)}` : "-"}</dd>
        </div>
        <div>
          <dt>{t("wallet.investments.averageReturn")}</dt>
          <dd className="wallet-balance">{format.signed(stats.averageMonthlyReturn)}</dd>
        </div>
        <div>
          <dt>{t("wallet.investments.peak")}</dt>
          <dd className="wallet-balance">{format.money(stats.peakValue)}</dd>
        </div>
        <div>
          <dt>{t("wallet.investments.drawdown")}</dt>
          <dd className="wallet-balance">{format.money(stats.maxDrawdown)}</dd>
        </div>
      </dl>
      <div className="wallet-type-switch" role="group" aria-label={t("wallet.investments.series")}>
        {SERIES.map((option) => (
          <button key={option} type="button" className={series === option ? "is-active" : ""} aria-pressed={series === option} onClick={() => setSeries(option)}>
            {t(`wallet.investments.chart.${option}`)}
          </button>
        ))}
      </div>
      {points.length === 0 ? (
        <p className="empty-panel">{t("wallet.investments.noPoints")}</p>
      ) : (
        <InvestmentChart points={points} series={series} formatValue={chartValue} formatTick={chartTick} formatMonth={monthLabel} estimatedLabel={t("wallet.investments.estimated")} label={t(`wallet.investments.chart.${series}`)} />
      )}
      <ul className="wallet-points">
        {[...points].reverse().map((point) => (
          <li key={point.id}>
            <button type="button" className={point.isEstimated ? "wallet-point is-estimated" : "wallet-point"} onClick={() => onValuation(summary.investment.id, point)}>
              <span>{monthLabel(point.referenceMonth)}</span>
              <span className="wallet-balance">{format.money(point.totalValue)}</span>
              <span className="wallet-balance">{format.signed(point.monthlyReturn)}</span>
              <span className="wallet-hint">{point.isEstimated ? t("wallet.investments.estimated") : point.notes}</span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
