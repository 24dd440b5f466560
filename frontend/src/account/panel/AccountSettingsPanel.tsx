import { useCallback, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { AccountAgeBand } from "./AccountAgeBand";
import { AccountDevices } from "./AccountDevices";
import { PasswordChangeForm, type KeyUpdateFor } from "./PasswordChangeForm";
import "../account.css";

export interface AccountSettingsPanelProps {
  isLoggedIn: boolean;
  email: string | null;
  accessToken: string | null;
  onLogout: () => Promise<void> | void;
  onOpenAccountModal: () => void;
  keyUpdateFor?: KeyUpdateFor;
}

/** The account card of the settings: sign-in when signed out; e-mail, age band, devices, password and sign-out otherwise. */
export function AccountSettingsPanel({ isLoggedIn, email, accessToken, onLogout, onOpenAccountModal, keyUpdateFor }: AccountSettingsPanelProps) {
  const { t } = useI18n();
  const [deviceCount, setDeviceCount] = useState<number | null>(null);
  const [changing, setChanging] = useState(false);
  const [signingOut, setSigningOut] = useState(false);

  const signOut = useCallback(async () => {
    setSigningOut(true);
    try {
      await onLogout();
    } finally {
      setSigningOut(false);
    }
  }, [onLogout]);

  if (!isLoggedIn || !accessToken)
    return (
      <section className="account-card" aria-label={t("settings.account.title")}>
        <h3>{t("settings.account.title")}</h3>
        <p className="account-hint">{t("account.signInPrompt")}</p>
        <button type="button" className="btn-primary" onClick={onOpenAccountModal}>
          Accedi
        </button>
      </section>
    );

  const shownEmail = email || t("settings.general.emailUnavailable");
  return (
    <section className="account-card" aria-label={t("settings.account.title")}>
      <div className="account-card__head">
        <div>
          <h3 className="account-card__email">{shownEmail}</h3>
          <span className="account-card__status">{t("settings.general.active")}</span>
        </div>
        {deviceCount !== null && <span className="account-card__devices">{t("settings.account.devices", { count: deviceCount })}</span>}
      </div>
      <dl className="account-card__facts">
        <dt>{t("settings.account.email")}</dt>
        <dd>{shownEmail}</dd>
      </dl>
      <AccountAgeBand disabled={signingOut} />
      <AccountDevices accessToken={accessToken} onCount={setDeviceCount} onCurrentRemoved={() => void signOut()} />
      <button type="button" className="btn-secondary" onClick={() => setChanging((open) => !open)}>
        {changing ? "Annulla" : "Cambia password"}
      </button>
      {changing && <PasswordChangeForm accessToken={accessToken} keyUpdateFor={keyUpdateFor} />}
      <button type="button" className="btn-danger account-card__logout" disabled={signingOut} onClick={() => void signOut()}>
        {signingOut ? "Disconnessione..." : "Esci dall'account"}
      </button>
    </section>
  );
}
