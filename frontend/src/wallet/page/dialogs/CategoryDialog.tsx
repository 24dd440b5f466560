import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { CategoryInput } from "../../repository";
import type { CategoryType } from "../../types";
import { ColorChoice, DialogFooter } from "../fields/Fields";
import { WalletDialog } from "./WalletDialog";

export const CATEGORY_SWATCHES = ["#8ad8a8", "#f0c66a", "#ef8f73", "#6fb9ff", "#a990ff", "#f179a8", "#74d1c7", "#c7d36f", "#f0a95a", "#9fa9b8"] as const;

/** A new income or expense category. */
export function CategoryDialog({ onSave, onClose }: { onSave: (input: CategoryInput) => Promise<unknown>; onClose: () => void }) {
  const { t } = useI18n();
  const [name, setName] = useState("");
  const [type, setType] = useState<CategoryType>("expense");
  const [color, setColor] = useState("#8ad8a8");
  const [failed, setFailed] = useState(false);
  return (
    <WalletDialog title={t("wallet.menu.newCategory")} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form"
        onSubmit={(event) => void (async () => {
          event.preventDefault();
          if (name.trim() === "") return;
          try {
            await onSave({ name, type, color });
            onClose();
          } catch {
            setFailed(true);
          }
        })()}
      >
        <label>
          {t("wallet.category.name")}
          <input value={name} onChange={(event) => setName(event.target.value)} />
        </label>
        <label>
          {t("wallet.category.type")}
          <select value={type} onChange={(event) => setType(event.target.value as CategoryType)}>
            <option value="expense">{t("wallet.category.expense")}</option>
            <option value="income">{t("wallet.category.income")}</option>
          </select>
        </label>
        <ColorChoice label={t("wallet.category.color")} value={color} onChange={setColor} swatches={CATEGORY_SWATCHES} />
        <DialogFooter
          failed={failed}
          failureText={t("wallet.saveFailed")}
          deleteLabel={t("common.delete")}
          onDeleteFailed={() => setFailed(true)}
          onClose={onClose}
          submitLabel={t("common.save")}
          submitDisabled={name.trim() === ""}
        />
      </form>
    </WalletDialog>
  );
}
