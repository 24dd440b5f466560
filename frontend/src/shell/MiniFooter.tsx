import { APP_VERSION } from "../build-settings";
import { useI18n } from "./i18n/LanguageProvider";

export function MiniFooter() {
  const { t } = useI18n();
  return (
    <footer className="app-mini-footer">
      <span className="app-mini-footer__version" aria-label={`Kelvara versione ${APP_VERSION}`}>
        {t("common.appName")} <span className="app-mini-footer__number">v{APP_VERSION}</span>
      </span>
    </footer>
  );
}
