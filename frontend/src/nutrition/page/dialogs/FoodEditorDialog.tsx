import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useCloseGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import { NumberInput } from "../../../shell/NumberInput";
import { useNumberReader } from "../../../shell/useNumberReader";
import { FOOD_CATEGORIES, UNCATEGORIZED } from "../../constants";
import type { NutritionFood, NutritionFoodInput } from "../../types";
import { NutritionDialog } from "./NutritionDialog";

const VALUE_FIELDS = [
  ["kcalPer100g", "nutrition.modal.kcal100"],
  ["carbsPer100g", "nutrition.modal.carbs100"],
  ["proteinPer100g", "nutrition.modal.protein100"],
  ["fatsPer100g", "nutrition.modal.fats100"],
] as const;
const OPTIONAL_FIELDS = [
  ["sugarsPer100g", "nutrition.modal.sugars100"],
  ["saltPer100g", "nutrition.modal.salt100"],
] as const;
type NumberField = (typeof VALUE_FIELDS)[number][0] | (typeof OPTIONAL_FIELDS)[number][0] | "defaultGrams";
const NUMBER_FIELDS: readonly NumberField[] = [...VALUE_FIELDS.map(([field]) => field), ...OPTIONAL_FIELDS.map(([field]) => field), "defaultGrams"];

type FoodForm = Record<NumberField, string> & { name: string; brand: string; barcode: string; category: string };

/**
 * Creates or edits a food of the archive; an existing one can be deleted. `food` is the stored
 * food as it is now: a change made elsewhere shows in the fields the user has not typed in.
 */
export function FoodEditorDialog({
  food,
  onSave,
  onDelete,
  countUses,
  onClose,
}: {
  food: NutritionFood | null;
  onSave: (input: NutritionFoodInput) => Promise<boolean>;
  onDelete: (food: NutritionFood) => Promise<boolean>;
  /** The diary and planner entries that would go with the food. */
  countUses: (food: NutritionFood) => Promise<{ diaryEntries: number; plannerEntries: number }>;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const reader = useNumberReader();
  const draft = useFormDraft<FoodForm>(
    {
      name: food?.name ?? "",
      brand: food?.brand ?? "",
      barcode: food?.barcode ?? "",
      category: food?.category ?? UNCATEGORIZED,
      kcalPer100g: reader.text(food?.kcalPer100g),
      carbsPer100g: reader.text(food?.carbsPer100g),
      proteinPer100g: reader.text(food?.proteinPer100g),
      fatsPer100g: reader.text(food?.fatsPer100g),
      sugarsPer100g: reader.text(food?.sugarsPer100g),
      saltPer100g: reader.text(food?.saltPer100g),
      defaultGrams: reader.text(food?.defaultGrams ?? 100),
    },
    food?.id ?? null,
  );
  const { name, brand, barcode, category } = draft.values;
  const numbers: Record<NumberField, string> = draft.values;
  const readable = NUMBER_FIELDS.every((field) => !reader.unreadable(numbers[field]));
  const guard = useCloseGuard(draft.hasChanges, onClose);
  const [busy, setBusy] = useState(false);
  // What goes with the food, once the user asked to delete it; deleting then takes a second click.
  const [consequences, setConsequences] = useState<string[] | null>(null);
  const setNumber = (field: NumberField, value: string) => draft.set({ [field]: value });
  /** A save or a delete; the dialog closes when it ends well, after a save unless something was typed meanwhile. */
  const run = async (action: () => Promise<boolean>, keepTyping = false) => {
    setBusy(true);
    const done = await action();
    setBusy(false);
    if (done && (!keepTyping || !draft.hasChanges())) onClose();
  };
  const requestDelete = async (target: NutritionFood) => {
    if (consequences !== null) {
      await run(() => onDelete(target));
      return;
    }
    setBusy(true);
    const lines = await countUses(target).then(
      ({ diaryEntries, plannerEntries }) => [
        ...(diaryEntries > 0 ? [t("nutrition.delete.diary", { count: diaryEntries })] : []),
        ...(plannerEntries > 0 ? [t("nutrition.delete.planner", { count: plannerEntries })] : []),
      ],
      () => [t("nutrition.delete.unknown")],
    );
    setBusy(false);
    if (lines.length === 0) await run(() => onDelete(target));
    else setConsequences(lines);
  };

  const save = () => {
    if (name.trim() === "" || !readable || busy) return;
    void run(
      () =>
        draft.save((values) => {
          const value = (field: NumberField) => reader.value(values[field]);
          return onSave({
            id: food?.id ?? null,
            name: values.name,
            brand: values.brand,
            barcode: values.barcode,
            category: values.category,
            kcalPer100g: value("kcalPer100g") ?? 0,
            carbsPer100g: value("carbsPer100g") ?? 0,
            proteinPer100g: value("proteinPer100g") ?? 0,
            fatsPer100g: value("fatsPer100g") ?? 0,
            sugarsPer100g: value("sugarsPer100g"),
            saltPer100g: value("saltPer100g"),
            defaultGrams: Math.max(1, value("defaultGrams") ?? 1),
          });
        }),
      true,
    );
  };
  const categories: string[] = FOOD_CATEGORIES.map((entry) => entry.value);
  return (
    <NutritionDialog title={t(food ? "nutrition.modal.editFood" : "nutrition.modal.createFood")} eyebrow={t("nutrition.modal.foods")} closeLabel={t("common.close")} onClose={guard.requestClose} wide>
      <form
        className="stack-form"
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
      >
        <div className="form-grid">
          <label>
            {t("nutrition.modal.foodName")}
            <input data-autofocus required value={name} placeholder={t("nutrition.modal.foodNamePlaceholder")} onChange={(event) => draft.set({ name: event.target.value })} />
          </label>
          <label>
            {t("nutrition.modal.brand")}
            <input value={brand} placeholder={t("nutrition.modal.brandPlaceholder")} onChange={(event) => draft.set({ brand: event.target.value })} />
          </label>
          <label>
            {t("nutrition.modal.barcode")}
            <input value={barcode} inputMode="numeric" placeholder={t("nutrition.modal.barcodePlaceholder")} onChange={(event) => draft.set({ barcode: event.target.value.replace(/\D/g, "").slice(0, 14) })} />
          </label>
          <label>
            {t("nutrition.modal.category")}
            <select value={category} onChange={(event) => draft.set({ category: event.target.value })}>
              {!categories.includes(category) && <option value={category}>{t("nutrition.category.none")}</option>}
              {FOOD_CATEGORIES.map((entry) => (
                <option key={entry.value} value={entry.value}>
                  {t(`nutrition.category.${entry.key}`)}
                </option>
              ))}
            </select>
          </label>
          {VALUE_FIELDS.map(([field, label]) => (
            <label key={field}>
              {t(label)}
              <NumberInput field={t(label)} value={numbers[field]} onChange={(text) => setNumber(field, text)} />
            </label>
          ))}
          {OPTIONAL_FIELDS.map(([field, label]) => (
            <label key={field}>
              {t(label)} <span className="nutrition-muted">{t("nutrition.modal.optional")}</span>
              <NumberInput field={t(label)} value={numbers[field]} onChange={(text) => setNumber(field, text)} />
            </label>
          ))}
          <label>
            {t("nutrition.modal.defaultGrams")}
            <NumberInput field={t("nutrition.modal.defaultGrams")} value={numbers.defaultGrams} placeholder={t("nutrition.modal.defaultGramsPlaceholder")} onChange={(text) => setNumber("defaultGrams", text)} />
          </label>
        </div>
        {food && consequences !== null && (
          <div className="nutrition-confirm" role="alert">
            <p className="nutrition-confirm__title">{t("nutrition.delete.title", { name: food.name })}</p>
            <p>{t("nutrition.delete.consequences")}</p>
            <ul>
              {consequences.map((line) => (
                <li key={line}>{line}</li>
              ))}
            </ul>
          </div>
        )}
        <div className="modal-actions">
          {food && (
            <button type="button" className="btn-danger" disabled={busy} onClick={() => void requestDelete(food)}>
              {consequences !== null ? t("nutrition.delete.confirm") : t("common.delete")}
            </button>
          )}
          <button type="button" className="btn-secondary" onClick={consequences !== null ? () => setConsequences(null) : guard.requestClose}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="btn-primary" disabled={busy || name.trim() === "" || !readable}>
            {t(food ? "nutrition.modal.saveChanges" : "nutrition.modal.saveFood")}
          </button>
        </div>
      </form>
      {guard.prompt}
    </NutritionDialog>
  );
}
