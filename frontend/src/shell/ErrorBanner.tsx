import { useI18n } from "./i18n/LanguageProvider";

/** The shell's one error message, shown above whatever section is on screen. */
export function ErrorBanner({ message, onDismiss }: { message: string; onDismiss: () => void }) {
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
