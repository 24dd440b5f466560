import { useMemo, useState } from "react";
import { DatePicker } from "../../shell/DatePicker";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { dateWith, formatNumber } from "../../shell/format";
import type { MeasurementEntry } from "./metrics";
import { metricLabelKey } from "./metrics";
import { MetricChart } from "./MetricChart";
import { changeText, metricTrends, rowsInRange } from "./trends";

const TREND_KEYS = { improved: "measurements.trendImproved", decline: "measurements.trendDecline", stable: "measurements.trendStable" } as const;

/** Each metric's trend over an optional range of dates. */
export function DashboardMode({ entries }: { entries: readonly MeasurementEntry[] }) {
  const { t, locale, language } = useI18n();
  const [from, setFrom] = useState("");
  const [to, setTo] = useState("");
  const rows = useMemo(() => rowsInRange(entries, from, to), [entries, from, to]);
  const trends = useMemo(() => metricTrends(rows), [rows]);
  const one = (value: number) => formatNumber(locale, value, 1);
  const medium = (date: string) => dateWith(locale, date, { dateStyle: "medium" });
  const short = (date: string) => dateWith(locale, date, { day: "2-digit", month: "2-digit" });
  const count = (trend: keyof typeof TREND_KEYS) => trends.filter((item) => item.trend === trend).length;

  return (
    <div className="measurements-dashboard">
      <div className="measurements-dashboard__range">
        <DatePicker label={t("measurements.from")} value={from} language={language} onChange={setFrom} />
        <DatePicker label={t("measurements.to")} value={to} language={language} onChange={setTo} />
      </div>
      <section className="measurements-dashboard__summary">
        <p>
          {rows.length === 0
            ? t("measurements.addFirst")
            : t("measurements.summary", { count: rows.length, range: `${medium(rows[0].date)} - ${medium(rows[rows.length - 1].date)}` })}
        </p>
        <ul>
          <li className="is-improved">{t("measurements.improving", { count: count("improved") })}</li>
          <li className="is-decline">{t("measurements.declining", { count: count("decline") })}</li>
          <li className="is-stable">{t("measurements.stable", { count: count("stable") })}</li>
        </ul>
      </section>
      <div className="measurements-dashboard__cards">
        {trends.map((item) => {
          const values = item.series.map((point) => point.value);
          const label = t(metricLabelKey(item.metric.key));
          return (
            <article key={item.metric.key} className={`measurements-trend measurements-trend--${item.trend}`} data-metric={item.metric.key}>
              <header>
                <h3>{label}</h3>
                <span className="measurements-trend__badge">{t(TREND_KEYS[item.trend])}</span>
              </header>
              {values.length === 0 ? <p className="tracker-chart__empty">{t("measurements.chartEmpty")}</p> : <MetricChart values={values} label={label} />}
              {values.length > 0 && (
                <p className="measurements-trend__range">
                  <span>{`Max: ${one(Math.max(...values))} cm`}</span>
                  <span>{`Min: ${one(Math.min(...values))} cm`}</span>
                  <span>
                    {short(item.series[0].date)} → {short(item.series[item.series.length - 1].date)}
                  </span>
                </p>
              )}
              <dl className="tracker-facts">
                <div>
                  <dt>{t("measurements.latest")}</dt>
                  <dd>{item.latest === null ? "n/d" : `${one(item.latest)} cm`}</dd>
                </div>
                <div>
                  <dt>{t("measurements.totalChange")}</dt>
                  <dd>{changeText(item.totalChange, one)}</dd>
                </div>
                <div>
                  <dt>{t("measurements.lastChange")}</dt>
                  <dd>{changeText(item.lastChange, one)}</dd>
                </div>
                <div>
                  <dt>{t("measurements.samples", { count: values.length })}</dt>
                  <dd />
                </div>
              </dl>
            </article>
          );
        })}
      </div>
    </div>
  );
}
