import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { NumberInput } from "../../../shell/NumberInput";
import { useNumberReader } from "../../../shell/useNumberReader";
import { NutritionDialog } from "./NutritionDialog";

/** Changes the grams of a diary or planner entry; the planner's also removes it. */
export function QuantityDialog({
  foodName,
  grams,
  onSave,
  onDelete,
  onClose,
}: {
  foodName: string;
  grams: number;
  onSave: (grams: number) => Promise<boolean>;
  onDelete?: () => Promise<boolean>;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const reader = useNumberReader();
  const [text, setText] = useState(() => reader.text(Math.round(grams)));
  const [busy, setBusy] = useState(false);
  // Whole grams: "45,5" is read and rounded, never refused silently.
  const value = Math.round(reader.value(text) ?? Number.NaN);
  const valid = Number.isFinite(value) && value > 0;
  const run = async (action: () => Promise<boolean>) => {
    setBusy(true);
    const done = await action();
    setBusy(false);
    if (done) onClose();
  };
  return (
    <NutritionDialog title={t("nutrition.modal.editQuantity")} eyebrow={foodName} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (valid && !busy) void run(() => onSave(value));
        }}
      >
        <label>
          {t("nutrition.common.grams")}
          <NumberInput data-autofocus field={t("nutrition.common.grams")} value={text} onChange={setText} />
        </label>
        <div className="modal-actions">
          {onDelete && (
            <button type="button" className="btn-danger" disabled={busy} onClick={() => void run(onDelete)}>
              {t("common.delete")}
            </button>
          )}
          <button type="button" className="btn-secondary" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="btn-primary" disabled={!valid || busy}>
            {t("nutrition.modal.saveQuantity")}
          </button>
        </div>
      </form>
    </NutritionDialog>
  );
}
