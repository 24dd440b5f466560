import { useState } from "react";
import { getValidAccessToken } from "../../account";
import { draftRecipeWithAi, estimateRecipeMacrosWithAi } from "../../assistant";
import type { AppLanguage } from "../../shell/i18n/language";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { numberText, typedNumber } from "../../shell/numberReader";
import { normalizeIngredientUnit } from "../constants";
import type { EditorForm } from "./recipeEditorForm";

type Running = "estimate" | "generate" | null;

const totalText = (value: number) => (Math.round(value) === 0 ? "" : String(Math.round(value)));
const servingsOf = (form: EditorForm, language: AppLanguage) => Math.max(1, Math.round(typedNumber(form.baseServings, language) ?? 1));

/** What a proposal replaces in the form: description, rows and totals, each only when given. */
export function applyOutline(form: EditorForm, outline: Awaited<ReturnType<typeof draftRecipeWithAi>>, language: AppLanguage): Partial<EditorForm> {
  const patch: Partial<EditorForm> = {
    kcalTotal: totalText(outline.kcalTotal),
    proteinG: totalText(outline.proteinG),
    carbsG: totalText(outline.carbsG),
    fatsG: totalText(outline.fatsG),
  };
  if (outline.description.trim() !== "") patch.description = outline.description;
  if (outline.ingredients.length > 0) {
    patch.ingredients = outline.ingredients.map((row) => ({
      name: row.name,
      quantity: row.quantity > 0 ? numberText(row.quantity, language) : "",
      unit: normalizeIngredientUnit(row.unit),
      category: row.category,
      optional: false,
      notes: row.notes,
    }));
  }
  if (outline.steps.length > 0) patch.steps = outline.steps.map((row) => ({ text: row.text, timer: row.timerMinutes && row.timerMinutes > 0 ? String(row.timerMinutes) : "" }));
  return { ...form, ...patch };
}

/** The editor's two assistant actions: estimate the totals, or propose the whole recipe from its name. */
export function RecipeAiActions({ form, onChange, onRequireAccount }: { form: EditorForm; onChange: (patch: Partial<EditorForm>) => void; onRequireAccount: () => void }) {
  const { t, language } = useI18n();
  const [running, setRunning] = useState<Running>(null);
  const [notes, setNotes] = useState<{ estimate?: string; generate?: string }>({});

  const run = async (kind: "estimate" | "generate", work: (token: string) => Promise<string | null>) => {
    if (running) return;
    setNotes({});
    setRunning(kind);
    try {
      const token = await getValidAccessToken();
      if (!token) {
        setNotes({ [kind]: t(`recipes.${kind}.requiresAccount`) });
        onRequireAccount();
        return;
      }
      const note = await work(token);
      if (note) setNotes({ [kind]: note });
    } catch (error) {
      setNotes({ [kind]: error instanceof Error && error.message.trim() !== "" ? error.message : t(`recipes.${kind}.error`) });
    } finally {
      setRunning(null);
    }
  };

  const estimate = () =>
    run("estimate", async (token) => {
      const ingredients = form.ingredients
        .filter((row) => row.name.trim() !== "")
        .map((row) => ({ name: row.name.trim(), quantity: typedNumber(row.quantity, language) ?? 0, unit: row.unit }));
      if (ingredients.length === 0) return t("recipes.estimate.requiresIngredients");
      const macros = await estimateRecipeMacrosWithAi(token, { name: form.name.trim(), servings: servingsOf(form, language), ingredients });
      onChange({ kcalTotal: totalText(macros.kcalTotal), proteinG: totalText(macros.proteinG), carbsG: totalText(macros.carbsG), fatsG: totalText(macros.fatsG) });
      return null;
    });

  const generate = () =>
    run("generate", async (token) => {
      if (form.name.trim() === "") return t("recipes.generate.requiresName");
      const outline = await draftRecipeWithAi(token, { name: form.name.trim(), servings: servingsOf(form, language), mealCategory: t(`recipes.meal.${form.mealCategory}`) });
      onChange(applyOutline(form, outline, language));
      return null;
    });

  return (
    <div className="recipes-ai">
      <div className="recipes-ai__action">
        <button type="button" className="btn-secondary" disabled={running !== null} onClick={() => void generate()}>
          {t(running === "generate" ? "recipes.generate.loading" : "recipes.generate.button")}
        </button>
        <span className="recipes-muted" role="status">{notes.generate ?? t("recipes.generate.hint")}</span>
      </div>
      <div className="recipes-ai__action">
        <button type="button" className="btn-secondary" disabled={running !== null} onClick={() => void estimate()}>
          {t(running === "estimate" ? "recipes.estimate.loading" : "recipes.estimate.button")}
        </button>
        <span className="recipes-muted" role="status">{notes.estimate ?? t("recipes.estimate.hint")}</span>
      </div>
    </div>
  );
}
