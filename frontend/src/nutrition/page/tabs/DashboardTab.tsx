import { DatePicker } from "../../../shell/DatePicker";
import { addDays, dateText, parseDateText, todayText } from "../../../shell/dates";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { MACRO_COLORS } from "../../../shell/macroColors";
import { OverflowMenu } from "../../../shell/OverflowMenu";
import { DIARY_MEALS, type DiaryMeal, type PlannerMealSlot, type PlannerMealTimes } from "../../constants";
import type { MealEntry, NutritionFood, NutritionGoals, PlannerEntry } from "../../types";
import { amountsOf, formatAmount, formatKcal, formatMacro, goalPercent, highlightedSlot, totalsOf, visibleSlotsInOrder, weekdayOf } from "../model";

export interface DashboardProps {
  date: string;
  onDateChange: (date: string) => void;
  entries: readonly MealEntry[];
  foodsById: ReadonlyMap<string, NutritionFood>;
  goals: NutritionGoals;
  planner: readonly PlannerEntry[];
  visibleSlots: readonly PlannerMealSlot[];
  mealTimes: PlannerMealTimes;
  now: Date;
  linkEnabled: boolean;
  weekSyncBusy: boolean;
  onSyncWeek: () => void;
  onAdd: (meal: DiaryMeal) => void;
  onEdit: (entry: MealEntry) => void;
  onDelete: (entry: MealEntry) => void;
}

export function DashboardTab(props: DashboardProps) {
  const { t, language, locale } = useI18n();
  const { date, entries, foodsById, goals } = props;
  const totals = totalsOf(entries, foodsById);
  const today = todayText(props.now);
  const shift = (days: number) => {
    const day = parseDateText(date);
    if (day) props.onDateChange(dateText(addDays(day, days)));
  };
  const kcalPercent = goalPercent(totals.kcal, goals.kcal);
  const ring = `conic-gradient(${MACRO_COLORS.kcal} 0deg ${kcalPercent * 3.6}deg, rgba(255, 255, 255, 0.08) ${kcalPercent * 3.6}deg 360deg)`;
  const macros = [
    { key: "carbs", label: t("nutrition.macro.carbs"), value: totals.carbs, goal: goals.carbsG, color: MACRO_COLORS.carbs },
    { key: "protein", label: t("nutrition.macro.protein"), value: totals.protein, goal: goals.proteinG, color: MACRO_COLORS.protein },
    { key: "fats", label: t("nutrition.macro.fats"), value: totals.fats, goal: goals.fatsG, color: MACRO_COLORS.fat },
  ];
  const todayWeekday = weekdayOf(props.now);
  const slots = visibleSlotsInOrder(props.visibleSlots);
  const highlighted = highlightedSlot(slots, props.mealTimes, props.now);
  const plannedToday = props.planner.some((entry) => entry.weekday === todayWeekday && (slots as readonly string[]).includes(entry.mealSlot));
  const servingsWord = t("nutrition.online.servings");

  return (
    <div className="nutrition-dashboard">
      <div className="nutrition-daybar" data-date={date}>
        <button type="button" className="btn-secondary nutrition-icon-button" data-step="-1" aria-label={t("nutrition.dashboard.previousDay")} onClick={() => shift(-1)}>
          ‹
        </button>
        <DatePicker value={date} language={language} label={t("nutrition.dashboard.date")} onChange={(value) => value && props.onDateChange(value)} />
        <button type="button" className="btn-secondary nutrition-icon-button" data-step="1" aria-label={t("nutrition.dashboard.nextDay")} onClick={() => shift(1)}>
          ›
        </button>
        <button type="button" className={date === today ? "btn-primary" : "btn-secondary"} aria-pressed={date === today} onClick={() => props.onDateChange(today)}>
          {t("common.today")}
        </button>
        {props.linkEnabled && (
          <div className="nutrition-daybar__menu">
            <OverflowMenu
              label={t("nutrition.dashboard.menu")}
              items={[{ id: "syncWeek", label: t(props.weekSyncBusy ? "nutrition.dashboard.syncing" : "nutrition.dashboard.syncWeek"), disabled: props.weekSyncBusy, onSelect: props.onSyncWeek }]}
            />
          </div>
        )}
      </div>

      <section className="nutrition-summary" aria-label={t("nutrition.dashboard.title")}>
        <div className="nutrition-ring" style={{ background: ring }} role="img" aria-label={t("nutrition.dashboard.dailyGoal")}>
          <div className="nutrition-ring__inner">
            <strong>{goals.kcal === null ? t("nutrition.dashboard.noGoal") : `${Math.round(kcalPercent)}%`}</strong>
            <span>{formatKcal(totals.kcal, locale)} kcal</span>
          </div>
        </div>
        <div className="nutrition-summary__figures">
          <p className="nutrition-summary__line" data-testid="nutrition-day-kcal">
            {t("nutrition.dashboard.dailyGoal")}: {goals.kcal === null ? "-" : `${formatKcal(goals.kcal, locale)} kcal`}
          </p>
          <p className="nutrition-summary__line">
            {t("nutrition.dashboard.remainingKcal")}: {goals.kcal === null ? "-" : `${formatKcal(Math.max(0, goals.kcal - totals.kcal), locale)} kcal`}
          </p>
          <div className="nutrition-macros">
            {macros.map((macro) => (
              <div key={macro.key} className="nutrition-macro" data-macro={macro.key}>
                <span className="nutrition-macro__label">{macro.label}</span>
                <span className="nutrition-macro__value">
                  {formatMacro(macro.value, locale)} g{macro.goal !== null ? ` / ${formatKcal(macro.goal, locale)} g` : ""}
                </span>
                <span className="nutrition-bar" aria-hidden="true">
                  <span className="nutrition-bar__fill" style={{ width: `${goalPercent(macro.value, macro.goal)}%`, background: macro.color }} />
                </span>
              </div>
            ))}
            <div className="nutrition-macro" data-macro="sugars">
              <span className="nutrition-macro__label">{t("nutrition.macro.sugars")}</span>
              <span className="nutrition-macro__value">{formatMacro(totals.sugars, locale)} g</span>
            </div>
          </div>
        </div>
      </section>

      <div className="nutrition-meals">
        {DIARY_MEALS.map((meal) => {
          const mealEntries = entries.filter((entry) => entry.mealType === meal);
          return (
            <section key={meal} className="nutrition-card nutrition-meal" data-meal={meal}>
              <header className="nutrition-card__header">
                <h3>{t(`nutrition.meal.${meal}`)}</h3>
                <span className="nutrition-muted">{formatKcal(totalsOf(mealEntries, foodsById).kcal, locale)} kcal</span>
              </header>
              {mealEntries.length === 0 ? (
                <p className="empty-panel">{t("nutrition.dashboard.emptyMeal")}</p>
              ) : (
                <ul className="nutrition-entries">
                  {mealEntries.map((entry) => {
                    const food = foodsById.get(entry.foodId);
                    return (
                      <li key={entry.id} className="nutrition-entry">
                        <button type="button" className="nutrition-entry__main" onClick={() => props.onEdit(entry)}>
                          <span className="nutrition-entry__name">{food?.name ?? t("nutrition.common.removedFood")}</span>
                          <span className="nutrition-muted">{formatAmount(food, entry.grams, servingsWord, locale)}</span>
                          <span className="nutrition-entry__kcal">{formatKcal(amountsOf(food, entry.grams).kcal, locale)} kcal</span>
                        </button>
                        <button type="button" className="nutrition-icon-button" aria-label={t("nutrition.dashboard.removeEntry", { name: food?.name ?? t("nutrition.common.removedFood") })} onClick={() => props.onDelete(entry)}>
                          ×
                        </button>
                      </li>
                    );
                  })}
                </ul>
              )}
              <button type="button" className="btn-secondary nutrition-meal__add" onClick={() => props.onAdd(meal)}>
                + {t("nutrition.common.add")}
              </button>
            </section>
          );
        })}
      </div>

      <section className="nutrition-card nutrition-today-plan">
        <header className="nutrition-card__header">
          <h3>{t("nutrition.dashboard.todayPlan", { weekday: t(`home.weekday.${todayWeekday}`) })}</h3>
        </header>
        {slots.length === 0 ? (
          <p className="empty-panel">{t("nutrition.dashboard.todayPlannerEmpty")}</p>
        ) : (
          <>
            <ul className="nutrition-plan-slots">
              {slots.map((slot) => {
                const slotEntries = props.planner.filter((entry) => entry.weekday === todayWeekday && entry.mealSlot === slot);
                return (
                  <li key={slot} className={slot === highlighted ? "nutrition-plan-slot is-current" : "nutrition-plan-slot"}>
                    <span className="nutrition-plan-slot__time">{props.mealTimes[slot]}</span>
                    <strong>{t(`home.meal.${slot}`)}</strong>
                    <span className="nutrition-muted">
                      {slotEntries.map((entry) => foodsById.get(entry.foodId)?.name ?? t("nutrition.common.removedFood")).join(", ") || "-"}
                    </span>
                  </li>
                );
              })}
            </ul>
            {!plannedToday && <p className="nutrition-muted nutrition-today-plan__empty">{t("nutrition.dashboard.todayPlannerEmpty")}</p>}
          </>
        )}
      </section>
    </div>
  );
}
