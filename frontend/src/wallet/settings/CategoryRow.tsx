import { useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { LOCKED_CATEGORY_NAME } from "../constants";
import { CATEGORY_SWATCHES } from "../page/dialogs/CategoryDialog";
import { walletCategoryLabel } from "../page/labels";
import type { CategoryType, WalletCategory } from "../types";

/** One category of the manager; "Altro" keeps its name, type and place, but takes any colour. */
export function CategoryRow({ category, onSave, onDelete }: { category: WalletCategory; onSave: (patch: Partial<WalletCategory>) => void; onDelete: () => void }) {
  const { t } = useI18n();
  const locked = category.name === LOCKED_CATEGORY_NAME;
  const shown = walletCategoryLabel(category, t);
  const [draft, setDraft] = useState(shown);
  const commit = () => {
    const trimmed = draft.trim();
    if (trimmed === "" || trimmed === shown) {
      setDraft(shown);
      return;
    }
    onSave({ name: trimmed });
  };
  return (
    <li className={locked ? "wallet-category-row is-locked" : "wallet-category-row"}>
      <input
        type="color"
        value={/^#[0-9a-f]{6}$/i.test(category.color) ? category.color : CATEGORY_SWATCHES[0]}
        aria-label={t("wallet.category.colorOf", { name: shown })}
        onChange={(event) => onSave({ color: event.target.value })}
      />
      <input
        value={draft}
        aria-label={t("wallet.category.nameOf", { name: shown })}
        disabled={locked}
        onChange={(event) => setDraft(event.target.value)}
        onBlur={commit}
        onKeyDown={(event) => {
          if (event.key === "Enter") event.currentTarget.blur();
          if (event.key === "Escape") {
            event.stopPropagation();
            setDraft(shown);
            requestAnimationFrame(() => (event.target as HTMLInputElement).blur());
          }
        }}
      />
      <select value={category.type} aria-label={t("wallet.category.typeOf", { name: shown })} disabled={locked} onChange={(event) => onSave({ type: event.target.value as CategoryType })}>
        <option value="expense">{t("wallet.category.expense")}</option>
        <option value="income">{t("wallet.category.income")}</option>
      </select>
      {locked && (
        <span className="wallet-category-row__lock" title={t("wallet.category.locked")}>
          🔒<span className="sr-only">{t("wallet.category.locked")}</span>
        </span>
      )}
      <button type="button" className="btn-danger" aria-label={t("wallet.category.deleteOf", { name: shown })} onClick={onDelete}>
        ×
      </button>
    </li>
  );
}
