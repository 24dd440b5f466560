import { useEffect, useRef, useState, type FormEvent } from "react";
import { ModalPortal } from "../../../shell/ModalPortal";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { ShellDialogProps } from "../../../shell/moduleTypes";
import { useShell } from "../../../shell/ShellContext";
import { activateWithPassword, checkPasswordless, continuePasswordless, startProtocol1Approval } from "../activation";
import { SixDigitInput } from "./CodeInput";
import { Protocol1Wait } from "./Protocol1Wait";
import { activationErrorText, isTwoFactorError } from "./viewTexts";
import "./sync.css";

type Step =
  | { kind: "checking" }
  | { kind: "passwordless" }
  | { kind: "password" }
  | { kind: "approval"; approvalId: string; number: string | null; expiresAt: string | null; devices: string[]; emailOnly: boolean }
  | { kind: "totp" };

const SYNC_WINDOW_DAYS = 90;
const POINTS = ["window", "share", "encrypted", "mainDb"] as const;

/** Turns sync on for this device: by approval on per-device-key accounts, else with the account password. */
export function SyncActivationDialog({ onClose }: ShellDialogProps) {
  const { t } = useI18n();
  const shell = useShell();
  const account = shell.account;
  const [step, setStep] = useState<Step>({ kind: "checking" });
  const [password, setPassword] = useState("");
  const [code, setCode] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const token = account?.accessToken ?? null;
  const tokenAtOpen = useRef(token);

  useEffect(() => {
    let live = true;
    checkPasswordless(tokenAtOpen.current).then(
      (passwordless) => live && setStep({ kind: passwordless ? "passwordless" : "password" }),
      () => live && setStep({ kind: "password" }),
    );
    return () => {
      live = false;
    };
  }, []);

  const finishWithPassword = async (withCode: string | undefined) => {
    setBusy(true);
    setError(null);
    try {
      await activateWithPassword(account?.email ?? "", password.trim(), withCode, shell.adoptAccount);
      onClose();
    } catch (failure) {
      if (!withCode && isTwoFactorError(failure)) setStep({ kind: "totp" });
      else {
        setError(activationErrorText(t, failure, withCode ? "totp" : "password"));
        if (!withCode) setStep({ kind: "password" });
      }
    } finally {
      setBusy(false);
    }
  };

  const submitPassword = async (event: FormEvent) => {
    event.preventDefault();
    if (!password || busy) return;
    setBusy(true);
    setError(null);
    try {
      const started = await startProtocol1Approval();
      if (started.kind === "trusted") await finishWithPassword(undefined);
      else setStep({ ...started, kind: "approval" });
    } catch {
      setStep({ kind: "password" });
      setError(t("sync.approval.wait.startFailed"));
    } finally {
      setBusy(false);
    }
  };

  const submitCode = (event: FormEvent) => {
    event.preventDefault();
    if (code.length === 6 && !busy) void finishWithPassword(code);
  };

  const continueWithoutPassword = () => {
    setError(null);
    try {
      const { firstTime } = continuePasswordless(account);
      onClose();
      shell.openDialog("syncSettings", { section: "key", keyAutoStart: true, preserveLocalRows: firstTime });
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : String(failure));
    }
  };

  let body;
  if (step.kind === "checking")
    body = (
      <p className="sync-hint" role="status">
        {t("sync.activation.checking")}
      </p>
    );
  else if (step.kind === "passwordless")
    body = (
      <>
        <p className="sync-hint">{t("sync.activation.passwordlessHint")}</p>
        <div className="sync-actions">
          <button type="button" className="btn-primary" onClick={continueWithoutPassword} data-autofocus="">
            {t("sync.activation.continue")}
          </button>
        </div>
      </>
    );
  else if (step.kind === "approval")
    body = (
      <Protocol1Wait
        approvalId={step.approvalId}
        number={step.number}
        expiresAt={step.expiresAt}
        devices={step.devices}
        emailOnly={step.emailOnly}
        onApproved={() => void finishWithPassword(undefined)}
        onFailed={(message) => {
          setStep({ kind: "password" });
          setError(message);
        }}
      />
    );
  else if (step.kind === "totp")
    body = (
      <form className="sync-form" onSubmit={submitCode}>
        <p className="sync-step">{t("sync.activation.stepTotp")}</p>
        <h3 className="sync-dialog__title">{t("sync.activation.verifyTitle")}</h3>
        <p className="sync-hint">{t("sync.activation.verifySubtitle")}</p>
        <SixDigitInput label={t("sync.activation.totpLabel")} name="totp" value={code} onValue={setCode} />
        <div className="sync-actions">
          <button type="button" className="btn-secondary" onClick={() => setStep({ kind: "password" })}>
            {t("common.back")}
          </button>
          <button type="submit" className="btn-primary" disabled={busy || code.length !== 6}>
            {t(busy ? "sync.activation.busy" : "sync.activation.verify")}
          </button>
        </div>
      </form>
    );
  else
    body = (
      <form className="sync-form" onSubmit={(event) => void submitPassword(event)}>
        <p className="sync-step">{t("sync.activation.stepPassword")}</p>
        <p className="sync-hint">{t("sync.activation.subtitle")}</p>
        <ul className="sync-points">
          {POINTS.map((point) => (
            <li key={point}>
              <strong>{t(`sync.activation.point.${point}.title`, { days: SYNC_WINDOW_DAYS })}</strong>
              <span>{t(`sync.activation.point.${point}.detail`)}</span>
            </li>
          ))}
        </ul>
        <label>
          <span>{t("sync.activation.password")}</span>
          <input type="password" name="password" autoComplete="current-password" value={password} onChange={(event) => setPassword(event.target.value)} data-autofocus="" />
        </label>
        <div className="sync-actions">
          <button type="submit" className="btn-primary" disabled={busy || !password}>
            {t(busy ? "sync.activation.busy" : "sync.activation.submit")}
          </button>
        </div>
      </form>
    );

  return (
    <ModalPortal className="modal-backdrop" onClose={onClose}>
      <div className="modal-card sync-dialog sync-activation" role="dialog" aria-modal="true" aria-labelledby="sync-activation-title">
        <div className="sync-dialog__head">
          <div className="sync-dialog__head-text">
            <h2 id="sync-activation-title" className="sync-dialog__title">
              {t("sync.activation.title")}
            </h2>
            {account?.email && <p className="sync-dialog__subtitle">{account.email}</p>}
          </div>
          <button type="button" className="modal-close" aria-label={t("sync.approval.wait.close")} onClick={onClose}>
            ×
          </button>
        </div>
        {body}
        {error && (
          <p className="sync-error" role="alert">
            {error}
          </p>
        )}
      </div>
    </ModalPortal>
  );
}

export default SyncActivationDialog;
