import { createPortal } from "react-dom";
import { useI18n } from "./i18n/LanguageProvider";
import { ABOVE_MODALS_ATTRIBUTE, focusTopmostModal } from "./ModalPortal";

interface ErrorBannerProps {
  message: string;
  onDismiss: () => void;
}

/** The shell's one error message, shown above whatever section is on screen. */
export function ErrorBanner({ message, onDismiss }: ErrorBannerProps) {
  const { t } = useI18n();
  return (
    <div className="error-banner app-error-banner" role="alert">
      <span className="app-error-banner__text">{message}</span>
      <button type="button" className="app-error-banner__close" aria-label={t("common.close")} onClick={onDismiss}>
        ×
      </button>
    </div>
  );
}

/**
 * The same message while a modal is open: drawn above every modal and left out of the
 * page's inert state, so a failure inside a dialog reaches the user; Tab moves on from the
 * dialog to its close button, and dismissing it gives focus back to the dialog.
 */
export function ErrorLayer({ message, onDismiss }: ErrorBannerProps) {
  const dismiss = () => {
    const hadFocus = document.activeElement?.closest(".app-error-layer") != null;
    onDismiss();
    if (hadFocus) focusTopmostModal();
  };
  return createPortal(
    <div className="app-error-layer" {...{ [ABOVE_MODALS_ATTRIBUTE]: "" }}>
      <ErrorBanner message={message} onDismiss={dismiss} />
    </div>,
    document.body,
  );
}
