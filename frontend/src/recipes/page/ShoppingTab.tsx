import { useMemo, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { NumberInput } from "../../shell/NumberInput";
import { useNumberReader } from "../../shell/useNumberReader";
import { buildShoppingList, formatQuantity } from "../scaling";
import type { Recipe } from "../types";

/** A picked recipe's servings: whole and at least 1; what is typed stays until it can be read. */
function ServingsField({ label, servings, onChange }: { label: string; servings: number; onChange: (servings: number) => void }) {
  const reader = useNumberReader();
  const [text, setText] = useState(() => reader.text(servings));
  return (
    <NumberInput
      field={label}
      value={text}
      onChange={(next) => {
        setText(next);
        const value = Math.round(reader.value(next) ?? Number.NaN);
        if (Number.isFinite(value) && value >= 1) onChange(value);
      }}
    />
  );
}

/** Picked recipes with their servings; the merged list below. Nothing is stored. */
export function ShoppingTab({ recipes, picks, onPicksChange }: { recipes: readonly Recipe[]; picks: ReadonlyMap<string, number>; onPicksChange: (picks: Map<string, number>) => void }) {
  const { t, locale } = useI18n();
  const groups = useMemo(
    () =>
      buildShoppingList(
        recipes.filter((recipe) => picks.has(recipe.id)).map((recipe) => ({ recipe, servings: picks.get(recipe.id) ?? recipe.baseServings })),
        t("recipes.category.other"),
        locale,
      ),
    [recipes, picks, t, locale],
  );
  const setPick = (recipe: Recipe, servings: number | null) => {
    const next = new Map(picks);
    if (servings === null) next.delete(recipe.id);
    else next.set(recipe.id, servings);
    onPicksChange(next);
  };
  return (
    <div className="recipes-shopping">
      <section className="recipes-card">
        <h2>{t("recipes.shopping.pickTitle")}</h2>
        <p className="recipes-muted">{t("recipes.shopping.pickHint")}</p>
        {recipes.length === 0 ? (
          <p className="empty-panel">{t("recipes.list.emptyAll")}</p>
        ) : (
          <ul className="recipes-pick-list">
            {recipes.map((recipe) => {
              const servings = picks.get(recipe.id);
              return (
                <li key={recipe.id}>
                  <label className="recipes-editor__check">
                    <input type="checkbox" checked={servings !== undefined} onChange={(event) => setPick(recipe, event.target.checked ? recipe.baseServings : null)} />
                    {recipe.name}
                  </label>
                  {servings !== undefined && (
                    <label className="recipes-pick-servings">
                      {t("recipes.shopping.servings")}
                      <ServingsField label={`${t("recipes.shopping.servings")} (${recipe.name})`} servings={servings} onChange={(value) => setPick(recipe, value)} />
                    </label>
                  )}
                </li>
              );
            })}
          </ul>
        )}
      </section>
      <section className="recipes-card" aria-label={t("recipes.shopping.outputTitle")}>
        <h2>{t("recipes.shopping.outputTitle")}</h2>
        {groups.length === 0 ? (
          <p className="empty-panel">{t("recipes.shopping.outputEmpty")}</p>
        ) : (
          groups.map((group) => (
            <div key={group.category} className="recipes-shopping-group">
              <h3>{group.category}</h3>
              <ul>
                {group.items.map((item) => (
                  <li key={`${item.name}-${item.unit}`} data-testid="shopping-item">
                    <strong>{formatQuantity(item.quantity, item.unit, locale)}</strong> {item.name}
                    {item.optional && <span className="recipes-muted"> ({t("recipes.detail.optional")})</span>}
                  </li>
                ))}
              </ul>
            </div>
          ))
        )}
      </section>
    </div>
  );
}
