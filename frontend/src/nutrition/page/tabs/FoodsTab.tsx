import { useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { FOOD_CATEGORIES, foodCategoryLabelKey } from "../../constants";
import type { NutritionFood } from "../../types";
import { formatKcal, formatMacro, formatSalt, isRecipeFood } from "../model";

export interface FoodGroup {
  id: string;
  title: string;
  foods: NutritionFood[];
}

/** Favourites, recent foods (no recipes), then one group per category; empty groups left out. */
export function foodGroups(
  foods: readonly NutritionFood[],
  favoriteIds: readonly string[],
  recentIds: readonly string[],
  filter: string,
  t: (key: string) => string,
): FoodGroup[] {
  const needle = filter.trim().toLowerCase();
  const matches = (food: NutritionFood) => needle === "" || food.name.toLowerCase().includes(needle) || food.category.toLowerCase().includes(needle);
  const byId = new Map(foods.map((food) => [food.id, food]));
  const favorites = new Set(favoriteIds);
  const groups: FoodGroup[] = [
    {
      id: "favorites",
      title: t("nutrition.foods.favorites"),
      foods: foods.filter((food) => favorites.has(food.id) && matches(food)).sort((a, b) => a.name.localeCompare(b.name)),
    },
    {
      id: "recent",
      title: t("nutrition.foods.recent"),
      foods: recentIds.map((id) => byId.get(id)).filter((food): food is NutritionFood => food !== undefined && !isRecipeFood(food) && matches(food)),
    },
    ...FOOD_CATEGORIES.map((category) => ({
      id: `category-${category.key}`,
      title: t(`nutrition.category.${category.key}`),
      foods: foods.filter((food) => food.category === category.value && matches(food)),
    })),
  ];
  return groups.filter((group) => group.foods.length > 0);
}

export function FoodsTab({
  foods,
  favoriteIds,
  recentIds,
  onCreate,
  onEdit,
  onToggleFavorite,
}: {
  foods: readonly NutritionFood[];
  favoriteIds: readonly string[];
  recentIds: readonly string[];
  onCreate: () => void;
  onEdit: (food: NutritionFood) => void;
  onToggleFavorite: (food: NutritionFood, on: boolean) => void;
}) {
  const { t, locale } = useI18n();
  const [filter, setFilter] = useState("");
  const groups = useMemo(() => foodGroups(foods, favoriteIds, recentIds, filter, t), [foods, favoriteIds, recentIds, filter, t]);
  const favorites = new Set(favoriteIds);
  const optional = (value: number | null, format: (value: number, locale: string) => string) => (value === null ? "-" : `${format(value, locale)} g`);
  return (
    <div className="nutrition-foods">
      <header className="nutrition-section-header">
        <div>
          <h2>{t("nutrition.foods.title")}</h2>
          <p className="nutrition-muted">{t("nutrition.foods.description")}</p>
        </div>
        <button type="button" className="btn-primary" onClick={onCreate}>
          {t("nutrition.foods.create")}
        </button>
      </header>
      <div className="nutrition-foods__filter">
        <input type="search" value={filter} aria-label={t("nutrition.foods.searchPlaceholder")} placeholder={t("nutrition.foods.searchPlaceholder")} onChange={(event) => setFilter(event.target.value)} />
        {filter !== "" && (
          <button type="button" className="btn-secondary" onClick={() => setFilter("")}>
            {t("nutrition.foods.clear")}
          </button>
        )}
      </div>
      {foods.length === 0 ? (
        <section className="nutrition-card empty-panel">
          <h3>{t("nutrition.foods.emptyTitle")}</h3>
          <p>{t("nutrition.foods.emptyDescription")}</p>
        </section>
      ) : groups.length === 0 ? (
        <section className="nutrition-card empty-panel">
          <h3>{t("nutrition.foods.noResultsTitle")}</h3>
          <p>{t("nutrition.foods.noResultsDescription")}</p>
        </section>
      ) : (
        groups.map((group) => (
          <section key={group.id} className="nutrition-food-group" aria-label={group.title}>
            <h3>{group.title}</h3>
            <div className="nutrition-food-grid">
              {group.foods.map((food) => {
                const favorite = favorites.has(food.id);
                return (
                  <article key={food.id} className="nutrition-card nutrition-food">
                    <header className="nutrition-food__header">
                      <button type="button" className="nutrition-food__name" onClick={() => onEdit(food)}>
                        {food.name}
                      </button>
                      <button
                        type="button"
                        className={favorite ? "nutrition-star is-active" : "nutrition-star"}
                        aria-pressed={favorite}
                        aria-label={t(favorite ? "nutrition.foods.unfavorite" : "nutrition.foods.favorite")}
                        onClick={() => onToggleFavorite(food, !favorite)}
                      >
                        ★
                      </button>
                    </header>
                    <p className="nutrition-muted">
                      {t(foodCategoryLabelKey(food.category))} · {t("nutrition.foods.defaultGrams", { grams: formatKcal(food.defaultGrams, locale) })}
                    </p>
                    <dl className="nutrition-food__values">
                      <div><dt>kcal</dt><dd>{formatKcal(food.kcalPer100g, locale)}</dd></div>
                      <div><dt>{t("nutrition.macro.carbsShort")}</dt><dd>{formatMacro(food.carbsPer100g, locale)} g</dd></div>
                      <div><dt>{t("nutrition.macro.protein")}</dt><dd>{formatMacro(food.proteinPer100g, locale)} g</dd></div>
                      <div><dt>{t("nutrition.macro.fats")}</dt><dd>{formatMacro(food.fatsPer100g, locale)} g</dd></div>
                      <div><dt>{t("nutrition.macro.sugars")}</dt><dd>{optional(food.sugarsPer100g, formatMacro)}</dd></div>
                      <div><dt>{t("nutrition.macro.salt")}</dt><dd>{optional(food.saltPer100g, formatSalt)}</dd></div>
                    </dl>
                  </article>
                );
              })}
            </div>
          </section>
        ))
      )}
    </div>
  );
}
