import { Fragment } from "react";
import { APP_VERSION } from "../build-settings";
import { useI18n } from "./i18n/LanguageProvider";
import type { SectionId } from "./sections";

const LEGAL_LINKS = [
  { section: "privacy", labelKey: "legal.privacy" },
  { section: "cookie", labelKey: "legal.cookie" },
  { section: "terms", labelKey: "legal.terms" },
] as const;

export function MiniFooter({ onNavigate }: { onNavigate: (section: SectionId) => void }) {
  const { t } = useI18n();
  return (
    <footer className="app-mini-footer">
      <span className="app-mini-footer__version" aria-label={`Kelvara versione ${APP_VERSION}`}>
        {t("common.appName")} <span className="app-mini-footer__number">v{APP_VERSION}</span>
      </span>
      <nav className="app-mini-footer__links" aria-label={t("legal.linksAria")}>
        {LEGAL_LINKS.map((link, index) => (
          <Fragment key={link.section}>
            {index > 0 && <span aria-hidden="true">·</span>}
            <button type="button" data-legal={link.section} onClick={() => onNavigate(link.section)}>
              {t(link.labelKey)}
            </button>
          </Fragment>
        ))}
      </nav>
    </footer>
  );
}
