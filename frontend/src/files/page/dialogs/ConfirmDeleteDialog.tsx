import { useState } from "react";
import { ModalPortal } from "../../../shell/ModalPortal";
import { useI18n } from "../../../shell/i18n/LanguageProvider";

/** Asks before a delete; drawn above the other dialogs. */
export function ConfirmDeleteDialog({ label, onConfirm, onClose }: { label: string; onConfirm: () => Promise<void>; onClose: () => void }) {
  const { t } = useI18n();
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const confirm = () => {
    setBusy(true);
    setError(null);
    void onConfirm().then(onClose, () => {
      setBusy(false);
      setError(t("files.errorDelete"));
    });
  };
  return (
    <ModalPortal className="modal-backdrop fx-confirm-layer" onClose={onClose} onMouseDown={(event) => event.target === event.currentTarget && onClose()}>
      <div className="modal-card modal-card--confirm fx-dialog" role="alertdialog" aria-modal="true" aria-label={t("files.confirmTitle")}>
        <header className="modal-card__header">
          <h2 className="fx-dialog__title">{t("files.confirmTitle")}</h2>
        </header>
        <p>{t("files.confirmText", { label })}</p>
        {error && (
          <p className="fx-dialog__error" role="alert">
            {error}
          </p>
        )}
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={onClose} data-autofocus>
            {t("common.cancel")}
          </button>
          <button type="button" className="modal-button modal-button--danger" disabled={busy} onClick={confirm}>
            {busy ? t("files.deleting") : t("common.delete")}
          </button>
        </div>
      </div>
    </ModalPortal>
  );
}
