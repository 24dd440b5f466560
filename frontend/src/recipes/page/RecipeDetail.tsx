import type { ReactNode } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { SERVING_CHOICES } from "../constants";
import { formatQuantity, formatTimer, scaleIngredientQuantity } from "../scaling";
import type { Recipe } from "../types";
import { timerProgress, type RunningTimer } from "./useStepTimers";


/** A recipe scaled to the chosen servings: totals, ingredients, steps with timers, notes. */
export function RecipeDetail({
  recipe,
  servings,
  onServings,
  timers,
  onStartTimer,
  onStopTimer,
  actions,
  pictures,
}: {
  recipe: Recipe;
  servings: number;
  onServings: (servings: number) => void;
  timers: ReadonlyMap<string, RunningTimer>;
  onStartTimer: (key: string, seconds: number) => void;
  onStopTimer: (key: string) => void;
  actions?: ReactNode;
  pictures?: ReactNode;
}) {
  const { t, locale } = useI18n();
  const factor = servings / Math.max(1, recipe.baseServings);
  const scaled = (value: number) => Math.round(value * factor).toLocaleString(locale);
  return (
    <article className="recipes-detail" aria-label={recipe.name}>
      <header className="recipes-detail__header">
        <div>
          <p className="eyebrow">{t(`recipes.meal.${recipe.mealCategory}`)}</p>
          <h2>{recipe.name}</h2>
          {recipe.description && <p className="recipes-muted">{recipe.description}</p>}
        </div>
        {actions && <div className="recipes-detail__actions">{actions}</div>}
      </header>
      {pictures}
      <div className="recipes-servings" role="radiogroup" aria-label={t("recipes.detail.servings")}>
        <span>{t("recipes.detail.servings")}</span>
        {SERVING_CHOICES.map((choice) => (
          <button key={choice} type="button" role="radio" aria-checked={servings === choice} className={servings === choice ? "recipes-chip is-active" : "recipes-chip"} onClick={() => onServings(choice)}>
            {choice}
          </button>
        ))}
        <span className="recipes-muted">{t("recipes.detail.basePortions", { n: recipe.baseServings })}</span>
      </div>
      <dl className="recipes-macros">
        <div><dt>{t("recipes.macro.kcalTotal")}</dt><dd data-testid="recipe-kcal">{scaled(recipe.kcalTotal)} kcal</dd></div>
        <div><dt>{t("recipes.macro.protein")}</dt><dd>{scaled(recipe.proteinG)} g</dd></div>
        <div><dt>{t("recipes.macro.carbs")}</dt><dd>{scaled(recipe.carbsG)} g</dd></div>
        <div><dt>{t("recipes.macro.fats")}</dt><dd>{scaled(recipe.fatsG)} g</dd></div>
      </dl>
      <section>
        <h3>{t("recipes.detail.ingredients")}</h3>
        {recipe.ingredients.length === 0 ? (
          <p className="empty-panel">{t("recipes.detail.noIngredients")}</p>
        ) : (
          <ul className="recipes-ingredients">
            {recipe.ingredients.map((ingredient) => (
              <li key={ingredient.id}>
                <strong>{formatQuantity(scaleIngredientQuantity(ingredient.quantity, factor, ingredient.unit), ingredient.unit, locale)}</strong> {ingredient.name}
                {ingredient.optional && <span className="recipes-muted"> ({t("recipes.detail.optional")})</span>}
                {ingredient.notes && <span className="recipes-muted"> [{ingredient.notes}]</span>}
              </li>
            ))}
          </ul>
        )}
      </section>
      <section>
        <h3>{t("recipes.detail.steps")}</h3>
        {recipe.steps.length === 0 ? (
          <p className="empty-panel">{t("recipes.detail.noSteps")}</p>
        ) : (
          <ol className="recipes-steps">
            {recipe.steps.map((step) => {
              const key = `${recipe.id}:${step.id}`;
              const timer = timers.get(key);
              return (
                <li key={step.id}>
                  <p>{step.text}</p>
                  {step.timerSeconds !== null && step.timerSeconds > 0 && (
                    <div className="recipes-timer">
                      <span className="recipes-timer__time">{formatTimer(timer ? timer.remaining : step.timerSeconds)}</span>
                      <span className="recipes-muted">{t(timer ? "recipes.timer.running" : "recipes.timer.ready")}</span>
                      <span className="recipes-timer__bar" aria-hidden="true">
                        <span style={{ width: `${timer ? timerProgress(timer) : 0}%` }} />
                      </span>
                      <button type="button" className="btn-secondary" onClick={() => onStartTimer(key, step.timerSeconds ?? 0)}>
                        {t("recipes.timer.start")}
                      </button>
                      {timer && (
                        <button type="button" className="btn-secondary" onClick={() => onStopTimer(key)}>
                          {t("recipes.timer.stop")}
                        </button>
                      )}
                    </div>
                  )}
                </li>
              );
            })}
          </ol>
        )}
      </section>
      {recipe.notes && (
        <section>
          <h3>{t("recipes.detail.notes")}</h3>
          <p className="recipes-notes">{recipe.notes}</p>
        </section>
      )}
    </article>
  );
}
