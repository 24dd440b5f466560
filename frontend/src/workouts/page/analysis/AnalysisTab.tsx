import { useEffect, useMemo, useState } from "react";
import { BodySilhouette } from "../../../shell/body/BodySilhouette";
import { dateWith } from "../../../shell/format";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { MuscleGroup } from "../../catalog/muscleGroups";
import { ANALYSIS_ZONES, bodyHeat, countRange, RADAR, radarPoint, radarShapes } from "../../stats/analysis";
import { previousRange, resolveRange } from "../../stats/ranges";
import { workoutStore } from "../../store";
import { catalogStore, reloadCatalog } from "../catalogStore";
import { DEFAULT_RANGE, RangeControls, type RangeChoice } from "../RangeControls";

/** Which body groups a range trained, on the silhouette and against the range before. */
export function AnalysisTab() {
  const { t, locale } = useI18n();
  const { data } = workoutStore.use();
  const catalog = catalogStore.use();
  const [choice, setChoice] = useState<RangeChoice>(DEFAULT_RANGE);
  const [focus, setFocus] = useState<MuscleGroup | null>(null);
  useEffect(() => {
    if (!catalog.loaded) void reloadCatalog();
  }, [catalog.loaded]);

  const range = useMemo(() => resolveRange(choice.preset, choice.from, choice.to, new Date()), [choice]);
  const before = useMemo(() => previousRange(range), [range]);
  const current = useMemo(() => countRange(data, catalog.rows, range), [data, catalog.rows, range]);
  const previous = useMemo(() => countRange(data, catalog.rows, before), [data, catalog.rows, before]);
  const heat = bodyHeat(current.groups);
  const shapes = radarShapes(current.groups, previous.groups);
  const largest = Math.max(1, ...Object.values(current.groups));
  const focused = ANALYSIS_ZONES.find((zone) => zone.group === focus);
  const day = (date: string) => dateWith(locale, date, { dateStyle: "medium" });

  return (
    <div className="workout-analysis">
      <header className="workout-analysis__head">
        <RangeControls value={choice} onChange={setChoice} />
        <p className="workout-muted">
          {t("desktop.current")}: {day(range.from)} → {day(range.to)} · {current.workouts} workout — {t("desktop.previous.4")}: {day(before.from)} →{" "}
          {day(before.to)} · {previous.workouts} workout
        </p>
      </header>
      <div className="workout-analysis__body">
        <section className="workout-panel workout-analysis__body-map">
          <BodySilhouette zoneIntensity={heat.zones} activeZones={focused?.zones ?? []} label={t("desktop.body.front")} />
        </section>
        <section className="workout-panel">
          <ul className="workout-groups">
            {ANALYSIS_ZONES.map(({ group, labelKey }) => (
              <li
                key={group}
                tabIndex={0}
                className={focus === group ? "workout-group is-focused" : "workout-group"}
                onMouseEnter={() => setFocus(group)}
                onMouseLeave={() => setFocus(null)}
                onFocus={() => setFocus(group)}
                onBlur={() => setFocus(null)}
              >
                <span>{t(labelKey)}</span>
                <strong className="workout-group__current">
                  <span className="sr-only">{t("desktop.current")}: </span>
                  {current.groups[group]}
                </strong>
                <span className="workout-group__previous" title={t("desktop.previous.4")}>
                  <span className="sr-only">{t("desktop.previous.4")}: </span>
                  {previous.groups[group]}
                </span>
                <span className="workout-group__bar">
                  <span style={{ width: `${Math.round((current.groups[group] / largest) * 100)}%` }} />
                </span>
              </li>
            ))}
          </ul>
        </section>
        <section className="workout-panel workout-radar">
          <svg viewBox={`0 0 ${RADAR.size} ${RADAR.size}`} role="img" aria-label={t("desktop.current")}>
            {[0.25, 0.5, 0.75, 1].map((level) => (
              <polygon key={level} className="workout-radar__grid" points={ANALYSIS_ZONES.map((_, index) => radarPoint(index, level).join(",")).join(" ")} />
            ))}
            <polygon className="workout-radar__previous" points={shapes.previous} />
            <polygon className="workout-radar__current" points={shapes.current} />
            {ANALYSIS_ZONES.map(({ group, labelKey }, index) => {
              const [x, y] = radarPoint(index, 1, RADAR.labelRadius);
              return (
                <text key={group} x={x} y={y} textAnchor="middle" dominantBaseline="middle" className="workout-chart__label">
                  {t(labelKey)}
                </text>
              );
            })}
          </svg>
          <ul className="workout-legend">
            <li>
              <span className="workout-legend__swatch workout-legend__swatch--current" aria-hidden="true" />
              {t("desktop.current")}
            </li>
            <li>
              <span className="workout-legend__swatch workout-legend__swatch--previous" aria-hidden="true" />
              {t("desktop.previous.4")}
            </li>
          </ul>
        </section>
      </div>
    </div>
  );
}
