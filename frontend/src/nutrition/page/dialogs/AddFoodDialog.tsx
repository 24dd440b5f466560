import { useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { NumberInput } from "../../../shell/NumberInput";
import { useNumberReader } from "../../../shell/useNumberReader";
import type { RecipeAsFood } from "../../repository";
import { RECIPE_SERVING_GRAMS } from "../../constants";
import { lookupFoodBarcode, onlineAmounts, onlineDefaultGrams, onlineErrorKey, type OnlineFood } from "../../online/onlineFoods";
import type { NutrientAmounts, NutritionFood } from "../../types";
import { amountsOf, formatKcal, formatMacro, isRecipeFood, matchingFoods, matchingRecipes } from "../model";
import { NutritionDialog } from "./NutritionDialog";
import { useOnlineFoodSearch } from "./useOnlineFoodSearch";

export type FoodPick = { kind: "food"; food: NutritionFood } | { kind: "recipe"; recipe: RecipeAsFood } | { kind: "online"; record: OnlineFood };

const LOCAL_LIMIT = 8;
const RECIPE_LIMIT = 3;

function recipePerServing(recipe: RecipeAsFood): NutrientAmounts {
  const servings = recipe.baseServings > 0 ? recipe.baseServings : 1;
  return { kcal: recipe.kcalTotal / servings, carbs: recipe.carbsG / servings, protein: recipe.proteinG / servings, fats: recipe.fatsG / servings, sugars: 0 };
}

function previewOf(pick: FoodPick, amount: number): NutrientAmounts {
  if (pick.kind === "food") return amountsOf(pick.food, amount);
  if (pick.kind === "recipe") {
    const perServing = recipePerServing(pick.recipe);
    const servings = (amount * RECIPE_SERVING_GRAMS) / RECIPE_SERVING_GRAMS;
    return { kcal: perServing.kcal * servings, carbs: perServing.carbs * servings, protein: perServing.protein * servings, fats: perServing.fats * servings, sugars: 0 };
  }
  return onlineAmounts(pick.record, amount);
}

function initialAmount(pick: FoodPick): number {
  if (pick.kind === "recipe") return 1;
  if (pick.kind === "food") return isRecipeFood(pick.food) ? 1 : pick.food.defaultGrams || 100;
  return onlineDefaultGrams(pick.record);
}

/**
 * Adds food to a meal (local foods, recipes, and the service's catalogue with barcode lookup)
 * or to a planner slot (local foods that are not recipes, and recipes; nothing online).
 */
export function AddFoodDialog({
  title,
  eyebrow,
  mode,
  foods,
  recipes,
  presetGrams,
  onInsert,
  onClose,
}: {
  title: string;
  eyebrow?: string;
  mode: "meal" | "planner";
  foods: readonly NutritionFood[];
  recipes: readonly RecipeAsFood[];
  presetGrams: number;
  onInsert: (pick: FoodPick, amount: number) => Promise<boolean>;
  onClose: () => void;
}) {
  const { t, language, locale } = useI18n();
  const reader = useNumberReader();
  const online = mode === "meal";
  const [query, setQuery] = useState("");
  const [barcode, setBarcode] = useState("");
  const [barcodeState, setBarcodeState] = useState<{ record: OnlineFood } | { messageKey: string } | { searching: true } | null>(null);
  const [pick, setPick] = useState<FoodPick | null>(null);
  const [amountText, setAmountText] = useState(() => reader.text(presetGrams));
  const [busy, setBusy] = useState(false);

  const localMatches = useMemo(() => matchingFoods(foods, query, LOCAL_LIMIT, online ? undefined : (food) => !isRecipeFood(food)), [foods, query, online]);
  const recipeMatches = useMemo(() => matchingRecipes(recipes, query, RECIPE_LIMIT), [recipes, query]);
  const search = useOnlineFoodSearch(query, localMatches.length, language, online);
  const barcodes = useMemo(() => new Set(foods.map((food) => food.barcode).filter(Boolean)), [foods]);
  const onlineResults = barcodeState && "record" in barcodeState ? [barcodeState.record] : search.results;

  const choose = (next: FoodPick) => {
    setPick(next);
    setAmountText(reader.text(initialAmount(next)));
  };

  const lookUp = async () => {
    if (!/^\d{8,14}$/.test(barcode)) {
      setBarcodeState({ messageKey: "nutrition.online.invalidBarcode" });
      return;
    }
    setBarcodeState({ searching: true });
    try {
      const record = await lookupFoodBarcode(barcode);
      setBarcodeState({ record });
      choose({ kind: "online", record });
    } catch (error) {
      setBarcodeState({ messageKey: onlineErrorKey(error) });
    }
  };

  let message: string | null = null;
  if (barcodeState && "messageKey" in barcodeState) message = t(barcodeState.messageKey);
  else if (barcodeState && "searching" in barcodeState) message = t("nutrition.online.searching");
  else if (online && search.phase === "tooShort") message = t("nutrition.online.minChars");
  else if (online && search.phase === "searching") message = t("nutrition.online.searching");
  else if (online && search.phase === "failed" && localMatches.length === 0) message = t(search.messageKey);
  else if (online && search.phase === "done" && search.degraded) message = t("nutrition.online.degraded");
  else if (query.trim() !== "" && search.phase !== "searching" && localMatches.length + recipeMatches.length + onlineResults.length === 0) message = t("nutrition.online.noResults");

  // An amount that cannot be read is named under the field and inserts nothing.
  const amountReadable = !reader.unreadable(amountText);
  const amount = Math.max(1, reader.value(amountText) ?? 0);
  const isServings = pick !== null && (pick.kind === "recipe" || (pick.kind === "food" && isRecipeFood(pick.food)));
  const preview = pick ? previewOf(pick, pick.kind === "food" && isServings ? amount * RECIPE_SERVING_GRAMS : amount) : null;

  const insert = async () => {
    if (!pick || busy || !amountReadable) return;
    setBusy(true);
    const done = await onInsert(pick, pick.kind === "food" && isServings ? amount * RECIPE_SERVING_GRAMS : amount);
    setBusy(false);
    if (done) onClose();
  };

  const selected = (candidate: FoodPick) =>
    pick !== null && pick.kind === candidate.kind && (pick.kind === "food" ? pick.food.id === (candidate as typeof pick).food.id : pick.kind === "recipe" ? pick.recipe.id === (candidate as typeof pick).recipe.id : pick.record === (candidate as typeof pick).record);

  return (
    <NutritionDialog title={title} eyebrow={eyebrow} closeLabel={t("common.close")} onClose={onClose} wide>
      <div className="nutrition-add">
        <div className="nutrition-add__search">
          <label>
            {t("nutrition.online.searchLabel")}
            <input data-autofocus type="search" value={query} placeholder={t("nutrition.online.searchPlaceholder")} onChange={(event) => { setQuery(event.target.value); setBarcodeState(null); }} />
          </label>
          {online && (
            <form
              className="nutrition-add__barcode"
              onSubmit={(event) => {
                event.preventDefault();
                void lookUp();
              }}
            >
              <label>
                {t("nutrition.online.barcodeLabel")}
                <input inputMode="numeric" value={barcode} placeholder={t("nutrition.online.barcodePlaceholder")} onChange={(event) => setBarcode(event.target.value.replace(/\D/g, "").slice(0, 14))} />
              </label>
              <button type="submit" className="btn-secondary" disabled={barcode === ""}>
                {t("nutrition.online.barcodeAction")}
              </button>
            </form>
          )}
        </div>
        {message && (
          <p className="nutrition-add__message" role="status">
            {message}
          </p>
        )}
        <ul className="nutrition-add__results" aria-label={t("nutrition.modal.selectFood")}>
          {recipeMatches.map((recipe) => (
            <ResultRow key={`recipe-${recipe.id}`} active={selected({ kind: "recipe", recipe })} onSelect={() => choose({ kind: "recipe", recipe })} name={recipe.name} badge={t("nutrition.online.recipeBadge")} detail={`${formatKcal(recipePerServing(recipe).kcal, locale)} kcal / ${t("nutrition.online.servingShort")}`} />
          ))}
          {localMatches.map((food) => (
            <ResultRow key={`food-${food.id}`} active={selected({ kind: "food", food })} onSelect={() => choose({ kind: "food", food })} name={food.name} badge={t("nutrition.online.savedLocal")} detail={`${formatKcal(food.kcalPer100g, locale)} kcal/100g`} sub={food.brand ?? undefined} />
          ))}
          {online &&
            onlineResults.map((record, index) => {
              const code = typeof record.barcode === "string" ? record.barcode.trim() : "";
              const kcal = typeof record.kcal_100g === "number" ? `${formatKcal(record.kcal_100g, locale)} kcal/100g` : "-";
              return (
                <ResultRow
                  key={`online-${code || "none"}-${index}`}
                  active={selected({ kind: "online", record })}
                  onSelect={() => choose({ kind: "online", record })}
                  name={(typeof record.name === "string" && record.name.trim()) || t("nutrition.online.unknownName")}
                  badge={code !== "" && barcodes.has(code) ? t("nutrition.online.alreadySaved") : undefined}
                  sub={[record.brand, code].filter((part) => typeof part === "string" && part.trim() !== "").join(" · ") || t("nutrition.online.openFoodFacts")}
                  detail={kcal}
                />
              );
            })}
        </ul>
        {pick && preview && (
          <form
            className="nutrition-add__amount"
            onSubmit={(event) => {
              event.preventDefault();
              void insert();
            }}
          >
            <label>
              {isServings ? t("nutrition.online.servings") : t("nutrition.common.grams")}
              <NumberInput field={isServings ? t("nutrition.online.servings") : t("nutrition.common.grams")} value={amountText} onChange={setAmountText} />
            </label>
            {amountReadable && (
              <dl className="nutrition-add__preview">
                <div><dt>{t("nutrition.online.metricCalories")}</dt><dd>{formatKcal(preview.kcal, locale)} kcal</dd></div>
                <div><dt>{t("nutrition.macro.fats")}</dt><dd>{formatMacro(preview.fats, locale)} g</dd></div>
                <div><dt>{t("nutrition.macro.carbs")}</dt><dd>{formatMacro(preview.carbs, locale)} g</dd></div>
                <div><dt>{t("nutrition.macro.protein")}</dt><dd>{formatMacro(preview.protein, locale)} g</dd></div>
              </dl>
            )}
            <button type="submit" className="btn-primary" disabled={busy || !amountReadable}>
              {t("nutrition.online.insert")}
            </button>
          </form>
        )}
      </div>
    </NutritionDialog>
  );
}

function ResultRow({ name, badge, sub, detail, active, onSelect }: { name: string; badge?: string; sub?: string; detail: string; active: boolean; onSelect: () => void }) {
  return (
    <li>
      <button type="button" className={active ? "nutrition-result is-active" : "nutrition-result"} aria-pressed={active} onClick={onSelect}>
        <span className="nutrition-result__name">
          {name}
          {badge && <span className="nutrition-badge">{badge}</span>}
        </span>
        {sub && <span className="nutrition-result__sub">{sub}</span>}
        <span className="nutrition-result__detail">{detail}</span>
      </button>
    </li>
  );
}
