import QRCode from "qrcode";
import { useEffect, useState } from "react";
import { openUrl } from "../../host";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { fetchAccountProfile } from "../profile";
import { serverRequest } from "../serverRequest";
import { getValidAccessToken } from "../session";
import { SYNC_DEVICE_NOT_TRUSTED_MESSAGE } from "../sync/syncMessages";
import "../account.css";
import { AuthenticatorCodeInput, LabeledInput } from "../LabeledInput";

type Phase = { kind: "loading" } | { kind: "disabled" } | { kind: "setup"; secret: string; uri: string; qr: string | null } | { kind: "enabled" };

const messageOf = (error: unknown) => (error instanceof Error && error.message ? error.message : String(error));

/** Turns two-factor authentication on (password, QR code, first code) and off (password and code). */
export function TwoFactorSettingsPanel() {
  const { t } = useI18n();
  const [phase, setPhase] = useState<Phase>({ kind: "loading" });
  const [password, setPassword] = useState("");
  const [code, setCode] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [backupCodes, setBackupCodes] = useState<string[] | null>(null);
  const [confirmingOff, setConfirmingOff] = useState(false);

  useEffect(() => {
    let live = true;
    void (async () => {
      const accessToken = await getValidAccessToken();
      if (!accessToken) {
        if (live) {
          setError("Sessione scaduta. Effettua di nuovo l'accesso.");
          setPhase({ kind: "disabled" });
        }
        return;
      }
      try {
        const profile = await fetchAccountProfile(accessToken);
        if (live) setPhase({ kind: profile.totpEnabled ? "enabled" : "disabled" });
      } catch (failure) {
        if (live) {
          setError(messageOf(failure));
          setPhase({ kind: "disabled" });
        }
      }
    })();
    return () => {
      live = false;
    };
  }, []);

  const call = async <T,>(method: string, path: string, body: Record<string, unknown>): Promise<T | null> => {
    const accessToken = await getValidAccessToken();
    if (!accessToken) throw new Error("Sessione scaduta. Effettua di nuovo l'accesso.");
    return serverRequest<T>(method, path, { body, accessToken });
  };

  const act = async (action: () => Promise<void>) => {
    setBusy(true);
    setError(null);
    try {
      await action();
    } catch (failure) {
      setError(messageOf(failure));
    } finally {
      setBusy(false);
    }
  };

  const startSetup = () =>
    act(async () => {
      const answer = await call<{ secret?: string; uri?: string }>("POST", "/auth/totp/setup", { password });
      const uri = answer?.uri ?? "";
      const qr = await QRCode.toDataURL(uri, { errorCorrectionLevel: "M", margin: 2, width: 192, color: { dark: "#181622", light: "#f7f4ff" } }).catch(() => null);
      setPhase({ kind: "setup", secret: answer?.secret ?? "", uri, qr });
      setPassword("");
    });

  const activate = () =>
    act(async () => {
      const answer = await call<{ backupCodes?: unknown }>("POST", "/auth/totp/verify", { token: code });
      setPhase({ kind: "enabled" });
      setCode("");
      // A device held back only for lack of two-factor authentication may sync again.
      const sync = await import("../sync/syncState");
      if (sync.getSyncState().lastError === SYNC_DEVICE_NOT_TRUSTED_MESSAGE) sync.setSyncState({ status: "disabled", lastError: null });
      if (Array.isArray(answer?.backupCodes)) setBackupCodes(answer.backupCodes.filter((item): item is string => typeof item === "string"));
    });

  const deactivate = () =>
    act(async () => {
      await call("DELETE", "/auth/totp", { password, token: code });
      setPhase({ kind: "disabled" });
      setConfirmingOff(false);
      setPassword("");
      setCode("");
    });

  const codeField = <AuthenticatorCodeInput name="totpCode" value={code} onValue={setCode} />;

  return (
    <section className="account-card two-factor">
      <h3>{t("sync.settings.securityOptional")}</h3>
      <p className="account-hint">{t(phase.kind === "enabled" ? "sync.settings.securityActive" : "sync.settings.securityOptionalHint")}</p>
      {phase.kind === "loading" && <p className="account-hint">Controllo stato 2FA...</p>}
      {phase.kind === "disabled" && (
        <div className="stack-form account-form">
          <LabeledInput label="Password account" name="accountPassword" type="password" autoComplete="current-password" value={password} onValue={setPassword} />
          <button type="button" className="btn-primary" disabled={busy || !password} onClick={() => void startSetup()}>
            Configura 2FA
          </button>
        </div>
      )}
      {phase.kind === "setup" && (
        <div className="stack-form account-form">
          {phase.qr ? <img className="two-factor__qr" src={phase.qr} width={192} height={192} alt="QR code" /> : <p className="account-error">QR code non generato.</p>}
          <code className="two-factor__secret">{phase.secret}</code>
          <a
            className="account-link"
            href={phase.uri}
            onClick={(event) => {
              event.preventDefault();
              setError(null);
              openUrl(phase.uri).catch(() => setError(t("sync.twoFactor.openFailed")));
            }}
          >
            Apri in app authenticator
          </a>
          {codeField}
          <button type="button" className="btn-primary" disabled={busy || code.length !== 6} onClick={() => void activate()}>
            Attiva 2FA
          </button>
        </div>
      )}
      {phase.kind === "enabled" && backupCodes && (
        <div className="two-factor__backup">
          <p>
            <strong>Codici di backup</strong>: salvali in un posto sicuro. Ogni codice è usabile una sola volta.
          </p>
          <ul>
            {backupCodes.map((backup) => (
              <li key={backup}>
                <code>{backup}</code>
              </li>
            ))}
          </ul>
          <button type="button" className="btn-secondary" onClick={() => setBackupCodes(null)}>
            Ho salvato i codici
          </button>
        </div>
      )}
      {phase.kind === "enabled" && !backupCodes && !confirmingOff && (
        <button type="button" className="btn-secondary" onClick={() => setConfirmingOff(true)}>
          Disattiva 2FA
        </button>
      )}
      {phase.kind === "enabled" && confirmingOff && (
        <div className="stack-form account-form">
          <p className="account-hint">
            Disattivare il 2FA? Il sync smetterà di funzionare finché non lo riattivi. Conferma con password e codice authenticator.
          </p>
          <LabeledInput label="Password account" name="accountPassword" type="password" autoComplete="current-password" value={password} onValue={setPassword} />
          {codeField}
          <button type="button" className="btn-danger" disabled={busy || code.length !== 6} onClick={() => void deactivate()}>
            Conferma disattivazione
          </button>
        </div>
      )}
      {error && (
        <p className="account-error" role="alert">
          {error}
        </p>
      )}
    </section>
  );
}
