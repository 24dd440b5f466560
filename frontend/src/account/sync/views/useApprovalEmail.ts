import { useState, type FormEvent } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";

const errorCode = (error: unknown) => (error as { code?: unknown } | null)?.code;

/**
 * The e-mailed code that confirms a requesting device: sending it, the six-digit field and
 * checking it, with the failures worded for the person. With `otherFailuresAreInvalid` (the
 * older protocol's wait) every failure but too many attempts reads as a wrong code.
 */
export function useApprovalEmail(
  send: () => Promise<void>,
  check: (code: string) => Promise<void>,
  onVerified: () => void,
  { otherFailuresAreInvalid = false }: { otherFailuresAreInvalid?: boolean } = {},
) {
  const { t } = useI18n();
  const [code, setCode] = useState("");
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<string | null>(null);

  const askForEmail = async (): Promise<boolean> => {
    setBusy(true);
    setMessage(null);
    try {
      await send();
      return true;
    } catch {
      setMessage(t("sync.approval.email.sendFailed"));
      return false;
    } finally {
      setBusy(false);
    }
  };

  const verify = async (event: FormEvent) => {
    event.preventDefault();
    if (code.length !== 6 || busy) return;
    setBusy(true);
    setMessage(null);
    try {
      await check(code);
      onVerified();
    } catch (error) {
      const failure = errorCode(error);
      if (failure === "TOO_MANY_CODE_ATTEMPTS") setMessage(t("sync.approval.email.tooMany"));
      else if (failure === "INVALID_CODE" || otherFailuresAreInvalid) {
        setMessage(t("sync.approval.email.invalid"));
        setCode("");
      } else setMessage(t("sync.approval.email.failed"));
    } finally {
      setBusy(false);
    }
  };

  return { code, setCode, busy, message, askForEmail, verify };
}
