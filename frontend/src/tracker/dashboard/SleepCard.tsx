import { useI18n } from "../../shell/i18n/LanguageProvider";
import type { SleepEntry } from "../model/types";
import { durationText } from "../time/timer";
import { dateWith } from "../../shell/format";
import { minutesClock, sleepSummary } from "./sleepStats";

/** The period's nights: average, typical times, a bar per night, nights of seven hours and regularity. */
export function SleepCard({ title, entries }: { title: string; entries: readonly SleepEntry[] }) {
  const { t, locale } = useI18n();
  const summary = sleepSummary(entries);
  return (
    <article className="tracker-card tracker-card--wide tracker-sleep-card">
      <h3>{t("tracker.sleep.dashboard.title", { period: title })}</h3>
      {summary.nights.length === 0 ? (
        <p className="tracker-chart__empty">{t("tracker.sleep.dashboard.empty")}</p>
      ) : (
        <>
          <dl className="tracker-facts">
            <div>
              <dt>{t("tracker.sleep.average")}</dt>
              <dd>{durationText(summary.averageMinutes ?? 0)}</dd>
            </div>
            <div>
              <dt>{t("tracker.sleep.nights")}</dt>
              <dd>{summary.nights.length}</dd>
            </div>
            <div>
              <dt>{t("tracker.sleep.typicalBedtime")}</dt>
              <dd>{minutesClock(summary.typicalBedtime)}</dd>
            </div>
            <div>
              <dt>{t("tracker.sleep.typicalWake")}</dt>
              <dd>{minutesClock(summary.typicalWake)}</dd>
            </div>
            <div>
              <dt>{t("tracker.sleep.dashboard.goal")}</dt>
              <dd>
                {summary.goalNights}/{summary.nights.length}
              </dd>
            </div>
            <div>
              <dt>{t("tracker.sleep.dashboard.regularity")}</dt>
              <dd>{summary.regularity === null ? "--" : `±${summary.regularity} min`}</dd>
            </div>
          </dl>
          <figure className="tracker-sleep-bars">
            <div role="list">
              {summary.bars.map((bar) => {
                const label = `${dateWith(locale, bar.date, { day: "numeric", month: "long" })}: ${durationText(bar.minutes)}`;
                return (
                  <div key={bar.date} role="listitem" className="tracker-sleep-bars__bar" title={label} aria-label={label}>
                    <span style={{ height: `${bar.height}%` }} />
                    <small>{Number(bar.date.slice(8))}</small>
                  </div>
                );
              })}
            </div>
            <figcaption>{t("tracker.sleep.dashboard.target")}</figcaption>
          </figure>
        </>
      )}
    </article>
  );
}
