import { useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useShell } from "../../../shell/ShellContext";
import { toggleWorkoutSessionIgnored } from "../../repository";
import { groupByMonth, momentOf, PRESET_ORDER_KEYS, sessionViews, typeOptions } from "../../stats/history";
import { formatKg, formatWorkoutDuration } from "../../stats/sessionFacts";
import { workoutStore } from "../../store";
import { SessionDetail } from "./SessionDetail";

const ALL = "__all__";
const TOGGLE_FAILED = "Non sono riuscito ad aggiornare lo stato ignored del workout.";

/** The workouts tab: sessions by month, hidden ones on request, each opening its detail. */
export function HistoryTab() {
  const { t, locale } = useI18n();
  const shell = useShell();
  const { data } = workoutStore.use();
  const [type, setType] = useState(ALL);
  const [showHidden, setShowHidden] = useState(false);
  const [openId, setOpenId] = useState<string | null>(null);
  const [order, setOrder] = useState<string[]>([...PRESET_ORDER_KEYS]);
  const views = useMemo(() => sessionViews(data), [data]);
  const types = useMemo(() => typeOptions(views, locale), [views, locale]);
  const shown = views.filter((view) => (type === ALL || view.title === type) && (showHidden || !view.ignored));
  const groups = groupByMonth(shown);

  const toggle = (id: string) =>
    shell.runWrite({
      write: () => toggleWorkoutSessionIgnored(id),
      syncModule: "workout",
      after: (ignored) =>
        workoutStore.update((state) => ({
          data: { ...state.data, sessions: state.data.sessions.map((session) => (session.id === id ? { ...session, ignored } : session)) },
        })),
      failureMessage: TOGGLE_FAILED,
    });

  const opened = openId === null ? undefined : views.find((view) => view.id === openId);
  if (opened) return <SessionDetail session={opened} views={views} order={order} onOrder={setOrder} onBack={() => setOpenId(null)} />;

  const monthLabel = (month: string | null) =>
    month === null ? t("desktop.no.date") : new Date(Number(month.slice(0, 4)), Number(month.slice(5, 7)) - 1, 1).toLocaleDateString(locale, { month: "long", year: "numeric" });

  return (
    <div className="workout-history">
      <header className="workout-history__head">
        <h2>
          {shown.length} workout{type !== ALL && <span className="workout-muted"> · {type}</span>}
        </h2>
        <select value={type} aria-label={t("desktop.type")} onChange={(event) => setType(event.target.value)}>
          <option value={ALL}>{t("desktop.all.types")}</option>
          {types.map((option) => (
            <option key={option.title} value={option.title}>
              {option.title || t("desktop.untitled")}
              {option.importedOnly ? " (Hevy)" : ""}
            </option>
          ))}
        </select>
        <button type="button" className={showHidden ? "workout-pill is-active" : "workout-pill"} aria-pressed={showHidden} onClick={() => setShowHidden((value) => !value)}>
          {showHidden ? t("desktop.hidden.on") : t("desktop.hidden.off")}
        </button>
      </header>
      {groups.length === 0 && <p className="empty-panel">{t("desktop.no.workouts.match.this.filter")}</p>}
      {groups.map((group) => (
        <section key={group.month ?? "none"} className="workout-month">
          <h3>
            {monthLabel(group.month)} <span className="workout-muted">{group.sessions.length}</span>
          </h3>
          <ul className="workout-session-list">
            {group.sessions.map((view) => {
              const moment = momentOf(view.date);
              return (
                <li key={view.id} className={view.ignored ? "workout-session is-hidden" : "workout-session"}>
                  <button type="button" className="workout-session__open" onClick={() => setOpenId(view.id)}>
                    <span className="workout-date-badge" aria-hidden="true">
                      <strong>{moment ? String(moment.getDate()).padStart(2, "0") : "—"}</strong>
                      <span>{moment ? moment.toLocaleDateString(locale, { month: "short" }).replace(/\./g, "") : ""}</span>
                    </span>
                    <span className="workout-session__title">
                      {view.title || t("desktop.untitled")}
                      {view.source === "hevy" && <span className="workout-tag">Hevy</span>}
                      {view.ignored && <span className="workout-tag workout-tag--muted">{t("desktop.hidden")}</span>}
                    </span>
                    <span className="workout-session__facts">
                      {moment ? moment.toLocaleDateString(locale, { weekday: "short" }) : ""} · {formatWorkoutDuration(view.durationSeconds)} · {t("desktop.exercises.3", { count: view.exerciseCount })} · {view.sets.length} set ·{" "}
                      {formatKg(view.volume, locale)}
                    </span>
                  </button>
                  <button type="button" className="btn-secondary" onClick={() => void toggle(view.id)}>
                    {view.ignored ? t("desktop.restore") : t("desktop.hide")}
                  </button>
                </li>
              );
            })}
          </ul>
        </section>
      ))}
    </div>
  );
}
