import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { DIARY_MEALS } from "../../constants";
import type { MealEntry, NutritionFood } from "../../types";
import { amountsOf, formatAmount, formatKcal } from "../model";

export function ImportTab({ entries, foodsById, busy, onImport }: { entries: readonly MealEntry[]; foodsById: ReadonlyMap<string, NutritionFood>; busy: boolean; onImport: () => void }) {
  const { t, locale } = useI18n();
  return (
    <div className="nutrition-import">
      <header className="nutrition-section-header">
        <div>
          <h2>{t("nutrition.import.title")}</h2>
          <p className="nutrition-muted">{t("nutrition.import.description", { date: "31 dicembre 2025" })}</p>
        </div>
        <button type="button" className="btn-primary" disabled={busy} onClick={onImport}>
          {t(busy ? "nutrition.import.loading" : "nutrition.nav.import")}
        </button>
      </header>
      <div className="nutrition-meals">
        {DIARY_MEALS.map((meal) => {
          const mealEntries = entries.filter((entry) => entry.mealType === meal);
          return (
            <section key={meal} className="nutrition-card nutrition-meal">
              <header className="nutrition-card__header">
                <h3>{t(`nutrition.meal.${meal}`)}</h3>
              </header>
              {mealEntries.length === 0 ? (
                <p className="empty-panel">{t("nutrition.import.empty")}</p>
              ) : (
                <ul className="nutrition-entries">
                  {mealEntries.map((entry) => {
                    const food = foodsById.get(entry.foodId);
                    return (
                      <li key={entry.id} className="nutrition-entry">
                        <span className="nutrition-entry__name">{food?.name ?? t("nutrition.common.removedFood")}</span>
                        <span className="nutrition-muted">{formatAmount(food, entry.grams, t("nutrition.online.servings"), locale)}</span>
                        <span className="nutrition-entry__kcal">{formatKcal(amountsOf(food, entry.grams).kcal, locale)} kcal</span>
                      </li>
                    );
                  })}
                </ul>
              )}
            </section>
          );
        })}
      </div>
    </div>
  );
}
