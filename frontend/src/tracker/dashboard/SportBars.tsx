import { useI18n } from "../../shell/i18n/LanguageProvider";
import { monthName } from "../../shell/format";
import { barHeights, seriesSummary, type SeriesPoint } from "./stats";

/** One bar per month or day, the largest 108 pixels high, captioned with the average over active points. */
export function SportBars({ points, yearView }: { points: readonly SeriesPoint[]; yearView: boolean }) {
  const { t, locale } = useI18n();
  const heights = barHeights(points.map((point) => point.value));
  const { average } = seriesSummary(points);
  return (
    <figure className="tracker-bars">
      <div className="tracker-bars__plot" role="list">
        {points.map((point, index) => {
          const label = yearView ? monthName(locale, point.index + 1, "short").slice(0, 3) : String(point.index + 1);
          return (
            <div key={point.index} className="tracker-bars__bar" role="listitem" aria-label={`${label}: ${point.value} min`} title={`${label}: ${point.value} min`}>
              <span style={{ height: `${heights[index]}px` }} className={point.value > 0 ? "is-active" : undefined} />
              <small>{label}</small>
            </div>
          );
        })}
      </div>
      <figcaption>{t("tracker.dashboard.average", { value: average === null ? "n/d" : `${Math.round(average)} min` })}</figcaption>
    </figure>
  );
}
