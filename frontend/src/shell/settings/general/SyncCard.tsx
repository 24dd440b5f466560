import { SYNC_DEVICE_ACTIVATED_KEY } from "../../syncRequests";
import { useI18n } from "../../i18n/LanguageProvider";
import type { ShellDialogId } from "../../moduleTypes";
import { useShell } from "../../ShellContext";
import { readStoredText } from "../../storage";
import { SettingsCard } from "../SettingsCard";

/** Sync: managing it once this device is activated, activating it otherwise. */
export function SyncCard() {
  const { t } = useI18n();
  const shell = useShell();
  const activated = readStoredText(SYNC_DEVICE_ACTIVATED_KEY) === "true";
  const dialog: ShellDialogId = activated ? "syncSettings" : "syncActivation";
  return (
    <SettingsCard
      className={activated ? "settings-sync is-active" : "settings-sync"}
      title={t("settings.sync.title")}
      description={t(activated ? "settings.sync.activeDescription" : "settings.sync.description")}
    >
      {shell.canOpenDialog(dialog) && (
        <div className="settings-card__actions">
          <button
            type="button"
            className="btn-primary"
            onClick={() => {
              shell.closeSettings();
              shell.openDialog(dialog);
            }}
          >
            {t(activated ? "settings.sync.manage" : "settings.sync.activate")}
          </button>
        </div>
      )}
    </SettingsCard>
  );
}
