import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { WalletDialog } from "./WalletDialog";

/** Asks before a deletion that takes other records with it, listing them. */
export function ConfirmDeleteDialog({
  title,
  consequences,
  onConfirm,
  onClose,
}: {
  title: string;
  consequences: readonly string[];
  onConfirm: () => Promise<unknown>;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const [busy, setBusy] = useState(false);
  return (
    <WalletDialog title={title} closeLabel={t("common.close")} onClose={onClose} className="modal-card--confirm">
      <div className="stack-form">
        <p className="wallet-confirm__lead">{t("wallet.delete.consequences")}</p>
        <ul className="wallet-confirm__list">
          {consequences.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button
            type="button"
            className="modal-button modal-button--danger"
            disabled={busy}
            onClick={() => void (async () => {
              setBusy(true);
              try {
                await onConfirm();
                onClose();
              } catch {
                setBusy(false);
              }
            })()}
          >
            {t("common.delete")}
          </button>
        </div>
      </div>
    </WalletDialog>
  );
}
