import { useI18n } from "../../shell/i18n/LanguageProvider";
import { RECIPE_MEAL_CATEGORIES, RECIPE_TAGS } from "../constants";
import type { Recipe } from "../types";

export interface RecipeFilterState {
  query: string;
  categories: string[];
  tags: string[];
}

export const NO_FILTERS: RecipeFilterState = { query: "", categories: [], tags: [] };

/** Name contains the query; category among the chosen (or none chosen); every chosen tag. */
export function filterRecipes<T extends Pick<Recipe, "name" | "mealCategory" | "tags">>(recipes: readonly T[], filters: RecipeFilterState): T[] {
  const needle = filters.query.trim().toLowerCase();
  return recipes.filter(
    (recipe) =>
      recipe.name.toLowerCase().includes(needle) &&
      (filters.categories.length === 0 || filters.categories.includes(recipe.mealCategory)) &&
      filters.tags.every((tag) => recipe.tags.includes(tag)),
  );
}

const toggled = (list: readonly string[], value: string) => (list.includes(value) ? list.filter((item) => item !== value) : [...list, value]);

export function RecipeFilters({ filters, onChange }: { filters: RecipeFilterState; onChange: (filters: RecipeFilterState) => void }) {
  const { t } = useI18n();
  const active = [
    ...filters.categories.map((id) => ({ kind: "categories" as const, id, label: t(`recipes.meal.${id}`) })),
    ...filters.tags.map((id) => ({ kind: "tags" as const, id, label: t(`recipes.tag.${id}`) })),
  ];
  return (
    <div className="recipes-filters">
      <input type="search" value={filters.query} aria-label={t("recipes.list.searchPlaceholder")} placeholder={t("recipes.list.searchPlaceholder")} onChange={(event) => onChange({ ...filters, query: event.target.value })} />
      <fieldset className="recipes-filter-group">
        <legend>{t("recipes.filter.meals")}</legend>
        {RECIPE_MEAL_CATEGORIES.map((id) => (
          <button key={id} type="button" aria-pressed={filters.categories.includes(id)} className={filters.categories.includes(id) ? "recipes-chip is-active" : "recipes-chip"} onClick={() => onChange({ ...filters, categories: toggled(filters.categories, id) })}>
            {t(`recipes.meal.${id}`)}
          </button>
        ))}
      </fieldset>
      <fieldset className="recipes-filter-group">
        <legend>{t("recipes.filter.categories")}</legend>
        {RECIPE_TAGS.map((id) => (
          <button key={id} type="button" aria-pressed={filters.tags.includes(id)} className={filters.tags.includes(id) ? "recipes-chip is-active" : "recipes-chip"} onClick={() => onChange({ ...filters, tags: toggled(filters.tags, id) })}>
            {t(`recipes.tag.${id}`)}
          </button>
        ))}
      </fieldset>
      {active.length > 0 && (
        <div className="recipes-active-filters">
          {active.map((filter) => (
            <button key={`${filter.kind}-${filter.id}`} type="button" className="recipes-chip is-active" aria-label={t("recipes.filter.remove", { label: filter.label })} onClick={() => onChange({ ...filters, [filter.kind]: filters[filter.kind].filter((item) => item !== filter.id) })}>
              {filter.label} ×
            </button>
          ))}
          <button type="button" className="btn-secondary" onClick={() => onChange({ ...filters, categories: [], tags: [] })}>
            {t("recipes.filter.clearAll")}
          </button>
        </div>
      )}
    </div>
  );
}
