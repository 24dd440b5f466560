import { useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { DialogFrame } from "../../shell/DialogFrame";
import { PLANNER_MEAL_SLOTS, type PlannerMealSlot } from "../../nutrition";
import type { Recipe } from "../types";

/** The planner slot a recipe goes to by default, from its meal category. */
export function defaultSlotFor(category: string): PlannerMealSlot {
  if (category === "breakfast") return "breakfast";
  if (category === "dinner") return "dinner";
  if (category === "snack") return "snackAfternoon";
  return "lunch";
}

export function AddToPlannerDialog({
  recipe,
  onConfirm,
  onOpenPlanner,
  onClose,
}: {
  recipe: Recipe;
  onConfirm: (weekday: number, slot: PlannerMealSlot) => Promise<boolean>;
  onOpenPlanner: () => void;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const [weekday, setWeekday] = useState(1);
  const [slot, setSlot] = useState<PlannerMealSlot>(() => defaultSlotFor(recipe.mealCategory));
  const [busy, setBusy] = useState(false);
  return (
    <DialogFrame title={t("recipes.planner.title")} closeLabel={t("common.close")} onClose={onClose}>
        <form
          className="stack-form"
          onSubmit={(event) => {
            event.preventDefault();
            if (busy) return;
            setBusy(true);
            void onConfirm(weekday, slot).then((done) => {
              setBusy(false);
              if (done) onClose();
            });
          }}
        >
          <p>{t("recipes.planner.description", { name: recipe.name })}</p>
          <label>
            {t("recipes.planner.weekday")}
            <select data-autofocus value={weekday} onChange={(event) => setWeekday(Number(event.target.value))}>
              {[1, 2, 3, 4, 5, 6, 7].map((day) => (
                <option key={day} value={day}>
                  {t(`home.weekday.${day}`)}
                </option>
              ))}
            </select>
          </label>
          <label>
            {t("recipes.planner.slot")}
            <select value={slot} onChange={(event) => setSlot(event.target.value as PlannerMealSlot)}>
              {PLANNER_MEAL_SLOTS.map((id) => (
                <option key={id} value={id}>
                  {t(`home.meal.${id}`)}
                </option>
              ))}
            </select>
          </label>
          <div className="modal-actions">
            <button
              type="button"
              className="btn-secondary"
              onClick={() => {
                onClose();
                onOpenPlanner();
              }}
            >
              {t("recipes.planner.openPlanner")}
            </button>
            <button type="submit" className="btn-primary" disabled={busy}>
              {t(busy ? "recipes.planner.saving" : "recipes.planner.confirm")}
            </button>
          </div>
        </form>
    </DialogFrame>
  );
}
