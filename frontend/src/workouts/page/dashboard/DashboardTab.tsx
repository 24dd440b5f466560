import { useMemo, useState } from "react";
import { dateFormatter } from "../../../shell/format";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { dashboardYears, EMPTY_RING_COLOR, heatMap, sessionSummaries, TYPE_COLORS, yearFigures } from "../../stats/dashboard";
import { workoutStore } from "../../store";

const CELL = 16.4;
const LEFT = 48;

function TypeRing({ types, noData }: { types: { title: string; count: number }[]; noData: string }) {
  const top = types.slice(0, 6);
  const total = top.reduce((sum, type) => sum + type.count, 0);
  const circumference = 2 * Math.PI * 52;
  let offset = 0;
  return (
    <div className="workout-ring">
      <svg viewBox="0 0 140 140" role="img" aria-label={top.map((type) => `${type.title} ${type.count}`).join(", ") || noData}>
        {total === 0 ? (
          <circle cx="70" cy="70" r="52" fill="none" stroke={EMPTY_RING_COLOR} strokeWidth="18" />
        ) : (
          top.map((type, index) => {
            const length = (type.count / total) * circumference;
            const segment = (
              <circle
                key={type.title}
                cx="70"
                cy="70"
                r="52"
                fill="none"
                stroke={TYPE_COLORS[index]}
                strokeWidth="18"
                strokeDasharray={`${length} ${circumference - length}`}
                strokeDashoffset={-offset}
                transform="rotate(-90 70 70)"
              />
            );
            offset += length;
            return segment;
          })
        )}
      </svg>
      {total === 0 ? (
        <p className="workout-muted">{noData}</p>
      ) : (
        <ul className="workout-legend">
          {top.map((type, index) => (
            <li key={type.title}>
              <span className="workout-legend__swatch" style={{ background: TYPE_COLORS[index] }} aria-hidden="true" />
              {type.title} <strong>{type.count}</strong>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

/** The year at a glance: four figures, workouts per month, types and the day heat map. */
export function DashboardTab() {
  const { t, locale } = useI18n();
  const cellTitle = useMemo(() => dateFormatter(locale, { dateStyle: "medium" }), [locale]);
  const { data } = workoutStore.use();
  const summaries = useMemo(() => sessionSummaries(data), [data]);
  const years = useMemo(() => dashboardYears(summaries, new Date().getFullYear()), [summaries]);
  const [chosen, setChosen] = useState<number | null>(null);
  const year = chosen !== null && years.includes(chosen) ? chosen : years[0];
  const at = years.indexOf(year);
  const figures = useMemo(() => yearFigures(summaries, year), [summaries, year]);
  const map = useMemo(() => heatMap(summaries, year), [summaries, year]);
  const largest = Math.max(1, ...figures.perMonth);
  const monthName = (month: number, style: "short" | "long") => new Date(year, month, 1).toLocaleDateString(locale, { month: style });
  const hours = Number.isInteger(figures.hours) ? String(figures.hours) : figures.hours.toLocaleString(locale, { minimumFractionDigits: 1 });

  return (
    <div className="workout-dashboard">
      <header className="workout-dashboard__head">
        <button type="button" className="workout-icon-button" aria-label={t("desktop.previous.year")} disabled={at >= years.length - 1} onClick={() => setChosen(years[at + 1])}>
          ‹
        </button>
        <h2>{year}</h2>
        <button type="button" className="workout-icon-button" aria-label={t("desktop.next.year")} disabled={at <= 0} onClick={() => setChosen(years[at - 1])}>
          ›
        </button>
      </header>
      <div className="workout-cards">
        <article className="summary-card">
          <span>{t("workout.stat.workouts")}</span>
          <strong data-figure="workouts">{figures.workouts}</strong>
          <small>YTD</small>
        </article>
        <article className="summary-card">
          <span>{t("workout.stat.totalHours")}</span>
          <strong>{hours}</strong>
          <small>YTD</small>
        </article>
        <article className="summary-card">
          <span>{t("workout.stat.totalVolume")}</span>
          <strong>{Math.round(figures.volumeKg).toLocaleString(locale)}</strong>
          <small>{t("workout.stat.volumeHint")}</small>
        </article>
        <article className="summary-card">
          <span>{t("workout.stat.uniqueExercises")}</span>
          <strong>{figures.uniqueExercises}</strong>
          <small>YTD</small>
        </article>
      </div>
      <div className="workout-dashboard__charts">
        <section className="workout-panel">
          <h3>{t("workout.chart.monthlyTitle")}</h3>
          <div className="workout-bars">
            {figures.perMonth.map((count, month) => (
              <div key={month} className="workout-bar">
                <span className="workout-bar__count">{count}</span>
                <span className="workout-bar__track">
                  <span className="workout-bar__fill" style={{ height: `${(count / largest) * 100}%` }} />
                </span>
                <span className="workout-bar__label">{monthName(month, "short")}</span>
              </div>
            ))}
          </div>
        </section>
        <section className="workout-panel">
          <h3>{t("workout.chart.distribution")}</h3>
          <TypeRing types={figures.types} noData={t("workout.noData")} />
        </section>
      </div>
      <section className="workout-panel workout-heat">
        <h3>{t("workout.heatmap.title")}</h3>
        <div className="workout-heat__frame">
          <div className="workout-heat__months" style={{ width: LEFT + CELL * map.weeks.length }}>
            {map.monthColumns.map((column, month) => (
              <span key={month} style={{ left: LEFT + CELL * column }}>
                {monthName(month, "short").toLocaleUpperCase(locale)}
              </span>
            ))}
          </div>
          <div className="workout-heat__grid">
            <div className="workout-heat__days" aria-hidden="true">
              <span>{t("workout.weekday.mon")}</span>
              <span />
              <span>{t("workout.weekday.wed")}</span>
              <span />
              <span>{t("workout.weekday.fri")}</span>
              <span />
              <span />
            </div>
            {map.weeks.map((week) => (
              <div key={week[0].date} className="workout-heat__week">
                {week.map((cell) => (
                  <span key={cell.date} className={`heat-cell heat-${cell.level}${cell.inYear ? "" : " heat-cell--outside"}`} title={cell.inYear ? cellTitle(cell.date) : undefined} data-date={cell.date} />
                ))}
              </div>
            ))}
          </div>
        </div>
        <div className="workout-heat__legend">
          <span>{t("workout.heatmap.less")}</span>
          {[0, 1, 2, 3].map((level) => (
            <span key={level} className={`heat-cell heat-${level}`} aria-hidden="true" />
          ))}
          <span>{t("workout.heatmap.more")}</span>
        </div>
      </section>
    </div>
  );
}
