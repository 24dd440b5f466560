// The conversations of one scope, newest first, each with its date and message count; a
// conversation can be opened, started or deleted after a confirmation.
import { useEffect, useState } from "react";
import { errorText } from "../../shell/errorText";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { deleteAiSession, loadAiSessions } from "../chatStore";
import type { AiSessionSummary } from "../types";
import { AiPanelBar } from "./AiPanelBar";

export interface AiHistoryListProps {
  scope: string;
  onSelectSession: (id: string) => void;
  onClose: () => void;
}

export function AiHistoryList({ scope, onSelectSession, onClose }: AiHistoryListProps) {
  const { t, locale } = useI18n();
  const [sessions, setSessions] = useState<AiSessionSummary[] | null>(null);
  const [loadError, setLoadError] = useState<string | null>(null);
  const [confirming, setConfirming] = useState<string | null>(null);
  const [rowErrors, setRowErrors] = useState<Readonly<Record<string, string>>>({});

  useEffect(() => {
    let current = true;
    loadAiSessions(scope).then(
      (loaded) => current && setSessions(loaded),
      (failure: unknown) => current && setLoadError(errorText(failure)),
    );
    return () => {
      current = false;
    };
  }, [scope]);

  const remove = async (id: string) => {
    try {
      await deleteAiSession(id);
      setSessions((list) => list?.filter((session) => session.id !== id) ?? null);
      setConfirming(null);
    } catch (failure) {
      setRowErrors((errors) => ({ ...errors, [id]: `${t("ai.history.errorPrefix")}: ${errorText(failure)}` }));
    }
  };

  const date = (iso: string) => {
    const parsed = new Date(iso);
    return Number.isNaN(parsed.getTime()) ? iso : parsed.toLocaleDateString(locale, { day: "numeric", month: "short", year: "numeric" });
  };

  return (
    <div className="ai-history">
      <AiPanelBar title={t("ai.history.title")} onClose={onClose} />
      <button type="button" className="ai-history__new" data-autofocus onClick={() => onSelectSession(crypto.randomUUID())}>
        + {t("ai.history.new")}
      </button>
      <div className="ai-history__scroll">
        {loadError !== null ? (
          <p className="ai-chat__error" role="alert">
            {`${t("ai.history.errorPrefix")}: ${loadError}`}
          </p>
        ) : sessions === null ? (
          <p className="ai-panel__loading">{t("ai.history.loading")}</p>
        ) : sessions.length === 0 ? (
          <div className="ai-history__empty">
            <p className="ai-history__empty-title">{t("ai.history.emptyTitle")}</p>
            <p>{t("ai.history.emptyDescription")}</p>
          </div>
        ) : (
          <ul className="ai-history__list">
            {sessions.map((session) => (
              <li key={session.id} className="ai-history__row">
                {confirming === session.id ? (
                  <div className="ai-history__confirm">
                    <span>{t("ai.history.deleteConfirm")}</span>
                    <button type="button" className="ai-history__yes" onClick={() => void remove(session.id)}>
                      {t("ai.history.confirmYes")}
                    </button>
                    <button type="button" onClick={() => setConfirming(null)}>
                      {t("ai.history.confirmNo")}
                    </button>
                  </div>
                ) : (
                  <>
                    <button type="button" className="ai-history__open" onClick={() => onSelectSession(session.id)}>
                      <span className="ai-history__name">{session.title ?? t("ai.history.untitled")}</span>
                      <span className="ai-history__meta">{`${date(session.createdAt)} · ${session.messageCount} ${t("ai.history.messages")}`}</span>
                    </button>
                    <button
                      type="button"
                      className="ai-panel__icon-button ai-history__delete"
                      aria-label={`${t("ai.history.deleteTitle")}: ${session.title ?? t("ai.history.untitled")}`}
                      title={t("ai.history.deleteTitle")}
                      onClick={() => setConfirming(session.id)}
                    >
                      🗑
                    </button>
                  </>
                )}
                {rowErrors[session.id] && (
                  <p className="ai-chat__error" role="alert">
                    {rowErrors[session.id]}
                  </p>
                )}
              </li>
            ))}
          </ul>
        )}
      </div>
    </div>
  );
}
