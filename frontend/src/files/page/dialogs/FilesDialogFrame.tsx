import { useState, type FormEvent, type ReactNode } from "react";
import { ModalPortal } from "../../../shell/ModalPortal";
import { useI18n } from "../../../shell/i18n/LanguageProvider";

/** The frame of the files dialogs: a form whose save waits for the handler and stays open on failure. */
export function FilesDialogFrame({
  title,
  subtitle,
  onClose,
  onCancel = onClose,
  hasChanges = () => false,
  onSubmit,
  onDelete,
  errorFor,
  children,
}: {
  title: string;
  subtitle?: string;
  /** Closes the dialog: after a save or a delete, and from the close controls unless `onCancel` is given. */
  onClose: () => void;
  /** What the close controls call (a form with unsaved text asks first). */
  onCancel?: () => void;
  /** Whether the user typed something no save has stored: the dialog then stays open after a save. */
  hasChanges?: () => boolean;
  /** Checks and saves; a text it throws as `Error` is shown as is, any other failure as `errorFor`. */
  onSubmit: () => Promise<void>;
  onDelete?: () => void;
  errorFor: string;
  children: ReactNode;
}) {
  const { t } = useI18n();
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    setError(null);
    setSaving(true);
    void onSubmit().then(
      () => {
        // Text typed while the save ran stays open to be saved.
        if (hasChanges()) setSaving(false);
        else onClose();
      },
      (failure: unknown) => {
        setSaving(false);
        setError(failure instanceof FieldError ? failure.message : errorFor);
      },
    );
  };

  return (
    <ModalPortal className="modal-backdrop" onClose={onCancel} onMouseDown={(event) => event.target === event.currentTarget && onCancel()}>
      <form className="modal-card fx-dialog" role="dialog" aria-modal="true" aria-label={title} onSubmit={submit} noValidate>
        <header className="modal-card__header">
          <div>
            <h2 className="fx-dialog__title">{title}</h2>
            {subtitle && <p className="fx-dialog__subtitle">{subtitle}</p>}
          </div>
          <button type="button" className="modal-close" aria-label={t("common.cancel")} onClick={onCancel}>
            ×
          </button>
        </header>
        <div className="stack-form fx-dialog__body">{children}</div>
        {error && (
          <p className="fx-dialog__error" role="alert">
            {error}
          </p>
        )}
        <div className="modal-actions fx-dialog__footer">
          {onDelete && (
            <button type="button" className="modal-button modal-button--danger fx-dialog__delete" onClick={onDelete}>
              {t("common.delete")}
            </button>
          )}
          <button type="button" className="modal-button modal-button--neutral" onClick={onCancel}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="modal-button" disabled={saving}>
            {saving ? t("files.saving") : t("common.save")}
          </button>
        </div>
      </form>
    </ModalPortal>
  );
}

/** A check of the fields that failed; its message is shown in the dialog. */
export class FieldError extends Error {}
