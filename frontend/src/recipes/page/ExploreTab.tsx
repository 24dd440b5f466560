import { useEffect, useMemo, useRef, useState } from "react";
import { errorText } from "../../shell/errorText";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { fetchPublicRecipe, fetchPublicRecipes, publicRecipesQuery, shownPublicImage, type PublicRecipe } from "../library/publicRecipes";
import { kcalPerServing } from "../scaling";
import { RecipeDetail } from "./RecipeDetail";
import { filterRecipes, type RecipeFilterState } from "./RecipeFilters";
import type { RunningTimer } from "./useStepTimers";

type ListState = { phase: "loading" } | { phase: "ready"; recipes: PublicRecipe[] } | { phase: "failed"; message: string };

/** The service's public recipes, read-only; details fetched once per recipe and language. */
export function ExploreTab({
  filters,
  timers,
  onStartTimer,
  onStopTimer,
}: {
  filters: RecipeFilterState;
  timers: ReadonlyMap<string, RunningTimer>;
  onStartTimer: (key: string, seconds: number) => void;
  onStopTimer: (key: string) => void;
}) {
  const { t, language } = useI18n();
  const [list, setList] = useState<ListState>({ phase: "loading" });
  const [selectedSlug, setSelectedSlug] = useState<string | null>(null);
  const [details, setDetails] = useState<ReadonlyMap<string, PublicRecipe>>(new Map());
  const [servings, setServings] = useState(2);
  const cacheLanguage = useRef(language);
  const query = publicRecipesQuery(filters.categories, filters.tags);

  useEffect(() => {
    let alive = true;
    if (cacheLanguage.current !== language) {
      cacheLanguage.current = language;
      setDetails(new Map());
    }
    setList({ phase: "loading" });
    fetchPublicRecipes(query, language).then(
      (recipes) => alive && setList({ phase: "ready", recipes }),
      (error: unknown) => {
        if (!alive) return;
        const message = error instanceof Error && error.message.trim() !== "" ? error.message : t("recipes.explore.error");
        console.error("Loading public recipes failed", errorText(error));
        setList({ phase: "failed", message });
      },
    );
    return () => {
      alive = false;
    };
  }, [query, language, t]);

  const shown = useMemo(() => (list.phase === "ready" ? filterRecipes(list.recipes, filters) : []), [list, filters]);
  const selected = shown.find((recipe) => recipe.slug === selectedSlug) ?? shown[0] ?? null;

  useEffect(() => {
    if (!selected || details.has(selected.slug)) return undefined;
    let alive = true;
    fetchPublicRecipe(selected.slug, language).then(
      (recipe) => alive && setDetails((current) => new Map(current).set(selected.slug, recipe)),
      (error: unknown) => console.error("Loading a public recipe failed", errorText(error)),
    );
    return () => {
      alive = false;
    };
  }, [selected, details, language]);

  useEffect(() => {
    if (selected) setServings(selected.baseServings);
  }, [selected?.slug]); // eslint-disable-line react-hooks/exhaustive-deps -- the chosen servings reset only when another recipe is chosen

  if (list.phase === "loading") return <p className="empty-panel">{t("recipes.explore.loading")}</p>;
  if (list.phase === "failed") return <p className="empty-panel" role="alert">{list.message}</p>;
  const detail = selected ? details.get(selected.slug) : undefined;
  return (
    <div className="recipes-layout">
      <section className="recipes-list" aria-label={t("recipes.explore.title")}>
        <header>
          <h2>{t("recipes.explore.title")}</h2>
          <p className="recipes-muted">{t("recipes.explore.subtitle")}</p>
        </header>
        {shown.length === 0 ? (
          <div className="empty-panel">
            <strong>{t("recipes.explore.emptyTitle")}</strong>
            <p>{t("recipes.explore.empty")}</p>
          </div>
        ) : (
          <ul className="recipes-cards">
            {shown.map((recipe) => (
              <li key={recipe.slug}>
                <button type="button" className={recipe.slug === selected?.slug ? "recipes-card recipes-card--pick is-active" : "recipes-card recipes-card--pick"} aria-pressed={recipe.slug === selected?.slug} onClick={() => setSelectedSlug(recipe.slug)}>
                  <strong>{recipe.name}</strong>
                  <span className="recipes-muted">
                    {t(`recipes.meal.${recipe.mealCategory}`)} · {kcalPerServing(recipe)} kcal/porz
                  </span>
                </button>
              </li>
            ))}
          </ul>
        )}
      </section>
      <section className="recipes-detail-pane">
        {!selected ? null : !detail ? (
          <p className="empty-panel">{t("recipes.explore.detailLoading")}</p>
        ) : (
          <RecipeDetail
            recipe={detail}
            servings={servings}
            onServings={setServings}
            timers={timers}
            onStartTimer={onStartTimer}
            onStopTimer={onStopTimer}
            pictures={shownPublicImage(detail) ? <img className="recipes-cover" src={shownPublicImage(detail)} alt={detail.name} /> : undefined}
          />
        )}
      </section>
    </div>
  );
}
