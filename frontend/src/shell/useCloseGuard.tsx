import { useState, type ReactNode } from "react";
import { useI18n } from "./i18n/LanguageProvider";
import { ModalPortal } from "./ModalPortal";

/**
 * A step that would drop unsaved changes (closing a form, leaving its page) asks first while
 * `hasChanges()` holds: "Continua a modificare" (the default, also Escape) or the discarding
 * choice, which takes the step. `request` is what the controls call; `prompt` is drawn beside.
 */
export function useDiscardGuard<T>(hasChanges: () => boolean, proceed: (value: T) => void): { request: (value: T) => void; prompt: ReactNode } {
  const [asking, setAsking] = useState<{ value: T } | null>(null);
  const request = (value: T) => {
    if (hasChanges()) setAsking({ value });
    else proceed(value);
  };
  const prompt = asking ? (
    <UnsavedChangesPrompt
      onKeep={() => setAsking(null)}
      onDiscard={() => {
        setAsking(null);
        proceed(asking.value);
      }}
    />
  ) : null;
  return { request, prompt };
}

/** Closing a form that holds unsaved changes asks first ("Chiudi senza salvare"). */
export function useCloseGuard(hasChanges: () => boolean, close: () => void): { requestClose: () => void; prompt: ReactNode } {
  const guard = useDiscardGuard<void>(hasChanges, close);
  return { requestClose: () => guard.request(), prompt: guard.prompt };
}

/** Asks whether to drop unsaved changes; drawn above every other layer. */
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
