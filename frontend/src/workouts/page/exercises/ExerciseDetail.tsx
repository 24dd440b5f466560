import { useEffect, useMemo, useState } from "react";
import { DatePicker } from "../../../shell/DatePicker";
import { todayText } from "../../../shell/dates";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useShell } from "../../../shell/ShellContext";
import { deleteCustomExercise, loadManualProgressFor, saveManualProgressFor } from "../../repository";
import { manualSeries, PROGRESS_CHART, progressChart, recordedSeries, type ExerciseItem, type ProgressPoint } from "../../stats/exercises";
import { resolveRange } from "../../stats/ranges";
import { dateFormatter, formatUpTo } from "../../../shell/format";
import { NumberInput } from "../../../shell/NumberInput";
import { useNumberReader } from "../../../shell/useNumberReader";
import { workoutStore } from "../../store";
import type { ManualProgressEntry } from "../../types";
import { reloadCatalog } from "../catalogStore";
import { DEFAULT_RANGE, RangeControls, type RangeChoice } from "../RangeControls";
import { WorkoutDialog } from "../WorkoutDialog";
import { ExercisePictures, MuscleChips } from "./ExerciseParts";

/** A weight as shown: up to two decimals in the interface's locale. */
const kg = (value: number, locale: string) => formatUpTo(locale, value, 2);
const signed = (value: number, locale: string) => `${value > 0 ? "+" : ""}${kg(value, locale)}`;

function ProgressChart({ points, label }: { points: ProgressPoint[]; label: string }) {
  const { locale } = useI18n();
  const chart = progressChart(points);
  const day = dateFormatter(locale, { dateStyle: "medium" });
  const axisDay = dateFormatter(locale, { day: "numeric", month: "short" });
  const { width, height, left, right } = PROGRESS_CHART;
  if (points.length === 0) return null;
  return (
    <svg viewBox={`0 0 ${width} ${height}`} className="workout-chart" role="img" aria-label={label}>
      {chart.grid.map((line) => (
        <g key={line.y}>
          <line x1={left} x2={width - right} y1={line.y} y2={line.y} className="workout-chart__grid" />
          <text x={left - 6} y={line.y + 4} textAnchor="end" className="workout-chart__label">
            {kg(line.value, locale)}
          </text>
        </g>
      ))}
      <polyline className="workout-chart__line" points={chart.points.map((p) => `${p.x},${p.y}`).join(" ")} />
      {chart.points.map((p, i) => (
        <circle key={`${p.date}-${i}`} cx={p.x} cy={p.y} r={4} className="workout-chart__dot">
          <title>{`${day(p.date)}: ${kg(p.weightKg, locale)} kg`}</title>
        </circle>
      ))}
      {chart.labels.map((label) => (
        <text key={`${label.date}-${label.x}`} x={label.x} y={height - 12} textAnchor="middle" className="workout-chart__label">
          {axisDay(label.date)}
        </text>
      ))}
    </svg>
  );
}

/** One exercise: pictures, texts and its weight over a range, recorded or entered by hand. */
export function ExerciseDetail({ item, backLabel, onBack }: { item: ExerciseItem; backLabel: string; onBack: () => void }) {
  const { t, language, locale } = useI18n();
  const reader = useNumberReader();
  const shell = useShell();
  const { data } = workoutStore.use();
  const day = useMemo(() => dateFormatter(locale, { dateStyle: "medium" }), [locale]);
  const [range, setRange] = useState<RangeChoice>(DEFAULT_RANGE);
  const [series, setSeries] = useState<"logged" | "manual">("logged");
  const [manual, setManual] = useState<ManualProgressEntry[]>([]);
  const [form, setForm] = useState<{ id: string | null; date: string; value: string }>({ id: null, date: todayText(), value: "" });
  const [formError, setFormError] = useState("");
  const [confirming, setConfirming] = useState(false);
  const [deleteNote, setDeleteNote] = useState("");

  useEffect(() => {
    loadManualProgressFor(item.key).then(setManual, (error: unknown) => console.error("Loading manual values failed", error));
  }, [item.key]);

  const days = useMemo(() => resolveRange(range.preset, range.from, range.to, new Date()), [range]);
  const recorded = useMemo(() => recordedSeries(data, item.key, days), [data, item.key, days]);
  const points = series === "logged" ? recorded.points : manualSeries(manual, days);
  const first = points[0];
  const last = points.at(-1);
  const row = item.row;
  const description = row ? (language === "en" ? row.descriptionEn : row.descriptionIt) : "";
  const instructions = row ? (language === "en" ? row.instructionsEn : row.instructionsIt) : "";

  const storeManual = async (entries: ManualProgressEntry[]) => {
    await saveManualProgressFor(item.key, entries);
    setManual(await loadManualProgressFor(item.key));
    setForm({ id: null, date: todayText(), value: "" });
  };
  const submitManual = () => {
    const value = reader.value(form.value);
    if (form.date.trim() === "" || value === null) {
      setFormError(t("desktop.enter.a.valid.date.and.value"));
      return;
    }
    setFormError("");
    const now = new Date().toISOString();
    const previous = manual.find((entry) => entry.id === form.id);
    const entry: ManualProgressEntry = { id: previous?.id ?? crypto.randomUUID(), exerciseKey: item.key, date: form.date, value, createdAt: previous?.createdAt ?? now, updatedAt: now };
    storeManual([...manual.filter((other) => other.id !== entry.id), entry]).catch(() => setFormError(t("desktop.error.while.saving")));
  };

  const remove = async () => {
    setConfirming(false);
    const deleted = await shell.runWrite({ write: () => deleteCustomExercise(item.key), syncModule: "workout", failureMessage: t("desktop.error.while.saving") });
    if (deleted === false) {
      setDeleteNote(t("desktop.exercise.cannot.be.deleted"));
      return;
    }
    if (deleted) {
      await reloadCatalog();
      onBack();
    }
  };

  return (
    <div className="workout-detail">
      <header className="workout-detail__head">
        <button type="button" className="workout-link" onClick={onBack}>
          ← {backLabel}
        </button>
        <h2>{item.displayName}</h2>
        {item.exerciseTemplateId && <span className="workout-tag">ID: {item.exerciseTemplateId}</span>}
        <span className="workout-muted">
          {day(days.from)} → {day(days.to)}
        </span>
      </header>
      <RangeControls value={range} onChange={setRange} />
      <ExercisePictures urls={item.imageUrls} name={item.displayName} />
      <MuscleChips muscles={item.muscles} equipment={item.equipment} />
      {description && (
        <section>
          <h3>{t("desktop.description")}</h3>
          <p>{description}</p>
        </section>
      )}
      {instructions && (
        <section>
          <h3>{t("desktop.instructions")}</h3>
          <p className="workout-info__steps">{instructions}</p>
        </section>
      )}
      <div className="workout-series">
        <div role="group" aria-label={t("desktop.series")}>
          <button type="button" className={series === "logged" ? "workout-pill is-active" : "workout-pill"} aria-pressed={series === "logged"} onClick={() => setSeries("logged")}>
            {t("desktop.logged")}
          </button>
          <button type="button" className={series === "manual" ? "workout-pill is-active" : "workout-pill"} aria-pressed={series === "manual"} onClick={() => setSeries("manual")}>
            {t("desktop.manual")}
          </button>
        </div>
        <span className="workout-chip">{t("desktop.points", { count: points.length })}</span>
      </div>
      <div className="workout-cards">
        <article className="summary-card">
          <span>{t("desktop.workouts.with.this.exercise")}</span>
          <strong>{recorded.workouts}</strong>
        </article>
        <article className="summary-card">
          <span>{t("desktop.total.sets")}</span>
          <strong>{recorded.totalSets}</strong>
        </article>
        <article className="summary-card">
          <span>{t("desktop.latest.value")}</span>
          <strong>{last ? `${kg(last.weightKg ?? 0, locale)} kg` : "—"}</strong>
          <small>{last ? day(last.date) : t("desktop.no.weight.data")}</small>
        </article>
        <article className="summary-card">
          <span>{t("desktop.change")}</span>
          <strong>{points.length >= 2 && first && last ? `${signed((last.weightKg ?? 0) - (first.weightKg ?? 0), locale)} kg` : "—"}</strong>
          {points.length < 2 && <small>{t("desktop.at.least.2.points.required")}</small>}
        </article>
      </div>
      <ProgressChart points={points} label={t("desktop.weight.progress")} />
      {series === "manual" && (
        <section className="workout-manual">
          <form
            className="workout-manual__form"
            onSubmit={(event) => {
              event.preventDefault();
              submitManual();
            }}
          >
            <DatePicker label={t("desktop.date")} language={language} value={form.date} onChange={(date) => setForm({ ...form, date })} />
            <label>
              {t("desktop.value.kg")}
              <NumberInput field={t("desktop.value.kg")} value={form.value} placeholder={t("desktop.e.g.80")} onChange={(value) => setForm({ ...form, value })} />
            </label>
            <button type="submit" className="btn-primary">
              {form.id ? t("common.save") : t("common.add")}
            </button>
          </form>
          {formError && <p className="error-banner">{formError}</p>}
          <ul className="workout-manual__list">
            {[...manual].reverse().map((entry) => (
              <li key={entry.id}>
                <strong>{kg(entry.value, locale)} kg</strong>
                <span>{day(entry.date)}</span>
                <button type="button" className="btn-secondary" onClick={() => setForm({ id: entry.id, date: entry.date, value: reader.text(entry.value) })}>
                  {t("common.edit")}
                </button>
                <button type="button" className="btn-secondary" onClick={() => void storeManual(manual.filter((other) => other.id !== entry.id)).catch(() => setFormError(t("desktop.error.while.saving")))}>
                  {t("common.delete")}
                </button>
              </li>
            ))}
            {manual.length === 0 && <li className="empty-panel">{t("desktop.no.manual.values")}</li>}
          </ul>
        </section>
      )}
      {!item.isDefault && (
        <div className="workout-detail__danger">
          <button type="button" className="btn-danger" onClick={() => setConfirming(true)}>
            {t("desktop.delete.exercise")}
          </button>
          {deleteNote && (
            <p className="workout-status" role="status">
              {deleteNote}
            </p>
          )}
        </div>
      )}
      {confirming && (
        <WorkoutDialog title={t("desktop.delete.exercise")} closeLabel={t("common.close")} onClose={() => setConfirming(false)}>
          <p>{t("desktop.are.you.sure")}</p>
          <div className="modal-actions">
            <button type="button" className="modal-button modal-button--neutral" data-autofocus onClick={() => setConfirming(false)}>
              {t("common.cancel")}
            </button>
            <button type="button" className="modal-button modal-button--danger" onClick={() => void remove()}>
              {t("desktop.yes.delete")}
            </button>
          </div>
        </WorkoutDialog>
      )}
    </div>
  );
}
