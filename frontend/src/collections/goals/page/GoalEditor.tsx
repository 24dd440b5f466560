import { useState } from "react";
import { DatePicker } from "../../../shell/DatePicker";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { NumberInput } from "../../../shell/NumberInput";
import type { GoalForm } from "../goalForm";
import { MAX_KEY_RESULTS, type WeeklyCheckIn } from "../types";

/** The editor of one goal; the page owns the form and what saving and deleting do. */
export function GoalEditor({
  form,
  onChange,
  message,
  busy,
  onSave,
  onDelete,
}: {
  form: GoalForm;
  onChange: (patch: Partial<GoalForm>) => void;
  message: string;
  busy: boolean;
  onSave: () => void;
  onDelete: () => void;
}) {
  const { t, language } = useI18n();
  const [newResult, setNewResult] = useState("");
  const completed = form.keyResults.filter((result) => result.completed).length;

  const addResult = () => {
    const label = newResult.trim();
    if (label === "" || form.keyResults.length >= MAX_KEY_RESULTS) return;
    onChange({ keyResults: [...form.keyResults, { id: crypto.randomUUID(), label, completed: false, dueDate: null }] });
    setNewResult("");
  };
  const setWeek = (week: number, patch: Partial<WeeklyCheckIn>) =>
    onChange({ weeklyTracking: form.weeklyTracking.map((entry) => (entry.week === week ? { ...entry, ...patch } : entry)) });
  const numberField = (key: "startValue" | "currentValue" | "targetValue" | "perceivedProgress", label: string) => (
    <label>
      {label}
      <NumberInput field={label} value={form[key]} onChange={(text) => onChange({ [key]: text })} />
    </label>
  );

  return (
    <form
      className="goals-panel goals-editor stack-form"
      aria-label={t(form.id ? "goals.editor.edit" : "goals.editor.new")}
      onSubmit={(event) => {
        event.preventDefault();
        onSave();
      }}
    >
      <header className="goals-panel__header">
        <div>
          <p className="eyebrow">{t("goals.editor.eyebrow")}</p>
          <h2>{t(form.id ? "goals.editor.edit" : "goals.editor.new")}</h2>
        </div>
      </header>
      <label>
        {t("goals.field.title")}
        <input value={form.title} onChange={(event) => onChange({ title: event.target.value })} />
      </label>
      <label>
        {t("goals.field.metric")}
        <input value={form.metricLabel} onChange={(event) => onChange({ metricLabel: event.target.value })} />
      </label>
      <div className="goals-editor__numbers">
        {numberField("startValue", t("goals.start"))}
        {numberField("currentValue", t("goals.current"))}
        {numberField("targetValue", t("goals.target"))}
        {numberField("perceivedProgress", t("goals.field.perceived"))}
      </div>

      <section className="goals-editor__section">
        <h3>
          {t("goals.keyResults")} <span>{`${completed}/${form.keyResults.length}`}</span>
        </h3>
        <ul className="goals-key-results">
          {form.keyResults.map((result) => (
            <li key={result.id} className={result.completed ? "goals-key-result is-done" : "goals-key-result"}>
              <input
                type="checkbox"
                checked={result.completed}
                aria-label={`${t("goals.keyResults.done")}: ${result.label}`}
                onChange={() => onChange({ keyResults: form.keyResults.map((entry) => (entry.id === result.id ? { ...entry, completed: !entry.completed } : entry)) })}
              />
              <span className="goals-key-result__label">{result.label}</span>
              <DatePicker
                compact
                language={language}
                placeholder={t("goals.keyResults.due")}
                value={result.dueDate ?? ""}
                onChange={(date) => onChange({ keyResults: form.keyResults.map((entry) => (entry.id === result.id ? { ...entry, dueDate: date || null } : entry)) })}
              />
              <button
                type="button"
                className="goals-icon-button"
                aria-label={`${t("goals.keyResults.remove")}: ${result.label}`}
                onClick={() => onChange({ keyResults: form.keyResults.filter((entry) => entry.id !== result.id) })}
              >
                ×
              </button>
            </li>
          ))}
        </ul>
        <div className="goals-key-results__add">
          <input
            value={newResult}
            placeholder={t("goals.keyResults.add")}
            aria-label={t("goals.keyResults.add")}
            onChange={(event) => setNewResult(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter") {
                event.preventDefault();
                addResult();
              }
            }}
          />
          <button type="button" className="modal-button modal-button--neutral" disabled={newResult.trim() === "" || form.keyResults.length >= MAX_KEY_RESULTS} onClick={addResult}>
            {t("common.add")}
          </button>
        </div>
      </section>

      <section className="goals-editor__section">
        <h3>
          {t("goals.weekly")} <span>{t("goals.weekly.count")}</span>
        </h3>
        <ol className="goals-weeks">
          {form.weeklyTracking.map((entry) => (
            <li key={entry.week} className={entry.completed ? "goals-week is-done" : "goals-week"}>
              <button type="button" aria-pressed={entry.completed} onClick={() => setWeek(entry.week, { completed: !entry.completed })}>
                {`W${entry.week}`}
                <span className="sr-only">{` ${t("goals.weekly.toggle", { week: entry.week })}`}</span>
              </button>
              <input
                type="range"
                min={0}
                max={100}
                value={entry.progress}
                aria-label={t("goals.weekly.progress", { week: entry.week })}
                onChange={(event) => setWeek(entry.week, { progress: Number(event.target.value) })}
              />
              <input value={entry.note} aria-label={t("goals.weekly.note", { week: entry.week })} onChange={(event) => setWeek(entry.week, { note: event.target.value })} />
              <span className="goals-week__value">{`${entry.progress}%`}</span>
            </li>
          ))}
        </ol>
      </section>

      <label>
        {t("goals.reality.worked")}
        <textarea rows={2} value={form.realityWorked} onChange={(event) => onChange({ realityWorked: event.target.value })} />
      </label>
      <label>
        {t("goals.reality.toImprove")}
        <textarea rows={2} value={form.realityToImprove} onChange={(event) => onChange({ realityToImprove: event.target.value })} />
      </label>
      <label>
        {t("goals.reality.motivation")}
        <textarea rows={2} value={form.realityMotivation} onChange={(event) => onChange({ realityMotivation: event.target.value })} />
      </label>

      {message && (
        <p className="goals-editor__message" role="status">
          {message}
        </p>
      )}
      <div className="modal-actions">
        {form.id && (
          <button type="button" className="modal-button modal-button--danger" disabled={busy} onClick={onDelete}>
            {t("goals.delete")}
          </button>
        )}
        <button type="submit" className="modal-button goals-accent-button" disabled={busy}>
          {t("goals.save")}
        </button>
      </div>
    </form>
  );
}
