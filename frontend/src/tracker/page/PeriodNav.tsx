import { useCallback, useRef, useState } from "react";
import { useDismiss } from "../../shell/useDismiss";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { addNextYear, removeYear, showPeriod } from "../store/trackerStore";
import { canGoBack, nextPeriod, previousPeriod, type Period } from "../store/trackerYears";
import { monthName } from "../../shell/format";

/** The period's title with the steps back and forward, the whole-year switch and the list of years. */
export function PeriodNav({ period, years }: { period: Period; years: readonly number[] }) {
  const { t, locale } = useI18n();
  const [yearsOpen, setYearsOpen] = useState(false);
  const rootRef = useRef<HTMLDivElement>(null);

  const closeYears = useCallback(() => setYearsOpen(false), []);
  useDismiss(yearsOpen, rootRef, closeYears);

  const yearView = period.month === 0;
  const toggleWholeYear = () => {
    const now = new Date();
    showPeriod(yearView ? { year: now.getFullYear(), month: now.getMonth() + 1 } : { year: period.year, month: 0 });
  };
  const nextYear = Math.max(...years) + 1;

  return (
    <div className="tracker-period" ref={rootRef}>
      <button
        type="button"
        className="tracker-period__step"
        aria-label={t("tracker.period.previous")}
        disabled={!canGoBack(period, years)}
        onClick={() => showPeriod(previousPeriod(period))}
      >
        ‹
      </button>
      <button
        type="button"
        className="tracker-period__title"
        aria-haspopup="true"
        aria-expanded={yearsOpen}
        onClick={() => setYearsOpen((open) => !open)}
      >
        <strong>{yearView ? String(period.year) : monthName(locale, period.month)}</strong>
        <span>{yearView ? t("wallet.viewAll") : String(period.year)}</span>
      </button>
      <button type="button" className="tracker-period__step" aria-label={t("tracker.period.next")} onClick={() => showPeriod(nextPeriod(period))}>
        ›
      </button>
      <button type="button" className={`tracker-period__whole${yearView ? " is-active" : ""}`} aria-pressed={yearView} onClick={toggleWholeYear}>
        {t("wallet.viewAll")}
      </button>
      {yearsOpen && (
        <div className="tracker-period__years" role="group" aria-label={t("tracker.years.title")}>
          <p className="eyebrow">{t("tracker.years.title")}</p>
          <ul>
            {years.map((year) => (
              <li key={year} className={year === period.year ? "is-active" : undefined}>
                <button
                  type="button"
                  className="tracker-period__year"
                  aria-current={year === period.year ? "true" : undefined}
                  onClick={() => {
                    showPeriod({ year, month: period.month });
                    setYearsOpen(false);
                  }}
                >
                  {year}
                </button>
                {years.length > 1 && (
                  <button type="button" className="tracker-period__remove" aria-label={t("tracker.years.remove", { year })} onClick={() => removeYear(year)}>
                    ×
                  </button>
                )}
              </li>
            ))}
          </ul>
          <button
            type="button"
            className="btn-secondary tracker-period__add"
            onClick={() => {
              addNextYear();
              setYearsOpen(false);
            }}
          >
            {t("tracker.years.add", { year: nextYear })}
          </button>
        </div>
      )}
    </div>
  );
}
