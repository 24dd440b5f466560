import { useCallback, useEffect, useMemo, useState } from "react";
import { addPlannerEntry, saveRecipeAsFood, servingsToGrams, type PlannerMealSlot } from "../../nutrition";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { imageFileToDataUrl } from "../../shell/imageFileToDataUrl";
import { useShell } from "../../shell/ShellContext";
import * as repository from "../repository";
import { kcalPerServing } from "../scaling";
import { RECIPE_MESSAGES, RELOAD_RECIPES } from "../loaderNames";
import { recipesStore } from "../store";
import type { Recipe, RecipeInput } from "../types";
import { AddToPlannerDialog } from "./AddToPlannerDialog";
import { ExploreTab } from "./ExploreTab";
import { RecipeDetail } from "./RecipeDetail";
import { RecipeEditor } from "./RecipeEditor";
import { filterRecipes, NO_FILTERS, RecipeFilters, type RecipeFilterState } from "./RecipeFilters";
import { RecipePictures } from "./RecipePictures";
import { ShoppingTab } from "./ShoppingTab";
import { useStepTimers } from "./useStepTimers";
import "../styles/recipes.css";

const TABS = ["list", "shopping", "explore"] as const;
type Tab = (typeof TABS)[number];
const MAX_CARD_TAGS = 4;

type Dialog = { kind: "editor"; recipe: Recipe | null } | { kind: "planner"; recipe: Recipe };

export default function RecipesPage() {
  const { t } = useI18n();
  const shell = useShell();
  const { recipes, loaded } = recipesStore.use();
  const [tab, setTab] = useState<Tab>("list");
  const [filters, setFilters] = useState<RecipeFilterState>(NO_FILTERS);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [servings, setServings] = useState(1);
  const [picks, setPicks] = useState<Map<string, number>>(new Map());
  const [dialog, setDialog] = useState<Dialog | null>(null);
  const { timers, start, stop } = useStepTimers();
  const { reload } = shell;

  useEffect(() => {
    void reload(RELOAD_RECIPES);
  }, [reload]);

  const shown = useMemo(() => filterRecipes(recipes, filters), [recipes, filters]);
  const selected = recipes.find((recipe) => recipe.id === selectedId) ?? null;
  const select = useCallback((recipe: Recipe) => {
    setSelectedId(recipe.id);
    setServings(recipe.baseServings);
  }, []);

  /** A write, then the "recipes" sync request and the list's reload; false when it failed. */
  const write = async <T,>(run: () => Promise<T>, failureMessage: string, syncs = true): Promise<T | undefined> =>
    shell.runWrite({ write: run, syncModule: syncs ? "recipes" : undefined, after: () => reload(RELOAD_RECIPES), failureMessage });

  const save = async (input: RecipeInput) => {
    const id = await write(() => repository.saveRecipe(input), RECIPE_MESSAGES.save);
    if (id === undefined) return false;
    setSelectedId(id);
    return true;
  };
  const remove = async (recipe: Recipe) => {
    const done = await write(() => repository.deleteRecipe(recipe.id).then(() => true), RECIPE_MESSAGES.delete);
    if (done && selectedId === recipe.id) setSelectedId(null);
    return done === true;
  };
  const duplicate = async (recipe: Recipe) => {
    const id = await write(() => repository.duplicateRecipe(recipe.id), RECIPE_MESSAGES.duplicate);
    if (id) setSelectedId(id);
  };
  const addPicture = async (recipe: Recipe, file: File) => {
    await write(async () => repository.addRecipeImage({ recipeId: recipe.id, imageDataUrl: await imageFileToDataUrl(file) }), RECIPE_MESSAGES.image, false);
  };
  const deletePicture = async (imageId: string) => (await write(() => repository.deleteRecipeImage(imageId).then(() => true), RECIPE_MESSAGES.imageDelete, false)) === true;
  const addToPlanner = async (recipe: Recipe, weekday: number, slot: PlannerMealSlot) => {
    const done = await shell.runWrite({
      write: async () => {
        const foodId = await saveRecipeAsFood(recipe);
        await addPlannerEntry({ weekday, mealSlot: slot, foodId, grams: servingsToGrams(1) });
        return true;
      },
      syncModule: "nutrition",
      failureMessage: RECIPE_MESSAGES.planner,
    });
    return done === true;
  };

  return (
    <div className="recipes-page">
      <header className="recipes-page__header">
        <div>
          <p className="eyebrow">{t("recipes.sidebar.subtitle")}</p>
          <h1>{t("recipes.sidebar.title")}</h1>
          <p className="recipes-muted">
            {t("recipes.overview.recipes")}: {recipes.length} · {t("recipes.overview.avgKcal")}:{" "}
            {recipes.length ? Math.round(recipes.reduce((sum, recipe) => sum + kcalPerServing(recipe), 0) / recipes.length) : 0} kcal · {t("recipes.overview.shopping")}: {picks.size}
          </p>
        </div>
        <nav className="recipes-tabs" role="tablist" aria-label={t("recipes.sidebar.title")}>
          {TABS.map((id) => (
            <button key={id} type="button" role="tab" aria-selected={tab === id} className={tab === id ? "recipes-tab is-active" : "recipes-tab"} onClick={() => setTab(id)}>
              {t(`recipes.nav.${id}`)}
            </button>
          ))}
        </nav>
      </header>

      {tab !== "shopping" && <RecipeFilters filters={filters} onChange={setFilters} />}

      {tab === "list" && (
        <div className="recipes-layout">
          <section className="recipes-list" aria-label={t("recipes.list.title")}>
            <header className="recipes-list__header">
              <h2>{t("recipes.list.title")}</h2>
              <button type="button" className="btn-primary" onClick={() => setDialog({ kind: "editor", recipe: null })}>
                {t("recipes.list.create")}
              </button>
            </header>
            {!loaded ? (
              <p className="empty-panel">{t("recipes.list.loading")}</p>
            ) : shown.length === 0 ? (
              <p className="empty-panel">{t(recipes.length === 0 ? "recipes.list.emptyAll" : "recipes.list.emptyFiltered")}</p>
            ) : (
              <ul className="recipes-cards">
                {shown.map((recipe) => (
                  <li key={recipe.id}>
                    <button type="button" className={recipe.id === selectedId ? "recipes-card recipes-card--pick is-active" : "recipes-card recipes-card--pick"} aria-pressed={recipe.id === selectedId} onClick={() => select(recipe)}>
                      <strong>{recipe.name}</strong>
                      <span className="recipes-muted">
                        {t(`recipes.meal.${recipe.mealCategory}`)} · {t("recipes.detail.basePortions", { n: recipe.baseServings })}
                        {recipe.prepMinutes !== null ? ` · ${recipe.prepMinutes + (recipe.cookMinutes ?? 0)} min` : ""}
                      </span>
                      <span>{kcalPerServing(recipe)} kcal/porz</span>
                      {recipe.tags.length > 0 && (
                        <span className="recipes-tags">
                          {recipe.tags.slice(0, MAX_CARD_TAGS).map((tag) => (
                            <span key={tag} className="recipes-tag">
                              {t(`recipes.tag.${tag}`)}
                            </span>
                          ))}
                        </span>
                      )}
                    </button>
                  </li>
                ))}
              </ul>
            )}
          </section>
          <section className="recipes-detail-pane">
            {selected ? (
              <RecipeDetail
                recipe={selected}
                servings={servings}
                onServings={setServings}
                timers={timers}
                onStartTimer={start}
                onStopTimer={stop}
                pictures={<RecipePictures recipe={selected} onAdd={(file) => addPicture(selected, file)} onDelete={(image) => deletePicture(image.id)} />}
                actions={
                  <>
                    <button type="button" className="btn-secondary" onClick={() => setDialog({ kind: "editor", recipe: selected })}>
                      {t("recipes.detail.edit")}
                    </button>
                    <button type="button" className="btn-secondary" onClick={() => void duplicate(selected)}>
                      {t("recipes.detail.duplicate")}
                    </button>
                    <button type="button" className="btn-secondary" onClick={() => setDialog({ kind: "planner", recipe: selected })}>
                      {t("recipes.detail.addToPlanner")}
                    </button>
                    <button
                      type="button"
                      className="btn-primary"
                      onClick={() => {
                        setPicks((current) => new Map(current).set(selected.id, selected.baseServings));
                        setTab("shopping");
                      }}
                    >
                      {t("recipes.detail.addToShopping")}
                    </button>
                  </>
                }
              />
            ) : (
              <div className="empty-panel">
                <strong>{t("recipes.detail.emptyTitle")}</strong>
                <p>{t("recipes.detail.emptyDescription")}</p>
              </div>
            )}
          </section>
        </div>
      )}
      {tab === "shopping" && <ShoppingTab recipes={recipes} picks={picks} onPicksChange={setPicks} />}
      {tab === "explore" && <ExploreTab filters={filters} timers={timers} onStartTimer={start} onStopTimer={stop} />}

      {dialog?.kind === "editor" && (
        <RecipeEditor
          recipe={dialog.recipe && (recipes.find((recipe) => recipe.id === dialog.recipe?.id) ?? dialog.recipe)}
          onSave={save}
          onDelete={remove}
          onRequireAccount={shell.openSignIn}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "planner" && (
        <AddToPlannerDialog
          recipe={dialog.recipe}
          onConfirm={(weekday, slot) => addToPlanner(dialog.recipe, weekday, slot)}
          onOpenPlanner={() => shell.navigate("nutrition")}
          onClose={() => setDialog(null)}
        />
      )}
    </div>
  );
}
