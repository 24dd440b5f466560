import { APP_VERSION } from "../../../build-settings";
import { useI18n } from "../../i18n/LanguageProvider";
import { useShell } from "../../ShellContext";
import { SettingsCard, SettingsNote } from "../SettingsCard";

/** Updates: a manual check whose outcome stays under the button. */
export function UpdatesCard() {
  const { t } = useI18n();
  const { updates, updateState } = useShell();
  return (
    <SettingsCard title={t("settings.updates.title")} description={t("settings.updates.description")}>
      <p className="settings-card__fact">{t("settings.updates.current", { version: APP_VERSION })}</p>
      <div className="settings-card__actions">
        <button
          type="button"
          className="btn-secondary"
          data-action="check-updates"
          disabled={updateState.busy}
          onClick={() => void updates.checkForAppUpdate({ openPromptOnFound: true })}
        >
          {t(updateState.busy ? "settings.updates.checking" : "settings.updates.check")}
        </button>
      </div>
      {updateState.statusText && <SettingsNote>{updateState.statusText}</SettingsNote>}
    </SettingsCard>
  );
}
