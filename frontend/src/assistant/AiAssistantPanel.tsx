// The assistant's side panel: it connects (a token and the credits), then lists the
// conversations of the scope and shows the one chosen.
import { useEffect, useRef, useState } from "react";
import { useI18n } from "../shell/i18n/LanguageProvider";
import { ModalPortal } from "../shell/ModalPortal";
import { AiChatView, type ApproveHandlers } from "./chat/AiChatView";
import { AiHistoryList } from "./chat/AiHistoryList";
import { AiPanelBar } from "./chat/AiPanelBar";
import { fetchAiCredits } from "./credits";
import "./assistant.css";

export interface AiAssistantPanelProps extends ApproveHandlers {
  /** The shell's token; a new one (a refresh) asks for the credits again. */
  accessToken: string;
  onRefreshAccessToken: () => Promise<string | null>;
  context: unknown;
  contextType: string;
  scope: string;
  onClose: () => void;
}

type View = "loading" | "history" | "chat";

export default function AiAssistantPanel({ accessToken, onRefreshAccessToken, context, contextType, scope, onClose, ...handlers }: AiAssistantPanelProps) {
  const { t } = useI18n();
  const [view, setView] = useState<View>("loading");
  const [sessionId, setSessionId] = useState<string | null>(null);
  const [credits, setCredits] = useState(0);
  const [connectError, setConnectError] = useState<string | null>(null);
  const refresh = useRef(onRefreshAccessToken);
  refresh.current = onRefreshAccessToken;

  // A refreshed token asks again but leaves an open conversation where it is.
  useEffect(() => {
    let current = true;
    void (async () => {
      const token = await refresh.current().catch(() => null);
      if (!current) return;
      if (!token) {
        setConnectError(t("ai.errorConnect"));
        return;
      }
      try {
        const left = await fetchAiCredits(token);
        if (!current) return;
        setCredits(left);
        setConnectError(null);
        setView((now) => (now === "loading" ? "history" : now));
      } catch {
        if (current) setConnectError(t("ai.errorConnect"));
      }
    })();
    return () => {
      current = false;
    };
  }, [accessToken, t]);

  return (
    <ModalPortal className="ai-panel-layer" onClose={onClose} onClick={(event) => event.target === event.currentTarget && onClose()}>
      <aside className="ai-panel" role="dialog" aria-modal="true" aria-label={t("ai.title")}>
        {view === "loading" && (
          <div className="ai-panel__connecting">
            <AiPanelBar title={t("ai.title")} onClose={onClose} />
            {connectError === null ? (
              <p className="ai-panel__loading" role="status">
                <span className="ai-panel__pulse" aria-hidden="true" />
                {t("ai.connecting")}
              </p>
            ) : (
              <p className="ai-panel__notice" role="alert">
                {connectError}
              </p>
            )}
          </div>
        )}
        {view === "history" && (
          <AiHistoryList
            scope={scope}
            onClose={onClose}
            onSelectSession={(id) => {
              setSessionId(id);
              setView("chat");
            }}
          />
        )}
        {view === "chat" && sessionId !== null && (
          <AiChatView
            {...handlers}
            sessionId={sessionId}
            onRefreshAccessToken={onRefreshAccessToken}
            credits={credits}
            context={context}
            contextType={contextType}
            scope={scope}
            onCreditUpdate={setCredits}
            onShowHistory={() => setView("history")}
            onClose={onClose}
          />
        )}
      </aside>
    </ModalPortal>
  );
}
