import { useEffect, useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { getValidAccessToken } from "../../session";
import { createApprovalApi } from "../approval/approvalApi";
import { EMAIL_OFFER_AFTER_MS, REQUESTER_POLL_MS } from "./ApprovalRequesterWait";
import { SixDigitInput } from "./CodeInput";
import { useApprovalEmail } from "./useApprovalEmail";
import { usePolling } from "./usePolling";
import { deviceListText } from "./viewTexts";

export interface Protocol1WaitProps {
  approvalId: string;
  number: string | null;
  expiresAt: string | null;
  devices: string[];
  emailOnly: boolean;
  onApproved: () => void;
  onFailed: (message: string) => void;
}

/** Minutes, ":" and two-digit seconds left, never below zero. */
export function countdownText(expiresAt: string | null, now: number): string {
  const left = Math.max(0, Math.floor(((expiresAt ? Date.parse(expiresAt) : now) - now) / 1000)) || 0;
  return `${Math.floor(left / 60)}:${String(left % 60).padStart(2, "0")}`;
}

/** The requesting device's wait for a password account: the number to tap elsewhere, or an e-mailed code. */
export function Protocol1Wait({ approvalId, number, expiresAt, devices, emailOnly, onApproved, onFailed }: Protocol1WaitProps) {
  const { t } = useI18n();
  const api = useMemo(() => createApprovalApi(getValidAccessToken), []);
  const [now, setNow] = useState(() => Date.now());
  const [emailOffered, setEmailOffered] = useState(false);
  const [emailStep, setEmailStep] = useState(emailOnly);
  const [emailMasked, setEmailMasked] = useState<string | null>(null);
  const [done, setDone] = useState(false);

  useEffect(() => {
    const ticker = window.setInterval(() => setNow(Date.now()), 1000);
    const offer = window.setTimeout(() => setEmailOffered(true), EMAIL_OFFER_AFTER_MS);
    return () => {
      window.clearInterval(ticker);
      window.clearTimeout(offer);
    };
  }, []);

  usePolling(
    async () => {
      const approval = await api.snapshot(approvalId);
      if (approval?.status === "APPROVED") {
        setDone(true);
        onApproved();
      } else if (approval?.status === "DENIED") {
        setDone(true);
        onFailed(t("sync.approval.wait.denied"));
      } else if (approval?.status === "EXPIRED" || approval?.status === "CANCELLED") {
        setDone(true);
        onFailed(t("sync.approval.wait.expired"));
      }
    },
    REQUESTER_POLL_MS,
    !done && !emailStep,
  );

  const email = useApprovalEmail(
    async () => setEmailMasked((await api.email(approvalId)).emailMasked),
    (code) => api.verifyEmail(approvalId, code),
    () => {
      setDone(true);
      onApproved();
    },
    { otherFailuresAreInvalid: true },
  );
  const { code, setCode, busy, message, verify } = email;
  const askForEmail = async () => {
    if (await email.askForEmail()) setEmailStep(true);
  };

  const cancel = () => {
    setDone(true);
    void api.cancel(approvalId).catch(() => undefined);
    onFailed(t("sync.approval.wait.expired"));
  };

  const names = deviceListText(devices) || t("sync.approval.wait.anotherDevice");
  return (
    <div className="approval-wait">
      <h3 className="sync-dialog__title">{t("sync.approval.wait.titleTrust")}</h3>
      {emailStep ? (
        <form className="sync-form" onSubmit={(event) => void verify(event)}>
          <p className="sync-hint">{t("sync.approval.email.sent", { email: emailMasked ?? "" })}</p>
          <SixDigitInput label={t("sync.approval.email.label")} name="approvalCode" value={code} onValue={setCode} />
          <button type="submit" className="btn-primary" disabled={busy || code.length !== 6}>
            {t("sync.approval.email.verify")}
          </button>
        </form>
      ) : (
        <>
          <p className="sync-hint">{t("sync.approval.wait.subtitleNumber", { devices: names })}</p>
          {number && (
            <div className="approval-number" aria-live="polite">
              {number}
            </div>
          )}
          <p className="sync-hint" role="status">
            {t("sync.approval.wait.expiresIn", { countdown: countdownText(expiresAt, now) })}
          </p>
        </>
      )}
      {message && (
        <p className="sync-error" role="alert">
          {message}
        </p>
      )}
      <div className="sync-actions">
        {emailOffered && !emailStep && (
          <button type="button" className="btn-secondary" disabled={busy} onClick={() => void askForEmail()}>
            {t("sync.approval.email.request")}
          </button>
        )}
        <button type="button" className="btn-secondary" onClick={cancel}>
          {t("sync.approval.wait.cancel")}
        </button>
      </div>
    </div>
  );
}
