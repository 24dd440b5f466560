import { useEffect, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useSyncState } from "../useSyncState";
import { footerStatus, lastSyncText, syncFooterErrorText } from "./viewTexts";
import "./sync.css";

export interface SyncStatusFooterProps {
  isLoggedIn: boolean;
  isServerOffline: boolean;
  onLogin: () => void;
  onOpenSettings: () => void;
}

/** The sync line at the foot of the window: a pill with a status dot. */
export function SyncStatusFooter({ isLoggedIn, isServerOffline, onLogin, onOpenSettings }: SyncStatusFooterProps) {
  const { t } = useI18n();
  const state = useSyncState();
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    const timer = window.setInterval(() => setNow(Date.now()), 30_000);
    return () => window.clearInterval(timer);
  }, []);
  useEffect(() => setNow(Date.now()), [state.lastSyncAt]);

  const login = (
    <button type="button" className="sync-footer sync-footer--login" onClick={onLogin}>
      {t("sync.footer.login")}
    </button>
  );
  if (isServerOffline)
    return (
      <div className="sync-footer-row">
        {!isLoggedIn && login}
        <span className="sync-footer sync-footer--offline" role="status">
          <span className="sync-footer__dot" aria-hidden="true" />
          {t("sync.footer.offline")}
        </span>
      </div>
    );
  if (!isLoggedIn) return <div className="sync-footer-row">{login}</div>;

  const status = footerStatus(state);
  const errorText = state.lastError ? syncFooterErrorText(t, state.lastError) : "";
  const text =
    status === "pending"
      ? t("sync.footer.pending")
      : status === "syncing"
        ? t("sync.footer.syncing")
        : status === "ok"
          ? lastSyncText(t, state.lastSyncAt, now)
          : status === "error"
            ? `${t("sync.footer.error")} - ${errorText}`
            : t("sync.footer.disabled");
  const tooltip = errorText || (status === "disabled" ? t("sync.footer.activate") : t("sync.footer.manage"));
  return (
    <div className="sync-footer-row">
      <button type="button" className={`sync-footer sync-footer--${status}`} title={tooltip} onClick={onOpenSettings} data-sync-status={status}>
        <span className="sync-footer__dot" aria-hidden="true" />
        <span className="sync-footer__text" aria-live="polite">
          {text}
        </span>
      </button>
    </div>
  );
}

export default SyncStatusFooter;
