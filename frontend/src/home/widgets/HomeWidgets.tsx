import { useEffect, useState, type ReactNode } from "react";
import { useShell } from "../../shell/ShellContext";
import { dateText } from "../../shell/dates";
import { minutesOfDay } from "../../shell/dates";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import type { HeaderSectionId } from "../../shell/sections";
import { goalsStore, readingStore } from "../../collections";
import { nutritionStore, loadNutritionFoods, loadPlannerEntries, type NutritionFood, type PlannerEntry } from "../../nutrition";
import { measurementsStore } from "../../tracker";
import { dateWith } from "../../shell/format";
import { walletStore, subscriptionsStore } from "../../wallet";
import { workoutStore } from "../../workouts";
import {
  bookInProgress,
  currentOrNextMeal,
  goalRatio,
  lastWorkout,
  latestMeasurement,
  leadingGoal,
  monthBalance,
  plannerWeekday,
  RENEWALS_SHOWN,
  upcomingRenewals,
} from "./widgetRules";

const MEAL_FOODS_SHOWN = 4;

/** A widget: a button that opens its section. */
function Widget({ section, title, className, children }: { section: HeaderSectionId; title: string; className: string; children: ReactNode }) {
  const { navigate } = useShell();
  return (
    <button type="button" className={`home-widget ${className}`} onClick={() => navigate(section)}>
      <span className="home-widget__title">{title}</span>
      {children}
    </button>
  );
}

/** The planner's foods and entries, read once when home opens; a failure is only logged. */
function usePlanner() {
  const [planner, setPlanner] = useState<{ entries: PlannerEntry[]; foods: NutritionFood[] }>({ entries: [], foods: [] });
  useEffect(() => {
    let live = true;
    Promise.all([loadPlannerEntries(), loadNutritionFoods()]).then(
      ([entries, foods]) => live && setPlanner({ entries, foods }),
      (error: unknown) => console.error("Loading the planner for home failed", error),
    );
    return () => {
      live = false;
    };
  }, []);
  return planner;
}

/** Small summaries of the other sections, each shown when its section is and it has something to show. */
export function HomeWidgets({ now }: { now: Date }) {
  const { t, locale } = useI18n();
  const { headerVisibility, builtHeaderEntries } = useShell();
  const nutrition = nutritionStore.use();
  const { goals } = goalsStore.use();
  const workouts = workoutStore.use().data;
  const { items: books } = readingStore.use();
  const wallet = walletStore.use().data;
  const { entries: measurements } = measurementsStore.use();
  const { subscriptions } = subscriptionsStore.use();
  const planner = usePlanner();
  const shows = (section: HeaderSectionId) => headerVisibility[section] && builtHeaderEntries.has(section);
  const today = dateText(now);
  const shortDate = (date: string) => dateWith(locale, date, { day: "numeric", month: "short" });
  const whole = new Intl.NumberFormat(locale, { maximumFractionDigits: 0 });
  const euros = new Intl.NumberFormat(locale, { style: "currency", currency: "EUR", maximumFractionDigits: 0, minimumFractionDigits: 0 });
  const figure = (value: number) => new Intl.NumberFormat(locale, { maximumFractionDigits: 2 }).format(value);

  const widgets: ReactNode[] = [];

  if (shows("nutrition") && nutrition.plannerVisibleMeals.length > 0) {
    const slot = currentOrNextMeal(nutrition.plannerVisibleMeals, nutrition.plannerMealTimes, minutesOfDay(now));
    const weekday = plannerWeekday(now);
    const foods = slot
      ? planner.entries.filter((entry) => entry.weekday === weekday && entry.mealSlot === slot).sort((a, b) => a.position - b.position)
      : [];
    widgets.push(
      <Widget key="meal" section="nutrition" title={t("home.widget.meal.title")} className="home-widget--meal">
        {slot ? (
          <>
            <span className="home-widget__main">
              {t(`home.meal.${slot}`)} <span className="home-widget__aside">{nutrition.plannerMealTimes[slot]}</span>
            </span>
            {foods.length === 0 ? (
              <span className="home-widget__muted">{t("home.widget.meal.empty")}</span>
            ) : (
              <span className="home-widget__list">
                {foods.slice(0, MEAL_FOODS_SHOWN).map((entry) => (
                  <span key={entry.id} className="home-widget__row">
                    <span>{planner.foods.find((food) => food.id === entry.foodId)?.name ?? t("home.widget.meal.removedFood")}</span>
                    <span>{Math.round(entry.grams)} g</span>
                  </span>
                ))}
              </span>
            )}
          </>
        ) : (
          <>
            <span className="home-widget__main">{t("home.widget.meal.none")}</span>
            <span className="home-widget__muted">{t("home.widget.meal.noneHint")}</span>
          </>
        )}
      </Widget>,
    );
  }

  const goal = shows("goals") ? leadingGoal(goals, now) : null;
  if (goal) {
    const ratio = Math.min(1, Math.max(0, goalRatio(goal)));
    widgets.push(
      <Widget key="goal" section="goals" title={t("home.widget.goal.title")} className="home-widget--goal">
        <span className="home-widget__main">{goal.title}</span>
        <span className={`home-widget__tag home-widget__tag--${goal.status}`}>{`Q${goal.quarter} · ${goal.year}`}</span>
        <span className="home-widget__bar" aria-hidden="true">
          <span style={{ width: `${ratio * 100}%` }} />
        </span>
        <span className="home-widget__muted">{`${figure(goal.currentValue)} / ${figure(goal.targetValue)} ${goal.metricLabel}`.trim()}</span>
      </Widget>,
    );
  }

  const workout = shows("workout") ? lastWorkout(workouts.sessions, workouts.exercises, workouts.setEntries) : null;
  if (workout) {
    widgets.push(
      <Widget key="workout" section="workout" title={t("home.widget.workout.title")} className="home-widget--workout">
        <span className="home-widget__main">
          {workout.session.title.trim() || t("home.widget.workout.untitled")}{" "}
          <span className="home-widget__aside">{shortDate(workout.session.performedOn ?? "")}</span>
        </span>
        <span className="home-widget__muted">
          {`${workout.exercises} ${t("home.widget.workout.exercises")} · ${workout.sets} ${t("home.widget.workout.sets")}`}
        </span>
        <span className="home-widget__figure">{`${whole.format(workout.volume)} kg · vol`}</span>
      </Widget>,
    );
  }

  const book = shows("reading") ? bookInProgress(books) : null;
  if (book) {
    widgets.push(
      <Widget key="reading" section="reading" title={t("home.widget.reading.title")} className="home-widget--reading">
        <span className="home-widget__main">{book.title}</span>
        <span className="home-widget__muted">{book.category.replace(/-/g, " ")}</span>
        <span className="home-widget__aside">{t(book.status === "in-lettura" ? "home.widget.reading.continue" : "home.widget.reading.partial")}</span>
      </Widget>,
    );
  }

  if (shows("wallet") && wallet.transactions.length > 0) {
    const month = monthBalance(wallet.transactions, today);
    widgets.push(
      <Widget key="wallet" section="wallet" title={t("home.widget.wallet.title")} className="home-widget--wallet">
        <span className={`home-widget__figure${month.balance < 0 ? " is-negative" : " is-positive"}`}>
          {`${month.balance >= 0 ? "+" : ""}${euros.format(month.balance)}`}
        </span>
        <span className="home-widget__row">
          <span>{t("home.widget.wallet.income")}</span>
          <span>{euros.format(month.income)}</span>
        </span>
        <span className="home-widget__row">
          <span>{t("home.widget.wallet.expense")}</span>
          <span>{euros.format(month.expense)}</span>
        </span>
      </Widget>,
    );
  }

  const measurement = shows("measurements") ? latestMeasurement(measurements) : null;
  if (measurement) {
    const values: [string, number | null][] = [
      ["home.widget.measurement.chest", measurement.values.chest],
      ["home.widget.measurement.waist", measurement.values.waist],
      ["home.widget.measurement.bicep", measurement.values.bicep_left],
    ];
    widgets.push(
      <Widget key="measurement" section="measurements" title={t("home.widget.measurement.title")} className="home-widget--measurement">
        <span className="home-widget__main">{shortDate(measurement.date)}</span>
        <span className="home-widget__list">
          {values
            .filter((entry): entry is [string, number] => entry[1] !== null)
            .map(([key, value]) => (
              <span key={key} className="home-widget__row">
                <span>{t(key)}</span>
                <span>{figure(value)} cm</span>
              </span>
            ))}
        </span>
      </Widget>,
    );
  }

  const renewals = shows("subscriptions") ? upcomingRenewals(subscriptions, now) : [];
  if (renewals.length > 0) {
    widgets.push(
      <Widget key="renewals" section="subscriptions" title={t("home.widget.renewals.title")} className="home-widget--renewals">
        <span className="home-widget__main">{t("home.widget.renewals.count", { count: renewals.length })}</span>
        <span className="home-widget__list">
          {renewals.slice(0, RENEWALS_SHOWN).map(({ subscription, days }) => (
            <span key={subscription.id} className="home-widget__row">
              <span>{subscription.name}</span>
              <span>{days === 0 ? t("home.widget.renewals.today") : t("home.widget.renewals.inDays", { count: days })}</span>
            </span>
          ))}
        </span>
      </Widget>,
    );
  }

  if (widgets.length === 0) return null;
  return <div className="home-widgets">{widgets}</div>;
}
