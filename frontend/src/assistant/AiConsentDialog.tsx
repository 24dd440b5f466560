// Asked once before the assistant is first used; accepting is remembered.
import { useI18n } from "../shell/i18n/LanguageProvider";
import { ModalPortal } from "../shell/ModalPortal";
import { giveAiConsent } from "./consent";
import "./assistant.css";

export interface AiConsentDialogProps {
  onAccept: () => void;
  onDismiss: () => void;
}

export default function AiConsentDialog({ onAccept, onDismiss }: AiConsentDialogProps) {
  const { t } = useI18n();
  return (
    <ModalPortal className="modal-backdrop" onClose={onDismiss} onClick={(event) => event.target === event.currentTarget && onDismiss()}>
      <div className="modal-card modal-card--confirm ai-consent" role="dialog" aria-modal="true" aria-labelledby="ai-consent-title">
        <h2 id="ai-consent-title" className="ai-consent__title">
          {t("ai.consent.title")}
        </h2>
        <p>{t("ai.consent.body1")}</p>
        <p>{t("ai.consent.body2")}</p>
        <p>{t("ai.consent.body3")}</p>
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={onDismiss}>
            {t("ai.consent.cancel")}
          </button>
          <button
            type="button"
            className="modal-button"
            data-autofocus
            onClick={() => {
              giveAiConsent();
              onAccept();
            }}
          >
            {t("ai.consent.accept")}
          </button>
        </div>
      </div>
    </ModalPortal>
  );
}
