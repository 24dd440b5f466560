import { useCallback, useEffect, useState } from "react";
import { todayText } from "../../shell/dates";
import { fullDate } from "../../shell/format";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useShell } from "../../shell/ShellContext";
import { hasUnsavedWork } from "../../shell/leaveGuard";
import { useDiscardGuard } from "../../shell/useCloseGuard";
import { RELOAD_TRACKER_MONTH } from "../../shell/sharedLoaderNames";
import { markSyncUpdateRequested, type SyncModuleId } from "../../shell/syncRequests";
import { FATSECRET_LIBRARY_DATE, type DiaryMeal, type PlannerMealSlot } from "../constants";
import { importFatSecretDay, importFatSecretWeek, type ImportOutcome } from "../fatsecret/importDay";
import { onlineBarcode, onlineFoodInput } from "../online/onlineFoods";
import * as repository from "../repository";
import { NUTRITION_MESSAGES } from "../loaderNames";
import { nutritionStore } from "../store";
import type { MealEntry, NutritionFood, NutritionFoodInput, PlannerEntry } from "../types";
import { AddFoodDialog, type FoodPick } from "./dialogs/AddFoodDialog";
import { FoodEditorDialog } from "./dialogs/FoodEditorDialog";
import { QuantityDialog } from "./dialogs/QuantityDialog";
import { DashboardTab } from "./tabs/DashboardTab";
import { FoodsTab } from "./tabs/FoodsTab";
import { GoalsTab } from "./tabs/GoalsTab";
import { ImportTab } from "./tabs/ImportTab";
import { PlannerTab, type PlannerMode } from "./tabs/PlannerTab";
import { useNutritionData } from "./useNutritionData";
import "../styles/nutrition.css";

const TABS = ["dashboard", "planner", "foods", "goals", "import"] as const;
type Tab = (typeof TABS)[number];

type Dialog =
  | { kind: "addMeal"; meal: DiaryMeal }
  | { kind: "addPlanner"; weekday: number; slot: PlannerMealSlot }
  | { kind: "mealQuantity"; entry: MealEntry }
  | { kind: "plannerQuantity"; entry: PlannerEntry }
  | { kind: "food"; food: NutritionFood | null };

function useMinuteClock(): Date {
  const [now, setNow] = useState(() => new Date());
  useEffect(() => {
    const timer = window.setInterval(() => setNow(new Date()), 60_000);
    return () => window.clearInterval(timer);
  }, []);
  return now;
}

export default function NutritionPage() {
  const { t, locale } = useI18n();
  const shell = useShell();
  const preferences = nutritionStore.use();
  const now = useMinuteClock();
  const [tab, setTab] = useState<Tab>("dashboard");
  const [date, setDate] = useState(() => todayText());
  const [plannerMode, setPlannerMode] = useState<PlannerMode>("entry");
  const [status, setStatus] = useState<string | null>(null);
  const [dialog, setDialog] = useState<Dialog | null>(null);
  const [importBusy, setImportBusy] = useState(false);
  const { data, reload } = useNutritionData(date, shell.reportError, NUTRITION_MESSAGES.load);
  // The goals form unmounts with its tab: leaving it with unsaved changes asks first.
  const tabGuard = useDiscardGuard<Tab>(hasUnsavedWork, setTab);

  /** A write, then the sync request and the given reloads; false when it failed (the banner says why). */
  const write = useCallback(
    async (run: () => Promise<unknown>, statusKey: string | null, reloads: ReadonlyArray<() => Promise<void>>, syncModule: SyncModuleId | undefined = "nutrition") => {
      const done = await shell.runWrite({
        write: async () => {
          await run();
          return true;
        },
        syncModule,
        after: () => {
          // The tracker shows the diary's daily totals.
          if (syncModule === "nutrition") void shell.reload(RELOAD_TRACKER_MONTH);
          return Promise.all(reloads.map((load) => load())).then(() => undefined);
        },
        failureMessage: NUTRITION_MESSAGES.save,
      });
      if (done && statusKey) setStatus(t(statusKey));
      return done === true;
    },
    [shell, t],
  );

  const foodFromPick = async (pick: FoodPick): Promise<string> => {
    if (pick.kind === "food") return pick.food.id;
    if (pick.kind === "recipe") return repository.saveRecipeAsFood(pick.recipe);
    const barcode = onlineBarcode(pick.record);
    const known = barcode === "" ? undefined : data.foods.find((food) => food.barcode === barcode);
    if (known) return known.id;
    return repository.saveNutritionFood(onlineFoodInput(pick.record, t("nutrition.online.unknownName")));
  };

  /** Grams of an insert: servings of a recipe become grams; a food's amount is already grams. */
  const gramsOf = (pick: FoodPick, amount: number) => Math.max(1, pick.kind === "recipe" ? repository.servingsToGrams(amount) : amount);

  const insertIntoMeal = (meal: DiaryMeal) => (pick: FoodPick, amount: number) =>
    write(
      async () => repository.addMealEntry({ date, mealType: meal, foodId: await foodFromPick(pick), grams: gramsOf(pick, amount) }),
      "nutrition.status.mealAdded",
      [reload.foods, () => reload.day(date), reload.recents],
    );

  const insertIntoPlanner = (weekday: number, slot: PlannerMealSlot) => (pick: FoodPick, amount: number) =>
    write(
      async () => repository.addPlannerEntry({ weekday, mealSlot: slot, foodId: await foodFromPick(pick), grams: gramsOf(pick, amount) }),
      "nutrition.status.plannerAdded",
      [reload.foods, reload.planner],
    );

  const saveFood = (input: NutritionFoodInput) =>
    write(() => repository.saveNutritionFood(input), input.id ? "nutrition.status.foodUpdated" : "nutrition.status.foodCreated", [reload.foods]);

  const deleteFood = (food: NutritionFood) =>
    write(() => repository.deleteNutritionFood(food.id), "nutrition.status.foodDeleted", [reload.foods, () => reload.day(date), reload.recents, reload.planner, reload.favorites, reload.library]);

  const showImport = (outcome: ImportOutcome, day: string, week: boolean) => {
    if (outcome.kind === "notLinked") setStatus(t("nutrition.status.connectFatSecret"));
    else if (outcome.kind === "failed") setStatus(t("nutrition.status.syncFailed", { message: outcome.message ?? t("nutrition.status.syncUnknown") }));
    else if (week) setStatus(t("nutrition.status.syncWeekCompleted", { count: outcome.count }));
    else if (outcome.count === 0) setStatus(t("nutrition.status.syncEmpty", { date: fullDate(locale, day) }));
    else setStatus(t("nutrition.status.syncCompleted", { count: outcome.count }));
  };

  const runImport = async (week: boolean, day: string) => {
    if (importBusy) return;
    setImportBusy(true);
    setStatus(null);
    try {
      const outcome = week
        ? await importFatSecretWeek(day, preferences.isFatSecretLinkEnabled, (current) => setStatus(t("nutrition.dashboard.syncingWeekDay", { date: fullDate(locale, current) })))
        : await importFatSecretDay(day, preferences.isFatSecretLinkEnabled);
      if (outcome.kind !== "notLinked") {
        await Promise.all([reload.foods(), reload.day(date), reload.recents(), reload.library()]);
        if (outcome.kind === "imported" || outcome.count > 0) {
          markSyncUpdateRequested("nutrition");
          void shell.reload(RELOAD_TRACKER_MONTH);
        }
      }
      showImport(outcome, day, week);
    } finally {
      setImportBusy(false);
    }
  };

  const closeDialog = () => setDialog(null);
  const foodName = (foodId: string) => data.foodsById.get(foodId)?.name ?? t("nutrition.common.removedFood");

  return (
    <div className="nutrition-page">
      <header className="nutrition-page__header">
        <div>
          <p className="eyebrow">{t("nutrition.subtitle")}</p>
          <h1>{t("nutrition.title")}</h1>
        </div>
        <nav className="nutrition-tabs" role="tablist" aria-label={t("nutrition.title")}>
          {TABS.map((id) => (
            <button key={id} type="button" role="tab" aria-selected={tab === id} className={tab === id ? "nutrition-tab is-active" : "nutrition-tab"} onClick={() => (id === tab ? undefined : tabGuard.request(id))}>
              {t(`nutrition.nav.${id}`)}
            </button>
          ))}
        </nav>
      </header>
      {status && (
        <p className="nutrition-status" role="status">
          {status}
        </p>
      )}
      <div className="nutrition-page__body" role="tabpanel" aria-label={t(`nutrition.nav.${tab}`)} aria-busy={!data.loaded}>
        {tab === "dashboard" && (
          <DashboardTab
            date={date}
            onDateChange={setDate}
            entries={data.dayEntries}
            foodsById={data.foodsById}
            goals={data.goals}
            planner={data.planner}
            visibleSlots={preferences.plannerVisibleMeals}
            mealTimes={preferences.plannerMealTimes}
            now={now}
            linkEnabled={preferences.isFatSecretLinkEnabled}
            weekSyncBusy={importBusy}
            onSyncWeek={() => void runImport(true, date)}
            onAdd={(meal) => setDialog({ kind: "addMeal", meal })}
            onEdit={(entry) => setDialog({ kind: "mealQuantity", entry })}
            onDelete={(entry) => void write(() => repository.deleteMealEntry(entry.id), "nutrition.status.mealRemoved", [() => reload.day(date), reload.recents])}
          />
        )}
        {tab === "planner" && (
          <PlannerTab
            mode={plannerMode}
            onModeChange={setPlannerMode}
            entries={data.planner}
            foodsById={data.foodsById}
            visibleSlots={preferences.plannerVisibleMeals}
            mealTimes={preferences.plannerMealTimes}
            now={now}
            onAdd={(weekday, slot) => setDialog({ kind: "addPlanner", weekday, slot })}
            onEdit={(entry) => setDialog({ kind: "plannerQuantity", entry })}
          />
        )}
        {tab === "foods" && (
          <FoodsTab
            foods={data.foods}
            favoriteIds={data.favoriteIds}
            recentIds={data.recentIds}
            onCreate={() => setDialog({ kind: "food", food: null })}
            onEdit={(food) => setDialog({ kind: "food", food })}
            onToggleFavorite={(food, on) => void write(() => repository.setFoodFavorite(food.id, on), null, [reload.favorites], undefined)}
          />
        )}
        {tab === "goals" && <GoalsTab goals={data.goals} onSave={(goals) => write(() => repository.saveNutritionGoals(goals), "nutrition.status.goalsUpdated", [reload.goals], undefined)} />}
        {tab === "import" && <ImportTab entries={data.libraryEntries} foodsById={data.foodsById} busy={importBusy} onImport={() => void runImport(false, FATSECRET_LIBRARY_DATE)} />}
      </div>

      {tabGuard.prompt}
      {dialog?.kind === "addMeal" && (
        <AddFoodDialog
          mode="meal"
          title={t("nutrition.modal.addFood")}
          eyebrow={t(`nutrition.meal.${dialog.meal}`)}
          foods={data.foods}
          recipes={data.recipes}
          presetGrams={100}
          onInsert={insertIntoMeal(dialog.meal)}
          onClose={closeDialog}
        />
      )}
      {dialog?.kind === "addPlanner" && (
        <AddFoodDialog
          mode="planner"
          title={t("nutrition.modal.addFood")}
          eyebrow={`${t(`home.weekday.${dialog.weekday}`)} · ${t(`home.meal.${dialog.slot}`)}`}
          foods={data.foods}
          recipes={data.recipes}
          presetGrams={100}
          onInsert={insertIntoPlanner(dialog.weekday, dialog.slot)}
          onClose={closeDialog}
        />
      )}
      {dialog?.kind === "mealQuantity" && (
        <QuantityDialog
          foodName={foodName(dialog.entry.foodId)}
          grams={(data.dayEntries.find((entry) => entry.id === dialog.entry.id) ?? dialog.entry).grams}
          onSave={(grams) => write(() => repository.updateMealEntryGrams({ entryId: dialog.entry.id, grams }), "nutrition.status.quantityUpdated", [() => reload.day(date)])}
          onClose={closeDialog}
        />
      )}
      {dialog?.kind === "plannerQuantity" && (
        <QuantityDialog
          foodName={foodName(dialog.entry.foodId)}
          grams={(data.planner.find((entry) => entry.id === dialog.entry.id) ?? dialog.entry).grams}
          onSave={(grams) => write(() => repository.updatePlannerEntryGrams({ entryId: dialog.entry.id, grams }), "nutrition.status.quantityUpdated", [reload.planner])}
          onDelete={() => write(() => repository.deletePlannerEntry(dialog.entry.id), "nutrition.status.plannerRemoved", [reload.planner])}
          onClose={closeDialog}
        />
      )}
      {dialog?.kind === "food" && (
        <FoodEditorDialog
          food={dialog.food && (data.foodsById.get(dialog.food.id) ?? dialog.food)}
          onSave={saveFood}
          onDelete={deleteFood}
          countUses={(food) => repository.countFoodUses(food.id)}
          onClose={closeDialog}
        />
      )}
    </div>
  );
}
