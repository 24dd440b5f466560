import { useMemo } from "react";
import { dateWith, formatUpTo } from "../../../shell/format";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { exerciseCatalogKey } from "../../catalog/lookup";
import { sessionDate, workoutIndex } from "../../stats/sessionFacts";
import { workoutStore } from "../../store";
import type { CatalogRow } from "../../types";
import { ExercisePictures, MuscleChips } from "../exercises/ExerciseParts";
import { WorkoutDialog } from "../WorkoutDialog";

const CHART = { width: 520, height: 150, left: 18, right: 502, top: 18, bottom: 132 };

/** Per date the heaviest set of the exercise in sessions that are not hidden. */
function weightHistory(key: string): { date: string; weight: number }[] {
  const { data } = workoutStore.get();
  const index = workoutIndex(data);
  const best = new Map<string, number>();
  for (const exercise of data.exercises) {
    if (exerciseCatalogKey(exercise.exerciseTitle, exercise.exerciseTemplateId) !== key) continue;
    const session = index.sessionOf.get(exercise.workoutId);
    if (!session || session.ignored) continue;
    const date = sessionDate(session);
    for (const set of index.setsOf.get(exercise.id) ?? []) best.set(date, Math.max(best.get(date) ?? 0, set.weightKg ?? 0));
  }
  return [...best]
    .filter(([, weight]) => weight > 0)
    .map(([date, weight]) => ({ date, weight }))
    .sort((a, b) => (a.date < b.date ? -1 : 1));
}

/** An exercise of the live workout: pictures, muscles, equipment, weight history and texts. */
export function ExerciseInfoDialog({ catalogKey, title, row, onClose }: { catalogKey: string; title: string; row: CatalogRow | null; onClose: () => void }) {
  const { t, language, locale } = useI18n();
  const points = useMemo(() => weightHistory(catalogKey), [catalogKey]);
  const description = row ? (language === "en" ? row.descriptionEn : row.descriptionIt) : "";
  const instructions = row ? (language === "en" ? row.instructionsEn : row.instructionsIt) : "";
  const max = points.length ? Math.max(...points.map((p) => p.weight)) : 0;
  const min = points.length ? Math.min(...points.map((p) => p.weight)) : 0;
  const x = (i: number) => (points.length <= 1 ? (CHART.left + CHART.right) / 2 : CHART.left + ((CHART.right - CHART.left) * i) / (points.length - 1));
  const y = (w: number) => (max === min ? (CHART.top + CHART.bottom) / 2 : CHART.bottom - ((w - min) / (max - min)) * (CHART.bottom - CHART.top));
  const last = points.at(-1);
  return (
    <WorkoutDialog title={title} closeLabel={t("common.close")} onClose={onClose} wide>
      {!row ? (
        <p className="empty-panel">{t("desktop.no.details.available.for.this.exercise")}</p>
      ) : (
        <div className="workout-info">
          <ExercisePictures urls={row.imageUrls} name={title} />
          <MuscleChips muscles={row.muscles} equipment={row.equipment} />
          {points.length > 0 && (
            <div className="workout-info__history">
              <p>
                <strong>{formatUpTo(locale, max, 2)} kg max</strong>
                {last && <span> · {formatUpTo(locale, last.weight, 2)} kg · {dateWith(locale, last.date, { dateStyle: "medium" })}</span>}
              </p>
              <svg viewBox={`0 0 ${CHART.width} ${CHART.height}`} className="workout-chart" role="img" aria-label={t("desktop.weight.progress")}>
                <polyline className="workout-chart__line" points={points.map((p, i) => `${x(i)},${y(p.weight)}`).join(" ")} />
                {points.map((p, i) => (
                  <circle key={p.date} className="workout-chart__dot" cx={x(i)} cy={y(p.weight)} r={3.5} />
                ))}
              </svg>
            </div>
          )}
          {description && <p>{description}</p>}
          {instructions && <p className="workout-info__steps">{instructions}</p>}
        </div>
      )}
    </WorkoutDialog>
  );
}
