import { useEffect, useRef, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { requestEmailVerification } from "../accountApi";
import { serverRequest } from "../serverRequest";
import { getValidAccessToken } from "../session";
import "../account.css";

const CHECK_INTERVAL_MS = 15_000;

type Sending = "idle" | "sending" | "sent" | "limited" | "failed";

/** Asks a signed-in person to verify the account's address while the service says it is not. */
export function EmailVerificationBanner({ userId }: { userId: string | null }) {
  const { t, language } = useI18n();
  const [known, setKnown] = useState<{ email: string; emailVerified: boolean } | null>(null);
  const [sending, setSending] = useState<Sending>("idle");
  const verified = useRef(false);

  useEffect(() => {
    verified.current = false;
    setKnown(null);
    if (!userId) return undefined;
    let running = false;
    let live = true;
    const check = async () => {
      if (running || verified.current || document.visibilityState === "hidden") return;
      running = true;
      try {
        const accessToken = await getValidAccessToken();
        if (!accessToken) return;
        const me = await serverRequest<{ id?: unknown; email?: unknown; emailVerified?: unknown }>("GET", "/me", { accessToken });
        if (live && me?.id === userId && typeof me.emailVerified === "boolean") {
          verified.current = me.emailVerified;
          setKnown({ email: typeof me.email === "string" ? me.email : "", emailVerified: me.emailVerified });
        }
      } catch {
        // the next check tries again
      } finally {
        running = false;
      }
    };
    const onVisible = () => document.visibilityState === "visible" && void check();
    void check();
    const timer = window.setInterval(() => void check(), CHECK_INTERVAL_MS);
    window.addEventListener("focus", onVisible);
    document.addEventListener("visibilitychange", onVisible);
    return () => {
      live = false;
      window.clearInterval(timer);
      window.removeEventListener("focus", onVisible);
      document.removeEventListener("visibilitychange", onVisible);
    };
  }, [userId]);

  if (!userId || known?.emailVerified !== false) return null;

  const send = async () => {
    setSending("sending");
    try {
      const accessToken = await getValidAccessToken();
      if (!accessToken) throw new Error("Not logged in");
      const answer = await requestEmailVerification(accessToken, language);
      if (answer?.alreadyVerified) {
        verified.current = true;
        setKnown({ ...known, emailVerified: true });
      } else {
        setSending("sent");
      }
    } catch (error) {
      setSending((error as { status?: unknown }).status === 429 ? "limited" : "failed");
    }
  };

  const note = { sent: "settings.emailVerification.sent", limited: "settings.emailVerification.limited", failed: "settings.emailVerification.failed" };
  return (
    <section className="account-banner" aria-live="polite">
      <div>
        <strong>{t("settings.emailVerification.title")}</strong>
        <span className="account-banner__email">{known.email}</span>
        {sending in note && <p className="account-hint">{t(note[sending as keyof typeof note])}</p>}
      </div>
      <button type="button" className="btn-primary" disabled={sending === "sending"} onClick={() => void send()}>
        {t(
          sending === "sending"
            ? "settings.emailVerification.sending"
            : sending === "sent"
              ? "settings.emailVerification.resend"
              : "settings.emailVerification.action",
        )}
      </button>
    </section>
  );
}
