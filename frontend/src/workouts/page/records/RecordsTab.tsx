import { useMemo, useState } from "react";
import { daysBetween, parseDateText } from "../../../shell/dates";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { computeRecords, recordYears, shownRecords, timeSince } from "../../stats/records";
import { formatUpTo } from "../../../shell/format";
import { workoutStore } from "../../store";

const ALL = "__all__";

/** Personal records: each exercise's heaviest set, ranked. */
export function RecordsTab() {
  const { t, language, locale } = useI18n();
  const { data } = workoutStore.use();
  const [year, setYear] = useState(ALL);
  const [hideZero, setHideZero] = useState(true);
  const [search, setSearch] = useState("");
  const years = useMemo(() => recordYears(data), [data]);
  const records = useMemo(() => computeRecords(data, year === ALL ? null : year, language), [data, year, language]);
  const shown = useMemo(() => shownRecords(records, hideZero, search, locale), [records, hideZero, search, locale]);
  const relative = useMemo(() => new Intl.RelativeTimeFormat(locale, { numeric: "auto" }), [locale]);
  const today = new Date();

  return (
    <div className="workout-records">
      <div className="workout-records__main">
        <header className="workout-filters">
          <select value={year} aria-label={t("desktop.year")} onChange={(event) => setYear(event.target.value)}>
            <option value={ALL}>{t("desktop.all")}</option>
            {years.map((option) => (
              <option key={option} value={option}>
                {option}
              </option>
            ))}
          </select>
          <input className="workout-search" type="search" value={search} placeholder={t("desktop.search.exercises")} aria-label={t("desktop.search.exercises")} onChange={(event) => setSearch(event.target.value)} />
          <button type="button" className={hideZero ? "workout-pill is-active" : "workout-pill"} aria-pressed={hideZero} title={t("desktop.hide.exercises.with.0.kg")} onClick={() => setHideZero((value) => !value)}>
            {hideZero ? t("desktop.zero.on") : t("desktop.zero.off")}
          </button>
        </header>
        {shown.length === 0 ? (
          <p className="empty-panel">{t("desktop.no.records.found.try.a.different.year.or.search")}</p>
        ) : (
          <ol className="workout-record-list">
            {shown.map((record, index) => {
              const date = parseDateText(record.date);
              const since = date ? timeSince(Math.max(0, daysBetween(date, today))) : null;
              return (
                <li key={record.key} className={index < 3 ? `workout-record is-podium is-place-${index + 1}` : "workout-record"}>
                  <span className="workout-record__rank">
                    {index < 3 && <span aria-hidden="true">♛ </span>}
                    {index + 1}
                  </span>
                  <div className="workout-record__main">
                    <strong>{record.title}</strong>
                    <span className="workout-muted">
                      {t("desktop.in")} “{record.sessionTitle}” · {date ? date.toLocaleDateString(locale, { dateStyle: "long" }) : record.date}
                      {since && ` · ${relative.format(-since.value, since.unit)}`}
                    </span>
                  </div>
                  <span className="workout-record__value">
                    {formatUpTo(locale, record.weightKg, 2)} kg × {record.reps}
                  </span>
                </li>
              );
            })}
          </ol>
        )}
      </div>
      <aside className="workout-records__side">
        <article className="summary-card">
          <h3>{t("desktop.how.to.read")}</h3>
          <ul>
            <li>{t("desktop.records.tip.1")}</li>
            <li>{t("desktop.records.tip.2")}</li>
            <li>{t("desktop.records.tip.3")}</li>
          </ul>
        </article>
        <article className="summary-card">
          <h3>{t("desktop.active.filters")}</h3>
          <dl>
            <dt>{t("desktop.year")}</dt>
            <dd>{year === ALL ? t("desktop.all") : year}</dd>
            <dt>{t("desktop.search")}</dt>
            <dd>{search.trim() ? `“${search.trim()}”` : "—"}</dd>
            <dt>0 kg</dt>
            <dd>{hideZero ? t("desktop.zero.on") : t("desktop.zero.off")}</dd>
          </dl>
        </article>
      </aside>
    </div>
  );
}
