import { useEffect, useState, type CSSProperties } from "react";
import { useLeaveGuard } from "../../../shell/leaveGuard";
import { useDiscardGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { emptyGoalForm, goalForm, goalFromForm, quarterMonths, type GoalForm } from "../goalForm";
import { goalProgress, quarterFigures, quarterRunway, roundedAverage } from "../progress";
import { goalsStore } from "../store";
import { GOAL_STATUS_LABELS, QUARTERS, type QuarterGoal } from "../types";
import { GoalEditor } from "./GoalEditor";
import { useGoalsActions } from "./goalsActions";
import { InfoDialog } from "./InfoDialog";
import { useCurrentPosition } from "./useCurrentPosition";
import "../styles/goals.css";

const percent = (value: number | null) => (value === null ? "—" : `${value}%`);

export default function GoalsPage() {
  const { t, locale, language } = useI18n();
  const { goals, loaded } = goalsStore.use();
  const actions = useGoalsActions();
  const now = useCurrentPosition();
  const [year, setYear] = useState(now.year);
  const [quarter, setQuarter] = useState(now.quarter);
  // The goal in the editor (none: a new one) and the editor's round: a new round starts afresh.
  const [editedId, setEditedId] = useState<string | null>(null);
  const [round, setRound] = useState(0);
  const [message, setMessage] = useState("");
  const [busy, setBusy] = useState(false);
  const [infoOpen, setInfoOpen] = useState(false);

  const yearGoals = goals.filter((goal) => goal.year === year);
  const quarterGoals = yearGoals.filter((goal) => goal.quarter === quarter);
  const figures = quarterFigures(quarterGoals);
  const runway = quarterRunway(quarterGoals);
  const accent = QUARTERS[quarter - 1].accent;

  // The stored goal with what the user typed over it: a sync or a reload changes only the fields not typed.
  const edited = editedId === null ? undefined : goals.find((goal) => goal.id === editedId);
  const draft = useFormDraft<GoalForm>(edited ? goalForm(edited, language) : emptyGoalForm(), round);
  const form = draft.values;

  const startEditor = (id: string | null) => {
    setEditedId(id);
    setRound((current) => current + 1);
  };
  const clearEditor = (nextMessage = "") => {
    startEditor(null);
    setMessage(nextMessage);
  };
  // Another goal, quarter or year, or a new goal, replaces the editor: with unsaved changes it asks first.
  useLeaveGuard(draft.hasChanges);
  const replaceGuard = useDiscardGuard<() => void>(draft.hasChanges, (step) => step());
  const replaceEditor = (step: () => void) => replaceGuard.request(step);

  // A goal that left the selected quarter (deleted, or changed by a sync) leaves the editor.
  const stillListed = editedId === null || quarterGoals.some((goal) => goal.id === editedId);
  useEffect(() => {
    if (stillListed) return;
    setEditedId(null);
    setRound((current) => current + 1);
  }, [stillListed]);
  const selectQuarter = (next: number) =>
    replaceEditor(() => {
      setQuarter(next);
      clearEditor();
    });
  const changeYear = (next: number) =>
    replaceEditor(() => {
      setYear(next);
      clearEditor();
    });

  const save = async () => {
    const result = goalFromForm(draft.current(), year, quarter, language);
    if ("error" in result) {
      setMessage(t(`goals.${result.error}`));
      return;
    }
    const created = result.goal.id === null;
    setBusy(true);
    try {
      const id = await draft.save(() => actions.save(result.goal));
      if (!created) setMessage(t("goals.updated"));
      // A new goal clears the editor, unless something was typed while it was saved: that stays, on the new goal.
      else if (!draft.hasChanges() || !id) clearEditor(t("goals.created"));
      else {
        setEditedId(id);
        setMessage(t("goals.created"));
      }
    } catch {
      // The shell shows the message; the editor stays as it was.
    } finally {
      setBusy(false);
    }
  };
  const remove = async () => {
    if (!form.id) return;
    setBusy(true);
    try {
      await actions.delete(form.id);
      clearEditor(t("goals.deleted"));
    } catch {
      // The shell shows the message.
    } finally {
      setBusy(false);
    }
  };
  const choose = (goal: QuarterGoal) => {
    if (goal.id === editedId) return;
    replaceEditor(() => {
      startEditor(goal.id);
      setMessage("");
    });
  };

  return (
    <div className="goals-page" aria-busy={!loaded} style={{ "--goals-quarter": accent } as CSSProperties}>
      <header className="goals-hero">
        <div>
          <p className="eyebrow">{t("goals.eyebrow")}</p>
          <h1>{t("goals.title")}</h1>
        </div>
        <div className="goals-year">
          <button type="button" className="goals-icon-button" aria-label={t("goals.previousYear")} onClick={() => changeYear(year - 1)}>
            ‹
          </button>
          <strong>{year}</strong>
          <button type="button" className="goals-icon-button" aria-label={t("goals.nextYear")} onClick={() => changeYear(year + 1)}>
            ›
          </button>
        </div>
        <div className="goals-now" aria-label={t("goals.now")}>
          <span className="goals-now__dot" aria-hidden="true" />
          <span className="eyebrow">{t("goals.now")}</span>
          <strong>{`Q${now.quarter} · W${now.week}`}</strong>
          <span>{now.year}</span>
        </div>
        <div className="goals-hero__actions">
          <button type="button" className="goals-icon-button goals-info-button" aria-label={t("goals.info.open")} onClick={() => setInfoOpen(true)}>
            i
          </button>
          <button type="button" className="modal-button goals-accent-button" onClick={() => replaceEditor(() => clearEditor())}>
            {t("goals.newGoal")}
          </button>
        </div>
      </header>

      <div className="goals-quarters" role="group" aria-label={t("goals.quarters")}>
        {QUARTERS.map((entry) => {
          const own = yearGoals.filter((goal) => goal.quarter === entry.quarter);
          const average = roundedAverage(own.map(goalProgress)) ?? 0;
          return (
            <button
              key={entry.quarter}
              type="button"
              className={entry.quarter === quarter ? "goals-quarter is-selected" : "goals-quarter"}
              aria-pressed={entry.quarter === quarter}
              style={{ "--goals-card-accent": entry.accent } as CSSProperties}
              onClick={() => selectQuarter(entry.quarter)}
            >
              <span className="goals-quarter__months">{quarterMonths(entry.quarter, locale, "short")}</span>
              <strong>{`Q${entry.quarter}`}</strong>
              <span className="goals-quarter__count">{t("goals.quarterCount", { count: own.length })}</span>
              <span className="goals-bar" aria-hidden="true">
                <span style={{ width: `${average}%` }} />
              </span>
            </button>
          );
        })}
      </div>

      <section className="goals-panel goals-dashboard" aria-label={t("goals.dashboard")}>
        <div className="goals-dashboard__lead">
          <p className="eyebrow">{quarterMonths(quarter, locale, "long")}</p>
          <h2>{`Q${quarter} ${year}`}</h2>
          <p className="goals-dashboard__average" data-testid="goals-average">
            {percent(figures.average)}
          </p>
          <span className="goals-dashboard__caption">{t("goals.averageProgress")}</span>
        </div>
        <dl className="goals-figures">
          <div>
            <dt>{t("goals.completedGoals")}</dt>
            <dd>{`${figures.completed}/${figures.total}`}</dd>
          </div>
          <div>
            <dt>{t("goals.streak")}</dt>
            <dd>{figures.streak}</dd>
          </div>
          <div>
            <dt>{t("goals.weekSlots")}</dt>
            <dd>{`${figures.completedWeeks}/${figures.weekSlots}`}</dd>
          </div>
        </dl>
      </section>

      <section className="goals-panel goals-runway">
        <header className="goals-panel__header">
          <div>
            <p className="eyebrow">{t("goals.runway.eyebrow")}</p>
            <h2>{t("goals.runway.title")}</h2>
          </div>
        </header>
        <ol className="goals-runway__weeks">
          {runway.map((cell) => (
            <li
              key={cell.week}
              className={cell.complete ? "goals-runway__cell is-complete" : "goals-runway__cell"}
              title={cell.progress === null ? t("goals.runway.weekEmpty", { week: cell.week }) : t("goals.runway.week", { week: cell.week, progress: cell.progress })}
            >
              <span className="goals-runway__label">{`W${cell.week}`}</span>
              <span className="goals-runway__fill" style={{ height: `${cell.progress ?? 0}%` }} />
              <span className="goals-runway__value">{cell.progress === null ? "" : `${cell.progress}%`}</span>
            </li>
          ))}
        </ol>
      </section>

      <div className="goals-columns">
        <section className="goals-panel goals-list">
          <header className="goals-panel__header">
            <div>
              <p className="eyebrow">{t("goals.list.eyebrow")}</p>
              <h2>{t("goals.list.title", { quarter: `Q${quarter}` })}</h2>
            </div>
          </header>
          {quarterGoals.length === 0 ? (
            <div className="empty-panel goals-empty">
              <strong>{t("goals.empty.title")}</strong>
              <p>{t("goals.empty.hint")}</p>
              <p>{t("goals.empty.example")}</p>
              <button type="button" className="modal-button goals-accent-button" onClick={() => replaceEditor(() => clearEditor())}>
                {t("goals.empty.create")}
              </button>
            </div>
          ) : (
            <ul className="goals-cards">
              {quarterGoals.map((goal) => {
                const progress = goalProgress(goal);
                return (
                  <li key={goal.id}>
                    <button type="button" className={goal.id === form.id ? "goals-card is-selected" : "goals-card"} data-status={goal.status} onClick={() => choose(goal)}>
                      <span className="goals-card__top">
                        <span className="goals-status">{GOAL_STATUS_LABELS[goal.status]}</span>
                        <strong className="goals-card__progress">{`${progress}%`}</strong>
                      </span>
                      <strong className="goals-card__title">{goal.title}</strong>
                      <span className="goals-card__metric">{goal.metricLabel}</span>
                      <span className="goals-bar" aria-hidden="true">
                        <span style={{ width: `${progress}%` }} />
                      </span>
                      <span className="goals-card__values">
                        <span>
                          {t("goals.start")} <b>{goal.startValue.toLocaleString(locale)}</b>
                        </span>
                        <span>
                          {t("goals.current")} <b>{goal.currentValue.toLocaleString(locale)}</b>
                        </span>
                        <span>
                          {t("goals.target")} <b>{goal.targetValue.toLocaleString(locale)}</b>
                        </span>
                      </span>
                      <span className="goals-card__weeks" aria-hidden="true">
                        {goal.weeklyTracking.map((week) => (
                          <span key={week.week} className={week.completed ? "is-done" : undefined} />
                        ))}
                      </span>
                    </button>
                  </li>
                );
              })}
            </ul>
          )}
        </section>
        <GoalEditor
          form={form}
          onChange={draft.set}
          message={message}
          busy={busy}
          onSave={() => void save()}
          onDelete={() => void remove()}
        />
      </div>
      {replaceGuard.prompt}
      {infoOpen && <InfoDialog onClose={() => setInfoOpen(false)} />}
    </div>
  );
}
