import { useSyncExternalStore } from "react";
import { clearDiagnosticEvents, getDiagnosticEvents, onDiagnosticEventsChange, type DiagnosticEvent } from "../diagnostics";
import { useI18n } from "../i18n/LanguageProvider";
import "../../styles/debug.css";

export const SHOWN_DIAGNOSTIC_EVENTS = 6;

const AREA_LABELS: Record<string, string> = { account: "Account", sync: "Sync" };

function subscribe(listener: () => void): () => void {
  const stop = onDiagnosticEventsChange(listener);
  return () => {
    stop();
  };
}

function EventItem({ event }: { event: DiagnosticEvent }) {
  const { t, locale } = useI18n();
  const time = new Date(event.timestamp).toLocaleTimeString(locale, { hour: "2-digit", minute: "2-digit", second: "2-digit" });
  const facts = [event.status !== undefined ? `HTTP ${event.status}` : null, event.code ?? null].filter(Boolean).join(" · ");
  return (
    <li className={`debug-event debug-event--${event.level}`}>
      <div className="debug-event__meta">
        <time dateTime={event.timestamp}>{time}</time>
        <span className="debug-event__area">{AREA_LABELS[event.area] ?? "Server"}</span>
        <span className="debug-event__level">{t(`debug.level.${event.level}`)}</span>
      </div>
      <p className="debug-event__title">{event.title}</p>
      {event.detail && <p className="debug-event__detail">{event.detail}</p>}
      {facts && <p className="debug-event__facts">{facts}</p>}
    </li>
  );
}

/** The diagnostics panel of debug mode: the newest account, sync and server events. */
export function DebugOverlay() {
  const { t } = useI18n();
  const events = useSyncExternalStore(subscribe, getDiagnosticEvents);
  const newest = events.slice(0, SHOWN_DIAGNOSTIC_EVENTS);
  return (
    <aside className="debug-overlay" aria-label={t("debug.aria")}>
      <header className="debug-overlay__header">
        <span className="debug-overlay__badge">{t("debug.label")}</span>
        <h2 className="debug-overlay__title">{t("debug.title")}</h2>
        <button type="button" className="debug-overlay__clear" onClick={clearDiagnosticEvents}>
          {t("debug.clear")}
        </button>
      </header>
      {newest.length === 0 ? (
        <p className="debug-overlay__empty">{t("debug.empty")}</p>
      ) : (
        <ol className="debug-overlay__events">
          {newest.map((event) => (
            <EventItem key={event.id} event={event} />
          ))}
        </ol>
      )}
    </aside>
  );
}
