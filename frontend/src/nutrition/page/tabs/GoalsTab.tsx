import { useState } from "react";
import { useLeaveGuard } from "../../../shell/leaveGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { NumberInput } from "../../../shell/NumberInput";
import { useNumberReader } from "../../../shell/useNumberReader";
import type { NutritionGoals } from "../../types";

const FIELDS = [
  { key: "kcal", label: "nutrition.goals.energy", placeholder: "2300 kcal" },
  { key: "carbsG", label: "nutrition.macro.carbs", placeholder: "250 g" },
  { key: "proteinG", label: "nutrition.macro.protein", placeholder: "160 g" },
  { key: "fatsG", label: "nutrition.macro.fats", placeholder: "70 g" },
] as const;

const shown = (value: number | null) => (value === null ? "" : String(Math.round(value)));
const formOf = (goals: NutritionGoals) => ({ kcal: shown(goals.kcal), carbsG: shown(goals.carbsG), proteinG: shown(goals.proteinG), fatsG: shown(goals.fatsG) });

export function GoalsTab({ goals, onSave }: { goals: NutritionGoals; onSave: (goals: NutritionGoals) => Promise<boolean> }) {
  const { t } = useI18n();
  const reader = useNumberReader();
  // Stored goals (the first load, a save, a sync) fill the fields the user is not typing in.
  const draft = useFormDraft(formOf(goals));
  const form = draft.values;
  useLeaveGuard(draft.hasChanges);
  const [busy, setBusy] = useState(false);
  return (
    <form
      className="nutrition-card nutrition-goals stack-form"
      onSubmit={(event) => {
        event.preventDefault();
        if (busy || FIELDS.some(({ key }) => reader.unreadable(form[key]))) return;
        setBusy(true);
        void draft
          .save((typed) => onSave({ kcal: reader.value(typed.kcal), carbsG: reader.value(typed.carbsG), proteinG: reader.value(typed.proteinG), fatsG: reader.value(typed.fatsG) }))
          .finally(() => setBusy(false));
      }}
    >
      <header>
        <h2>{t("nutrition.goals.title")}</h2>
        <p className="nutrition-muted">{t("nutrition.goals.description")}</p>
      </header>
      <div className="form-grid">
        {FIELDS.map((field) => (
          <label key={field.key}>
            {t(field.label)}
            <NumberInput
              field={t(field.label)}
              value={form[field.key]}
              placeholder={field.placeholder}
              aria-label={t("nutrition.goals.aria", { label: t(field.label) })}
              onChange={(text) => draft.set({ [field.key]: text })}
            />
          </label>
        ))}
      </div>
      <p className="nutrition-muted">{t("nutrition.goals.help")}</p>
      <div className="modal-actions">
        <button type="submit" className="btn-primary" disabled={busy}>
          {t("nutrition.goals.save")}
        </button>
      </div>
    </form>
  );
}
