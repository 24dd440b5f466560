import { useState, type ReactNode } from "react";
import { useI18n } from "./i18n/LanguageProvider";
import { ModalPortal } from "./ModalPortal";

/**
 * Closing a form that holds unsaved changes asks first: "Continua a modificare" (the default,
 * also Escape) or "Chiudi senza salvare". `requestClose` is what the form's close controls call;
 * `prompt` is drawn beside the form.
 */
export function useCloseGuard(hasChanges: () => boolean, close: () => void): { requestClose: () => void; prompt: ReactNode } {
  const [asking, setAsking] = useState(false);
  const requestClose = () => {
    if (hasChanges()) setAsking(true);
    else close();
  };
  const prompt = asking ? (
    <UnsavedChangesPrompt
      onKeep={() => setAsking(false)}
      onDiscard={() => {
        setAsking(false);
        close();
      }}
    />
  ) : null;
  return { requestClose, prompt };
}

function UnsavedChangesPrompt({ onKeep, onDiscard }: { onKeep: () => void; onDiscard: () => void }) {
  const { t } = useI18n();
  return (
    <ModalPortal className="modal-backdrop unsaved-prompt" onClose={onKeep} onMouseDown={(event) => event.target === event.currentTarget && onKeep()}>
      <div className="modal-card modal-card--confirm" role="alertdialog" aria-modal="true" aria-labelledby="unsaved-prompt-title" aria-describedby="unsaved-prompt-text">
        <h2 id="unsaved-prompt-title" className="modal-card__title">
          {t("common.unsaved.title")}
        </h2>
        <p id="unsaved-prompt-text">{t("common.unsaved.text")}</p>
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--danger" onClick={onDiscard}>
            {t("common.unsaved.discard")}
          </button>
          <button type="button" className="modal-button" data-autofocus="" onClick={onKeep}>
            {t("common.unsaved.keep")}
          </button>
        </div>
      </div>
    </ModalPortal>
  );
}
