import { useI18n } from "../../i18n/LanguageProvider";
import { useShell } from "../../ShellContext";
import { SettingsCard } from "../SettingsCard";

/** Welcome: replaying the onboarding and resetting the tutorials. */
export function WelcomeCard() {
  const { t } = useI18n();
  const shell = useShell();
  return (
    <SettingsCard title={t("settings.onboarding.title")} description={t("settings.onboarding.description")}>
      <div className="settings-card__actions">
        <button type="button" className="btn-secondary" onClick={shell.replayOnboarding}>
          {t("settings.onboarding.replay")}
        </button>
        <button type="button" className="btn-secondary" onClick={shell.resetTutorials}>
          {t("settings.onboarding.replayTutorials")}
        </button>
      </div>
    </SettingsCard>
  );
}
