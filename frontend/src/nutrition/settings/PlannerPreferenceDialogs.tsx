import { useI18n } from "../../shell/i18n/LanguageProvider";
import { PLANNER_MEAL_SLOTS, PLANNER_SLOT_NAMES, type PlannerMealSlot, type PlannerMealTimes } from "../constants";
import { NutritionDialog } from "../page/dialogs/NutritionDialog";
import { LINK_DIALOG_TEXTS, PLANNER_DIALOG_TEXTS } from "./linkMessages";

/** The planner slots in their fixed order with one of them switched on or off. */
export function toggledSlots(visible: readonly PlannerMealSlot[], slot: PlannerMealSlot, on: boolean): PlannerMealSlot[] {
  return PLANNER_MEAL_SLOTS.filter((candidate) => (candidate === slot ? on : visible.includes(candidate)));
}

export function PlannerMealsDialog({ visible, onToggle, onClose }: { visible: readonly PlannerMealSlot[]; onToggle: (slot: PlannerMealSlot, on: boolean) => void; onClose: () => void }) {
  const { t } = useI18n();
  return (
    <NutritionDialog title={t("settings.nutrition.plannerMeals.title")} eyebrow={LINK_DIALOG_TEXTS.eyebrow} closeLabel={t("common.close")} onClose={onClose}>
      <ul className="nutrition-settings-rows">
        {PLANNER_MEAL_SLOTS.map((slot, index) => {
          const shown = visible.includes(slot);
          return (
            <li key={slot} className="nutrition-settings-row">
              <div>
                <strong>{PLANNER_SLOT_NAMES[slot]}</strong>
                <p className="nutrition-muted">{shown ? PLANNER_DIALOG_TEXTS.shown : PLANNER_DIALOG_TEXTS.hidden}</p>
              </div>
              <label className="nutrition-check">
                <input type="checkbox" data-autofocus={index === 0 ? true : undefined} checked={shown} aria-label={`${PLANNER_DIALOG_TEXTS.show} ${PLANNER_SLOT_NAMES[slot]}`} onChange={(event) => onToggle(slot, event.target.checked)} />
                {PLANNER_DIALOG_TEXTS.show}
              </label>
            </li>
          );
        })}
      </ul>
    </NutritionDialog>
  );
}

export function MealTimesDialog({ visible, times, onChange, onClose }: { visible: readonly PlannerMealSlot[]; times: PlannerMealTimes; onChange: (slot: PlannerMealSlot, time: string) => void; onClose: () => void }) {
  const { t } = useI18n();
  return (
    <NutritionDialog title={t("settings.nutrition.mealTimes.title")} eyebrow={LINK_DIALOG_TEXTS.eyebrow} closeLabel={t("common.close")} onClose={onClose}>
      <ul className="nutrition-settings-rows">
        {PLANNER_MEAL_SLOTS.map((slot, index) => (
          <li key={slot} className="nutrition-settings-row">
            <div>
              <strong>{PLANNER_DIALOG_TEXTS.timeTitle + PLANNER_SLOT_NAMES[slot]}</strong>
              <p className="nutrition-muted">{visible.includes(slot) ? PLANNER_DIALOG_TEXTS.timeVisibleHint : PLANNER_DIALOG_TEXTS.timeHiddenHint}</p>
            </div>
            <input
              type="time"
              data-autofocus={index === 0 ? true : undefined}
              value={times[slot]}
              aria-label={PLANNER_DIALOG_TEXTS.timeTitle + PLANNER_SLOT_NAMES[slot]}
              onChange={(event) => onChange(slot, event.target.value)}
            />
          </li>
        ))}
      </ul>
    </NutritionDialog>
  );
}
