import { useRef } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useScrollEdges } from "../../../shell/useScrollEdges";
import type { PlannerMealSlot, PlannerMealTimes } from "../../constants";
import type { NutritionFood, PlannerEntry } from "../../types";
import { amountsOf, formatAmount, formatKcal, formatMacro, highlightedSlot, totalsOf, visibleSlotsInOrder, weekdayOf } from "../model";

export type PlannerMode = "entry" | "summary";
const WEEKDAYS = [1, 2, 3, 4, 5, 6, 7] as const;
const SCROLL_STEP = 320;

export interface PlannerProps {
  mode: PlannerMode;
  onModeChange: (mode: PlannerMode) => void;
  entries: readonly PlannerEntry[];
  foodsById: ReadonlyMap<string, NutritionFood>;
  visibleSlots: readonly PlannerMealSlot[];
  mealTimes: PlannerMealTimes;
  now: Date;
  onAdd: (weekday: number, slot: PlannerMealSlot) => void;
  onEdit: (entry: PlannerEntry) => void;
}

export function PlannerTab(props: PlannerProps) {
  const { t } = useI18n();
  const slots = visibleSlotsInOrder(props.visibleSlots);
  return (
    <div className="nutrition-planner">
      <header className="nutrition-section-header">
        <div>
          <h2>{t("nutrition.planner.title")}</h2>
          <p className="nutrition-muted">{t("nutrition.planner.description")}</p>
        </div>
        <div className="nutrition-segmented" role="radiogroup" aria-label={t("nutrition.planner.modeLabel")}>
          {(["entry", "summary"] as const).map((mode) => (
            <button key={mode} type="button" role="radio" aria-checked={props.mode === mode} className={props.mode === mode ? "is-active" : ""} onClick={() => props.onModeChange(mode)}>
              {t(`nutrition.planner.${mode}`)}
            </button>
          ))}
        </div>
      </header>
      {slots.length === 0 ? (
        <section className="nutrition-card empty-panel">
          <h3>{t("nutrition.planner.noVisibleTitle")}</h3>
          <p>{t("nutrition.planner.noVisibleDescription")}</p>
        </section>
      ) : props.mode === "entry" ? (
        <PlannerEntryView {...props} slots={slots} />
      ) : (
        <PlannerSummaryView {...props} slots={slots} />
      )}
    </div>
  );
}

function PlannerEntryView(props: PlannerProps & { slots: PlannerMealSlot[] }) {
  const { locale } = useI18n();
  const todayWeekday = weekdayOf(props.now);
  const highlighted = highlightedSlot(props.slots, props.mealTimes, props.now);
  return (
    <div className="nutrition-planner__days">
      {WEEKDAYS.map((weekday) => (
        <PlannerDayRow key={weekday} weekday={weekday} isToday={weekday === todayWeekday} highlighted={weekday === todayWeekday ? highlighted : null} locale={locale} {...props} />
      ))}
    </div>
  );
}

function PlannerDayRow({ weekday, isToday, highlighted, locale, ...props }: PlannerProps & { slots: PlannerMealSlot[]; weekday: number; isToday: boolean; highlighted: PlannerMealSlot | null; locale: string }) {
  const { t } = useI18n();
  const stripRef = useRef<HTMLDivElement>(null);
  const edges = useScrollEdges(stripRef);
  const scroll = (direction: number) => stripRef.current?.scrollBy({ left: direction * SCROLL_STEP, behavior: "smooth" });
  return (
    <section className={isToday ? "nutrition-planner-day is-today" : "nutrition-planner-day"} aria-label={t(`home.weekday.${weekday}`)} data-weekday={weekday}>
      <header className="nutrition-planner-day__header">
        <h3>{t(`home.weekday.${weekday}`)}</h3>
        {isToday && <span className="nutrition-badge">{t("common.today")}</span>}
        <span className="nutrition-planner-day__scroll">
          <button type="button" className="nutrition-icon-button" aria-label={t("nutrition.planner.scrollLeft")} disabled={edges.atStart} onClick={() => scroll(-1)}>
            ‹
          </button>
          <button type="button" className="nutrition-icon-button" aria-label={t("nutrition.planner.scrollRight")} disabled={edges.atEnd} onClick={() => scroll(1)}>
            ›
          </button>
        </span>
      </header>
      <div className="nutrition-planner-day__slots" ref={stripRef}>
        {props.slots.map((slot) => {
          const entries = props.entries.filter((entry) => entry.weekday === weekday && entry.mealSlot === slot);
          return (
            <div key={slot} className={slot === highlighted ? "nutrition-planner-slot is-current" : "nutrition-planner-slot"} data-slot={slot}>
              <div className="nutrition-planner-slot__title">
                <strong>{t(`home.meal.${slot}`)}</strong>
                <span className="nutrition-muted">{props.mealTimes[slot]}</span>
              </div>
              <ul>
                {entries.map((entry) => {
                  const food = props.foodsById.get(entry.foodId);
                  return (
                    <li key={entry.id}>
                      <button type="button" className="nutrition-planner-entry" onClick={() => props.onEdit(entry)}>
                        <span>{food?.name ?? t("nutrition.common.removedFood")}</span>
                        <span className="nutrition-muted">
                          {formatAmount(food, entry.grams, t("nutrition.online.servings"), locale)} · {formatKcal(amountsOf(food, entry.grams).kcal, locale)} kcal
                        </span>
                      </button>
                    </li>
                  );
                })}
              </ul>
              <button type="button" className="btn-secondary nutrition-planner-slot__add" aria-label={t("nutrition.planner.addTo", { slot: t(`home.meal.${slot}`), weekday: t(`home.weekday.${weekday}`) })} onClick={() => props.onAdd(weekday, slot)}>
                + {t("nutrition.common.add")}
              </button>
            </div>
          );
        })}
      </div>
    </section>
  );
}

function PlannerSummaryView(props: PlannerProps & { slots: PlannerMealSlot[] }) {
  const { t, locale } = useI18n();
  const figures = (entries: readonly PlannerEntry[]) => {
    const totals = totalsOf(entries, props.foodsById);
    return `${formatKcal(totals.kcal, locale)} kcal · ${t("nutrition.macro.carbsShort")} ${formatMacro(totals.carbs, locale)} g · ${t("nutrition.macro.protein")} ${formatMacro(totals.protein, locale)} g · ${t("nutrition.macro.fats")} ${formatMacro(totals.fats, locale)} g`;
  };
  return (
    <div className="nutrition-planner__summary">
      {WEEKDAYS.map((weekday) => {
        const dayEntries = props.entries.filter((entry) => entry.weekday === weekday && props.slots.includes(entry.mealSlot as PlannerMealSlot));
        return (
          <section key={weekday} className="nutrition-card" data-weekday={weekday}>
            <header className="nutrition-card__header">
              <h3>{t(`home.weekday.${weekday}`)}</h3>
              <span className="nutrition-muted">{figures(dayEntries)}</span>
            </header>
            <ul className="nutrition-summary-slots">
              {props.slots.map((slot) => {
                const slotEntries = dayEntries.filter((entry) => entry.mealSlot === slot);
                return (
                  <li key={slot}>
                    <strong>{t(`home.meal.${slot}`)}</strong> <span className="nutrition-muted">({slotEntries.length})</span> {figures(slotEntries)}
                  </li>
                );
              })}
            </ul>
          </section>
        );
      })}
    </div>
  );
}
