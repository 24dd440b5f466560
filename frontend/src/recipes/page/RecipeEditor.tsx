import { useState } from "react";
import type { AppLanguage } from "../../shell/i18n/language";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { NumberInput } from "../../shell/NumberInput";
import { isUnreadableNumber, numberText, typedNumber } from "../../shell/numberReader";
import { DialogFrame } from "../../shell/DialogFrame";
import { useCloseGuard } from "../../shell/useCloseGuard";
import { useFormDraft } from "../../shell/useFormDraft";
import { INGREDIENT_UNITS, RECIPE_MEAL_CATEGORIES, RECIPE_TAGS } from "../constants";
import type { Recipe, RecipeInput } from "../types";
import { RecipeAiActions } from "./RecipeAiActions";
import type { EditorForm, IngredientRow, StepRow } from "./recipeEditorForm";

const EMPTY_INGREDIENT: IngredientRow = { name: "", quantity: "", unit: "g", category: "", optional: false, notes: "" };
const EMPTY_STEP: StepRow = { text: "", timer: "" };

/** A stored total as its field shows it, unrounded (so re-saving keeps it); none for 0. */
const totalText = (value: number, language: AppLanguage) => (value === 0 ? "" : numberText(value, language));

/** The number fields whose text cannot be read: the recipe is not saved while there are any. */
export function unreadableNumbers(form: EditorForm, language: AppLanguage): string[] {
  const texts = [form.baseServings, form.prepMinutes, form.cookMinutes, form.kcalTotal, form.proteinG, form.carbsG, form.fatsG];
  return [...texts, ...form.ingredients.map((row) => row.quantity), ...form.steps.map((row) => row.timer)].filter((text) => isUnreadableNumber(text, language));
}

/** What the form holds, read as a recipe to save: blank rows dropped, timers in seconds. */
export function editorInput(id: string | null, form: EditorForm, language: AppLanguage): RecipeInput {
  const decimalOrNull = (text: string) => typedNumber(text, language);
  const wholeOrNull = (text: string) => {
    const value = decimalOrNull(text);
    return value === null ? null : Math.round(value);
  };
  return {
    id,
    name: form.name,
    description: form.description,
    baseServings: Math.max(1, wholeOrNull(form.baseServings) ?? 1),
    prepMinutes: wholeOrNull(form.prepMinutes),
    cookMinutes: wholeOrNull(form.cookMinutes),
    mealCategory: form.mealCategory,
    tags: form.tags,
    kcalTotal: decimalOrNull(form.kcalTotal) ?? 0,
    proteinG: decimalOrNull(form.proteinG) ?? 0,
    carbsG: decimalOrNull(form.carbsG) ?? 0,
    fatsG: decimalOrNull(form.fatsG) ?? 0,
    notes: form.notes,
    ingredients: form.ingredients
      .filter((row) => row.name.trim() !== "")
      .map((row) => ({ name: row.name, quantity: decimalOrNull(row.quantity) ?? 0, unit: row.unit, category: row.category, optional: row.optional, notes: row.notes })),
    steps: form.steps
      .filter((row) => row.text.trim() !== "")
      .map((row) => {
        const minutes = wholeOrNull(row.timer);
        return { text: row.text, timerSeconds: minutes !== null && minutes > 0 ? minutes * 60 : null };
      }),
  };
}

export function editorForm(recipe: Recipe | null, language: AppLanguage): EditorForm {
  if (!recipe) {
    return { name: "", description: "", baseServings: "2", prepMinutes: "", cookMinutes: "", mealCategory: "lunch", tags: [], kcalTotal: "", proteinG: "", carbsG: "", fatsG: "", notes: "", ingredients: [EMPTY_INGREDIENT], steps: [EMPTY_STEP] };
  }
  return {
    name: recipe.name,
    description: recipe.description,
    baseServings: String(recipe.baseServings),
    prepMinutes: recipe.prepMinutes === null ? "" : String(recipe.prepMinutes),
    cookMinutes: recipe.cookMinutes === null ? "" : String(recipe.cookMinutes),
    mealCategory: recipe.mealCategory,
    tags: [...recipe.tags],
    kcalTotal: totalText(recipe.kcalTotal, language),
    proteinG: totalText(recipe.proteinG, language),
    carbsG: totalText(recipe.carbsG, language),
    fatsG: totalText(recipe.fatsG, language),
    notes: recipe.notes,
    ingredients: recipe.ingredients.length
      ? recipe.ingredients.map((row) => ({ name: row.name, quantity: numberText(row.quantity, language), unit: row.unit, category: row.category, optional: row.optional, notes: row.notes }))
      : [EMPTY_INGREDIENT],
    steps: recipe.steps.length ? recipe.steps.map((row) => ({ text: row.text, timer: row.timerSeconds ? String(Math.round(row.timerSeconds / 60)) : "" })) : [EMPTY_STEP],
  };
}

/**
 * Creates or edits a recipe (`recipe` as stored now: a change made elsewhere shows in the fields
 * not typed in); an existing one can be deleted after a confirmation.
 */
export function RecipeEditor({
  recipe,
  onSave,
  onDelete,
  onRequireAccount,
  onClose,
}: {
  recipe: Recipe | null;
  onSave: (input: RecipeInput) => Promise<boolean>;
  onDelete: (recipe: Recipe) => Promise<boolean>;
  onRequireAccount: () => void;
  onClose: () => void;
}) {
  const { t, language } = useI18n();
  const draft = useFormDraft(editorForm(recipe, language), recipe?.id ?? null);
  const form = draft.values;
  const guard = useCloseGuard(draft.hasChanges, onClose);
  const [saving, setSaving] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const set = draft.set;
  const setIngredient = (index: number, patch: Partial<IngredientRow>) => set({ ingredients: form.ingredients.map((row, at) => (at === index ? { ...row, ...patch } : row)) });
  const setStep = (index: number, patch: Partial<StepRow>) => set({ steps: form.steps.map((row, at) => (at === index ? { ...row, ...patch } : row)) });
  /** A save or a delete; the editor closes when it ends well, after a save unless something was typed meanwhile. */
  const run = async (action: () => Promise<boolean>, keepTyping: boolean) => {
    setSaving(true);
    const done = await action();
    setSaving(false);
    if (done && (!keepTyping || !draft.hasChanges())) onClose();
  };
  const title = t(recipe ? "recipes.editor.editTitle" : "recipes.editor.createTitle");
  return (
    <DialogFrame title={title} closeLabel={t("common.close")} onClose={guard.requestClose} className="modal-card--wide recipes-editor">
        <form
          className="stack-form"
          onSubmit={(event) => {
            event.preventDefault();
            if (saving || form.name.trim() === "" || unreadableNumbers(form, language).length > 0) return;
            void run(() => draft.save((values) => onSave(editorInput(recipe?.id ?? null, values, language))), true);
          }}
        >
          <div className="form-grid">
            <label>
              {t("recipes.editor.name")}
              <input data-autofocus required value={form.name} onChange={(event) => set({ name: event.target.value })} />
            </label>
            <label>
              {t("recipes.editor.mealCategory")}
              <select value={form.mealCategory} onChange={(event) => set({ mealCategory: event.target.value })}>
                {RECIPE_MEAL_CATEGORIES.map((id) => (
                  <option key={id} value={id}>
                    {t(`recipes.meal.${id}`)}
                  </option>
                ))}
              </select>
            </label>
            <label>
              {t("recipes.editor.baseServings")}
              <NumberInput field={t("recipes.editor.baseServings")} value={form.baseServings} onChange={(baseServings) => set({ baseServings })} />
            </label>
            <label>
              {t("recipes.editor.prepMinutes")}
              <NumberInput field={t("recipes.editor.prepMinutes")} value={form.prepMinutes} onChange={(prepMinutes) => set({ prepMinutes })} />
            </label>
            <label>
              {t("recipes.editor.cookMinutes")}
              <NumberInput field={t("recipes.editor.cookMinutes")} value={form.cookMinutes} onChange={(cookMinutes) => set({ cookMinutes })} />
            </label>
          </div>
          <label>
            {t("recipes.editor.description")}
            <textarea rows={2} value={form.description} onChange={(event) => set({ description: event.target.value })} />
          </label>
          <fieldset className="recipes-filter-group">
            <legend>{t("recipes.editor.tags")}</legend>
            {RECIPE_TAGS.map((id) => (
              <button key={id} type="button" aria-pressed={form.tags.includes(id)} className={form.tags.includes(id) ? "recipes-chip is-active" : "recipes-chip"} onClick={() => set({ tags: form.tags.includes(id) ? form.tags.filter((tag) => tag !== id) : [...form.tags, id] })}>
                {t(`recipes.tag.${id}`)}
              </button>
            ))}
          </fieldset>
          <RecipeAiActions form={form} onChange={set} onRequireAccount={onRequireAccount} />
          <fieldset className="recipes-editor__group">
            <legend>{t("recipes.editor.macros")}</legend>
            <div className="form-grid">
              {(
                [
                  ["kcalTotal", "recipes.macro.kcalTotal"],
                  ["proteinG", "recipes.macro.protein"],
                  ["carbsG", "recipes.macro.carbs"],
                  ["fatsG", "recipes.macro.fats"],
                ] as const
              ).map(([field, label]) => (
                <label key={field}>
                  {t(label)}
                  <NumberInput field={t(label)} value={form[field]} onChange={(text) => set({ [field]: text })} />
                </label>
              ))}
            </div>
          </fieldset>
          <fieldset className="recipes-editor__group">
            <legend>{t("recipes.editor.ingredients")}</legend>
            {form.ingredients.map((row, index) => (
              <div key={index} className="recipes-editor__row">
                <input aria-label={t("recipes.editor.ingredientName")} placeholder={t("recipes.editor.ingredientName")} value={row.name} onChange={(event) => setIngredient(index, { name: event.target.value })} />
                <NumberInput
                  field={row.name.trim() === "" ? t("recipes.editor.ingredientQuantity") : `${t("recipes.editor.ingredientQuantity")} (${row.name.trim()})`}
                  aria-label={t("recipes.editor.ingredientQuantity")}
                  placeholder={t("recipes.editor.ingredientQuantity")}
                  value={row.quantity}
                  onChange={(quantity) => setIngredient(index, { quantity })}
                />
                <select aria-label={t("recipes.editor.ingredientUnit")} value={row.unit} onChange={(event) => setIngredient(index, { unit: event.target.value })}>
                  {INGREDIENT_UNITS.map((unit) => (
                    <option key={unit} value={unit}>
                      {unit}
                    </option>
                  ))}
                </select>
                <input aria-label={t("recipes.editor.ingredientCategory")} placeholder={t("recipes.editor.ingredientCategory")} value={row.category} onChange={(event) => setIngredient(index, { category: event.target.value })} />
                <label className="recipes-editor__check">
                  <input type="checkbox" checked={row.optional} onChange={(event) => setIngredient(index, { optional: event.target.checked })} />
                  {t("recipes.editor.ingredientOptional")}
                </label>
                <input aria-label={t("recipes.editor.ingredientNotes")} placeholder={t("recipes.editor.ingredientNotes")} value={row.notes} onChange={(event) => setIngredient(index, { notes: event.target.value })} />
                <button type="button" className="recipes-icon-button" aria-label={t("recipes.editor.removeIngredient")} disabled={form.ingredients.length <= 1} onClick={() => set({ ingredients: form.ingredients.filter((_, at) => at !== index) })}>
                  ×
                </button>
              </div>
            ))}
            <button type="button" className="btn-secondary" onClick={() => set({ ingredients: [...form.ingredients, EMPTY_INGREDIENT] })}>
              {t("recipes.editor.addIngredient")}
            </button>
          </fieldset>
          <fieldset className="recipes-editor__group">
            <legend>{t("recipes.editor.steps")}</legend>
            {form.steps.map((row, index) => (
              <div key={index} className="recipes-editor__row recipes-editor__row--step">
                <textarea rows={2} aria-label={t("recipes.editor.stepText")} placeholder={t("recipes.editor.stepText")} value={row.text} onChange={(event) => setStep(index, { text: event.target.value })} />
                <NumberInput field={t("recipes.editor.stepTimer")} aria-label={t("recipes.editor.stepTimer")} placeholder={t("recipes.editor.stepTimer")} value={row.timer} onChange={(timer) => setStep(index, { timer })} />
                <button type="button" className="recipes-icon-button" aria-label={t("recipes.editor.removeStep")} disabled={form.steps.length <= 1} onClick={() => set({ steps: form.steps.filter((_, at) => at !== index) })}>
                  ×
                </button>
              </div>
            ))}
            <button type="button" className="btn-secondary" onClick={() => set({ steps: [...form.steps, EMPTY_STEP] })}>
              {t("recipes.editor.addStep")}
            </button>
          </fieldset>
          <label>
            {t("recipes.editor.notes")}
            <textarea rows={3} value={form.notes} onChange={(event) => set({ notes: event.target.value })} />
          </label>
          {confirming && recipe ? (
            <div className="recipes-confirm" role="alert">
              <p>{t("recipes.confirmDelete")}</p>
              <button type="button" className="btn-secondary" onClick={() => setConfirming(false)}>
                {t("common.cancel")}
              </button>
              <button type="button" className="btn-danger" disabled={saving} onClick={() => void run(() => onDelete(recipe), false)}>
                {t(saving ? "recipes.deleting" : "recipes.detail.delete")}
              </button>
            </div>
          ) : (
            <div className="modal-actions">
              {recipe && (
                <button type="button" className="btn-danger" onClick={() => setConfirming(true)}>
                  {t("recipes.detail.delete")}
                </button>
              )}
              <button type="button" className="btn-secondary" onClick={guard.requestClose}>
                {t("common.cancel")}
              </button>
              <button type="submit" className="btn-primary" disabled={saving || form.name.trim() === ""}>
                {t(saving ? "recipes.editor.saving" : "common.save")}
              </button>
            </div>
          )}
        </form>
        {guard.prompt}
    </DialogFrame>
  );
}
