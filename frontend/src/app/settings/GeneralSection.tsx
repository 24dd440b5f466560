import { AccountSettingsPanel, EmailVerificationBanner, loadPasswordKeyUpdate, type KeyUpdateFor } from "../../account";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useShell } from "../../shell/ShellContext";
import { DatabaseCard } from "../../shell/settings/general/DatabaseCard";
import { LanguageCard } from "../../shell/settings/general/LanguageCard";
import { SyncCard } from "../../shell/settings/general/SyncCard";
import { UpdatesCard } from "../../shell/settings/general/UpdatesCard";
import { WelcomeCard } from "../../shell/settings/general/WelcomeCard";
import { SettingsSectionHeader } from "../../shell/settings/SettingsCard";

const keyUpdateFor: KeyUpdateFor = (oldPassword, newPassword, profile) =>
  loadPasswordKeyUpdate().then((update) => update.syncKeyUpdateFor(oldPassword, newPassword, profile));

/** The general section's cards, in order: e-mail banner, account, language, sync, updates, welcome, database. */
export function GeneralSection() {
  const { t } = useI18n();
  const shell = useShell();
  const { account } = shell;
  return (
    <>
      <SettingsSectionHeader eyebrow={t("settings.eyebrow")} title={t("settings.sidebar.general")} />
      <div className="settings-cards">
        <EmailVerificationBanner userId={account?.userId ?? null} />
        <AccountSettingsPanel
          isLoggedIn={account !== null}
          email={account?.email ?? null}
          accessToken={account?.accessToken ?? null}
          onLogout={shell.signOut}
          onOpenAccountModal={() => shell.openSignIn()}
          keyUpdateFor={keyUpdateFor}
        />
        <LanguageCard />
        <SyncCard />
        <UpdatesCard />
        <WelcomeCard />
        <DatabaseCard />
      </div>
    </>
  );
}
