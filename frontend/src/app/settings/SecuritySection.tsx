import { TwoFactorSettingsPanel } from "../../account";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useShell } from "../../shell/ShellContext";
import { SettingsCard, SettingsSectionHeader } from "../../shell/settings/SettingsCard";

/** Account security: the two-factor settings once signed in; until then, the way to sign in. */
export function SecuritySection() {
  const { t } = useI18n();
  const shell = useShell();
  return (
    <>
      <SettingsSectionHeader eyebrow={t("settings.sidebar.security")} title={t("settings.security.title")} />
      {shell.account ? (
        <TwoFactorSettingsPanel />
      ) : (
        <SettingsCard className="settings-security" title={t("settings.security.title")} description={t("settings.security.signedOut")}>
          <div className="settings-card__actions">
            <button type="button" className="btn-primary" onClick={() => shell.openSignIn()}>
              {t("settings.security.signIn")}
            </button>
          </div>
        </SettingsCard>
      )}
    </>
  );
}
