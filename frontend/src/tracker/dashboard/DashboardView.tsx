import { useMemo } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { MACRO_COLORS } from "../../shell/macroColors";
import { habitLabel } from "../model/habits";
import { useTrackerState } from "../store/trackerStore";
import { dateWith, formatNumber, formatUpTo, monthName } from "../../shell/format";
import { buildPeriodDays } from "./periodDays";
import { SleepCard } from "./SleepCard";
import { SportBars } from "./SportBars";
import {
  filledDays,
  habitAdherence,
  noteDays,
  nutritionAverages,
  recentFilledDays,
  seriesSummary,
  sportSeries,
  stepDays,
  weightSeries,
  weightSummary,
} from "./stats";
import { WeightChart } from "./WeightChart";

const SUGARS_COLOR = "#ff8fb3";

function Figure({ title, value, detail }: { title: string; value: string; detail?: string }) {
  return (
    <article className="tracker-card tracker-figure">
      <h3>{title}</h3>
      <strong>{value}</strong>
      {detail && <p>{detail}</p>}
    </article>
  );
}

/** The period's summary: figures, sport and weight charts, habits, sleep, nutrition and the latest days. */
export default function DashboardView() {
  const { t, locale } = useI18n();
  const { year, month, days, records, habits } = useTrackerState();
  const loaded = records !== null && records.period.year === year && records.period.month === month;
  const yearView = month === 0;

  const periodDays = useMemo(
    () => (loaded ? buildPeriodDays(year, month, days.days, records.sportEntries) : []),
    [loaded, year, month, days, records],
  );
  const filled = filledDays(periodDays);
  const sport = sportSeries(periodDays, yearView);
  const sportTotals = seriesSummary(sport);
  const adherence = habitAdherence(periodDays, habits);
  const weights = weightSeries(periodDays, yearView);
  const weight = weightSummary(weights);
  const nutrition = nutritionAverages(periodDays);
  const recent = recentFilledDays(periodDays);
  const now = new Date();
  const current = now.getFullYear() === year && (yearView || now.getMonth() + 1 === month);
  const todayIndex = current ? (yearView ? now.getMonth() : now.getDate() - 1) : null;
  const periodTitle = yearView ? String(year) : `${monthName(locale, month)} ${year}`;
  const macros: [string, number | null, string][] = [
    [t("tracker.nutrition.protein"), nutrition.protein, MACRO_COLORS.protein],
    [t("tracker.nutrition.carbs"), nutrition.carbs, MACRO_COLORS.carbs],
    [t("tracker.nutrition.sugars"), nutrition.sugars, SUGARS_COLOR],
    [t("tracker.nutrition.fats"), nutrition.fats, MACRO_COLORS.fat],
  ];
  const largestMacro = Math.max(0, ...macros.map(([, value]) => value ?? 0));

  return (
    <div className="tracker-dashboard" data-period={`${year}-${month}`} data-loaded={loaded ? "" : undefined}>
      <div className="tracker-dashboard__figures">
        <Figure
          title={t("tracker.dashboard.compiledDays")}
          value={`${filled.filled}/${filled.total}`}
          detail={t("tracker.dashboard.period", { percent: filled.percent })}
        />
        <Figure
          title="Workout"
          value={`${sportTotals.total} min`}
          detail={yearView ? t("tracker.dashboard.activeMonths", { count: sportTotals.active }) : t("tracker.dashboard.activeDays", { count: sportTotals.active })}
        />
        <Figure
          title="Adesione abitudini"
          value={`${adherence.percent}%`}
          detail={adherence.top ? `Top: ${habitLabel(t, adherence.top.habit)}` : t("tracker.dashboard.noHabit")}
        />
        <Figure title={t("tracker.dashboard.steps")} value={String(stepDays(periodDays))} detail={t("tracker.dashboard.daysAbove")} />
        <Figure
          title={t("tracker.dashboard.avgWeight")}
          value={weight.mean === null ? "n/d" : `${formatNumber(locale, weight.mean, 1)} kg`}
          detail={weight.trend === null ? t("tracker.dashboard.noTrend") : `${weight.trend >= 0 ? "+" : ""}${formatNumber(locale, weight.trend, 1)} kg`}
        />
        <Figure title={t("tracker.dashboard.dailyNotes")} value={String(noteDays(periodDays))} />
      </div>

      <div className="tracker-dashboard__grid">
        <article className="tracker-card">
          <h3>{t("tracker.dashboard.dailyWorkouts")}</h3>
          <SportBars points={sport} yearView={yearView} />
        </article>
        <article className="tracker-card">
          <header className="tracker-card__head">
            <h3>{t("tracker.dashboard.weightTrend")}</h3>
            <span className="tracker-field__hint">{t("tracker.dashboard.weightReadings", { count: weights.length })}</span>
          </header>
          <WeightChart points={weights} slots={yearView ? 12 : periodDays.length} yearView={yearView} todayIndex={todayIndex} />
        </article>
        <article className="tracker-card">
          <header className="tracker-card__head">
            <h3>{t("tracker.dashboard.habitCompletion")}</h3>
            <span className="tracker-field__hint">{t("tracker.dashboard.overDays", { count: periodDays.length })}</span>
          </header>
          <ul className="tracker-completion">
            {adherence.completions.map(({ habit, completed, rate }) => (
              <li key={habit.key}>
                <span>{habitLabel(t, habit)}</span>
                <span>
                  {completed}/{periodDays.length}
                </span>
                <span className="tracker-completion__bar">
                  <span style={{ width: `${Math.round(rate * 100)}%`, background: habit.color }} />
                </span>
              </li>
            ))}
          </ul>
        </article>
        <article className="tracker-card">
          <h3>{t("tracker.dashboard.nutritionAverages")}</h3>
          <p className="tracker-kcal" style={{ color: MACRO_COLORS.kcal }}>
            {nutrition.kcal === null ? "n/d" : `${formatUpTo(locale, Math.round(nutrition.kcal), 0)} kcal`}
          </p>
          <ul className="tracker-macros">
            {macros.map(([label, value, color]) => (
              <li key={label}>
                <span>{label}</span>
                <span>{value === null ? "n/d" : `${formatNumber(locale, value, 1)} g`}</span>
                <span className="tracker-completion__bar">
                  <span style={{ width: `${largestMacro > 0 && value !== null ? (value / largestMacro) * 100 : 0}%`, background: color }} />
                </span>
              </li>
            ))}
          </ul>
        </article>
        <SleepCard title={periodTitle} entries={loaded ? records.sleep : []} />
        <article className="tracker-card tracker-card--wide">
          <h3>{t("tracker.dashboard.recentDays")}</h3>
          {recent.length === 0 ? (
            <p className="tracker-chart__empty">{t("tracker.dashboard.noData")}</p>
          ) : (
            <ul className="tracker-recent">
              {recent.map(({ date, day, sport: entries }) => (
                <li key={date}>
                  <strong>{dateWith(locale, date, { weekday: "short", day: "numeric" })}</strong>
                  <span>{day?.didWorkout || entries.length > 0 ? "Workout" : t("tracker.dashboard.noWorkout")}</span>
                  <span>{day?.kcalTotal == null ? "n/d" : formatUpTo(locale, day.kcalTotal, 0)} kcal</span>
                  <span>{(day?.notes ?? "").trim() !== "" ? t("tracker.dashboard.withNotes") : t("tracker.dashboard.withoutNotes")}</span>
                </li>
              ))}
            </ul>
          )}
        </article>
      </div>
    </div>
  );
}
