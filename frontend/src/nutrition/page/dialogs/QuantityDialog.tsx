import { useState } from "react";
import { numberTextsAlike } from "../../../shell/formDraft";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { NumberInput } from "../../../shell/NumberInput";
import { useDraftDialog } from "../../../shell/useDraftDialog";
import { useNumberReader } from "../../../shell/useNumberReader";
import { NutritionDialog } from "./NutritionDialog";

/** Changes the grams of a diary or planner entry (`grams` as stored now); the planner's also removes it. */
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
  const dialog = useDraftDialog({ text: reader.text(Math.round(grams)) }, null, onClose, numberTextsAlike(["text"], reader.value));
  const { text } = dialog.values;
  const [deleting, setDeleting] = useState(false);
  const busy = dialog.saving || deleting;
  // Whole grams: "45,5" is read and rounded, never refused silently.
  const value = Math.round(reader.value(text) ?? Number.NaN);
  const valid = Number.isFinite(value) && value > 0;
  const remove = async (work: () => Promise<boolean>) => {
    setDeleting(true);
    const done = await work();
    setDeleting(false);
    if (done) onClose();
  };
  return (
    <NutritionDialog title={t("nutrition.modal.editQuantity")} eyebrow={foodName} closeLabel={t("common.close")} onClose={dialog.requestClose}>
      <form
        className="stack-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (valid && !busy) void dialog.save((values) => onSave(Math.round(reader.value(values.text) ?? Number.NaN)));
        }}
      >
        <label>
          {t("nutrition.common.grams")}
          <NumberInput data-autofocus field={t("nutrition.common.grams")} value={text} onChange={(next) => dialog.set({ text: next })} />
        </label>
        <div className="modal-actions">
          {onDelete && (
            <button type="button" className="btn-danger" disabled={busy} onClick={() => void remove(onDelete)}>
              {t("common.delete")}
            </button>
          )}
          <button type="button" className="btn-secondary" onClick={dialog.requestClose}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="btn-primary" disabled={!valid || busy}>
            {t("nutrition.modal.saveQuantity")}
          </button>
        </div>
      </form>
      {dialog.prompt}
    </NutritionDialog>
  );
}
