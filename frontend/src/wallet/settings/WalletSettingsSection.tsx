import { useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useShell } from "../../shell/ShellContext";
import { WalletMoodChoice } from "../../shell/WalletMoodChoice";
import { LOCKED_CATEGORY_NAME } from "../constants";
import { ConfirmDeleteDialog } from "../page/dialogs/ConfirmDeleteDialog";
import { categoryDeletionConsequences } from "../page/deletionImpact";
import { walletCategoryLabel } from "../page/labels";
import * as repository from "../repository";
import { RELOAD_WALLET, walletStore } from "../store";
import type { CategoryType, WalletCategory } from "../types";
import { CategoryRow } from "./CategoryRow";
import "../styles/wallet-common.css";
import "../styles/wallet-settings.css";

export const CATEGORY_MESSAGES = {
  created: "Categoria portafoglio creata.",
  createFailed: "Creazione categoria non riuscita.",
  updated: "Categoria portafoglio aggiornata.",
  updateFailed: "Aggiornamento categoria non riuscito.",
  deleted: "Categoria portafoglio eliminata.",
  deleteFailed: "Eliminazione categoria non riuscita.",
  locked: 'La categoria "Altro" non si può eliminare.',
} as const;

/** The wallet's settings: its colour mood and the category manager. */
export default function WalletSettingsSection() {
  const { t } = useI18n();
  const shell = useShell();
  const { data } = walletStore.use();
  const [status, setStatus] = useState<string | null>(null);
  const [name, setName] = useState("");
  const [color, setColor] = useState("#8ad8a8");
  const [type, setType] = useState<CategoryType>("expense");
  const [deleting, setDeleting] = useState<{ category: WalletCategory; lines: string[] } | null>(null);

  const write = async (run: () => Promise<unknown>, success: string, failure: string) => {
    const done = await shell.runWrite({ write: () => run().then(() => true), syncModule: "wallet", after: () => shell.reload(RELOAD_WALLET), failureMessage: failure });
    setStatus(done ? success : failure);
    return Boolean(done);
  };
  const save = (category: WalletCategory, patch: Partial<WalletCategory>) =>
    write(() => repository.saveWalletCategory({ id: category.id, name: category.name, type: category.type, color: category.color, ...patch }), CATEGORY_MESSAGES.updated, CATEGORY_MESSAGES.updateFailed);
  const remove = (category: WalletCategory) => {
    if (category.name === LOCKED_CATEGORY_NAME) {
      setStatus(CATEGORY_MESSAGES.locked);
      return;
    }
    const lines = categoryDeletionConsequences(data, category.id, t);
    if (lines.length > 0) setDeleting({ category, lines });
    else void write(() => repository.deleteWalletCategory(category.id), CATEGORY_MESSAGES.deleted, CATEGORY_MESSAGES.deleteFailed);
  };

  const sorted = [...data.categories].sort((a, b) => (a.type !== b.type ? (a.type === "expense" ? -1 : 1) : a.position - b.position));
  return (
    <div className="wallet-settings">
      <header className="settings-panel__header">
        <p className="eyebrow">{t("settings.eyebrow")}</p>
        <h2>{t("settings.wallet.title")}</h2>
      </header>
      <section className="settings-card wallet-settings__card">
        <h3>{t("settings.wallet.mood")}</h3>
        <WalletMoodChoice label={t("settings.wallet.mood")} />
      </section>
      <section className="settings-card wallet-settings__card">
        <h3>{t("settings.wallet.categories")}</h3>
        {sorted.length === 0 ? (
          <p className="empty-panel">{t("wallet.category.empty")}</p>
        ) : (
          <ul className="wallet-category-manager">
            {sorted.map((category) => (
              <CategoryRow key={category.id} category={category} onSave={(patch) => void save(category, patch)} onDelete={() => remove(category)} />
            ))}
          </ul>
        )}
        <form
          className="wallet-category-form"
          onSubmit={(event) => void (async () => {
            event.preventDefault();
            if (name.trim() === "") return;
            if (await write(() => repository.saveWalletCategory({ name, type, color }), CATEGORY_MESSAGES.created, CATEGORY_MESSAGES.createFailed)) setName("");
          })()}
        >
          <input value={name} placeholder={t("wallet.category.name")} aria-label={t("wallet.category.name")} onChange={(event) => setName(event.target.value)} />
          <input type="color" value={color} aria-label={t("wallet.category.color")} onChange={(event) => setColor(event.target.value)} />
          <select value={type} aria-label={t("wallet.category.type")} onChange={(event) => setType(event.target.value as CategoryType)}>
            <option value="expense">{t("wallet.category.expense")}</option>
            <option value="income">{t("wallet.category.income")}</option>
          </select>
          <button type="submit" className="btn-primary" disabled={name.trim() === ""}>
            {t("common.add")}
          </button>
        </form>
        {status && (
          <p className="wallet-settings__status" role="status">
            {status}
          </p>
        )}
      </section>
      {deleting && (
        <ConfirmDeleteDialog
          title={t("wallet.delete.categoryTitle", { name: walletCategoryLabel(deleting.category, t) })}
          consequences={deleting.lines}
          onConfirm={async () => {
            if (!(await write(() => repository.deleteWalletCategory(deleting.category.id), CATEGORY_MESSAGES.deleted, CATEGORY_MESSAGES.deleteFailed))) throw new Error("not deleted");
          }}
          onClose={() => setDeleting(null)}
        />
      )}
    </div>
  );
}
