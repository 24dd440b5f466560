import { useI18n } from "../i18n/LanguageProvider";

/** The footer's reminder of a found update that the user put off. */
export function UpdateBanner({ version, busy, onInstall }: { version: string; busy: boolean; onInstall: () => void }) {
  const { t } = useI18n();
  return (
    <div className="app-update-banner" role="status">
      <span>{t("update.banner", { version })}</span>
      <button type="button" className="app-update-banner__button" disabled={busy} onClick={onInstall}>
        {t(busy ? "update.bannerWait" : "update.bannerInstall")}
      </button>
    </div>
  );
}
