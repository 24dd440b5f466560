import { useEffect, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { ApprovalRequester, RequesterState } from "../approval/requester";
import { SixDigitInput } from "./CodeInput";
import { useApprovalEmail } from "./useApprovalEmail";
import { usePolling } from "./usePolling";
import { deviceListText } from "./viewTexts";

export const REQUESTER_POLL_MS = 3_000;
export const EMAIL_OFFER_AFTER_MS = 30_000;

export interface ApprovalRequesterWaitProps {
  requester: ApprovalRequester;
  /** The wait ended: with the key's id, or without the key (null). */
  onFinished: (keyId: string | null) => void;
  onCancel: () => void;
}

/** The new device's wait: the other device's name, the number to tap there, or the e-mail code. */
export function ApprovalRequesterWait({ requester, onFinished, onCancel }: ApprovalRequesterWaitProps) {
  const { t } = useI18n();
  const [state, setState] = useState<RequesterState>(requester.state);
  const [emailOffered, setEmailOffered] = useState(false);
  const [verified, setVerified] = useState(false);
  const email = useApprovalEmail(
    () => requester.requestEmailCode().then(() => undefined),
    (code) => requester.verifyEmailCode(code).then(() => undefined),
    () => setVerified(true),
  );
  const { code, setCode, busy, message, verify } = email;
  const askForEmail = async () => {
    if (await email.askForEmail()) setState({ kind: "emailCodeSent" });
  };

  const polling = state.kind === "waiting" || state.kind === "confirmNumber";
  usePolling(
    async () => {
      const next = await requester.poll();
      setState(next);
      if (next.kind === "completed") onFinished(next.keyId);
      else if (next.kind === "trusted" || next.kind === "trustedWithoutKey") onFinished(null);
    },
    REQUESTER_POLL_MS,
    polling,
  );

  useEffect(() => {
    if (requester.purpose !== "TRUST") return undefined;
    const timer = window.setTimeout(() => setEmailOffered(true), EMAIL_OFFER_AFTER_MS);
    return () => window.clearTimeout(timer);
  }, [requester]);

  const devices = deviceListText(requester.targetDevices) || t("sync.approval.wait.anotherDevice");
  const title = t(requester.purpose === "KEY_ONLY" ? "sync.approval.wait.titleKey" : "sync.approval.wait.titleTrust");

  let body;
  if (verified)
    body = (
      <>
        <p className="sync-notice" role="status">
          {t("sync.approval.wait.done")}
        </p>
        <p className="sync-hint">{t("sync.approval.email.note")}</p>
        <div className="sync-actions">
          <button type="button" className="btn-primary" onClick={() => onFinished(null)}>
            {t("sync.activation.continue")}
          </button>
        </div>
      </>
    );
  else if (state.kind === "emailCodeSent")
    body = (
      <form className="sync-form" onSubmit={(event) => void verify(event)}>
        <p className="sync-hint">{t("sync.approval.email.sent", { email: requester.emailMasked ?? "" })}</p>
        <SixDigitInput label={t("sync.approval.email.label")} name="approvalCode" value={code} onValue={setCode} />
        <button type="submit" className="btn-primary" disabled={busy || code.length !== 6}>
          {t("sync.approval.email.verify")}
        </button>
        <p className="sync-hint">{t("sync.approval.email.note")}</p>
      </form>
    );
  else if (state.kind === "confirmNumber")
    body = (
      <>
        <p className="sync-step">{t("sync.approval.wait.confirmTitle")}</p>
        <div className="approval-number" aria-live="polite">
          {state.number}
        </div>
        <p className="sync-hint">{t("sync.approval.wait.confirmDetail")}</p>
      </>
    );
  else if (state.kind === "denied") body = <p className="sync-error" role="alert">{t("sync.approval.wait.denied")}</p>;
  else if (state.kind === "expired") body = <p className="sync-error" role="alert">{t("sync.approval.wait.expired")}</p>;
  else
    body = (
      <>
        <p className="sync-hint">{t("sync.approval.wait.subtitle", { devices })}</p>
        <div className="approval-spinner" aria-hidden="true" />
        <p className="sync-hint" role="status">
          {t("sync.approval.wait.waiting")}
        </p>
      </>
    );

  const finished = state.kind === "denied" || state.kind === "expired";
  return (
    <div className="sync-dialog approval-wait">
      <h3 className="sync-dialog__title">{title}</h3>
      {body}
      {message && (
        <p className="sync-error" role="alert">
          {message}
        </p>
      )}
      <div className="sync-actions">
        {emailOffered && requester.purpose === "TRUST" && (state.kind === "waiting" || state.kind === "confirmNumber") && (
          <button type="button" className="btn-secondary" disabled={busy} onClick={() => void askForEmail()}>
            {t("sync.approval.email.request")}
          </button>
        )}
        {!verified && (
          <button type="button" className="btn-secondary" onClick={onCancel}>
            {t(finished ? "sync.approval.wait.close" : "sync.approval.wait.cancel")}
          </button>
        )}
      </div>
    </div>
  );
}
