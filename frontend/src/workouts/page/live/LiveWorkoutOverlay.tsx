import { useEffect, useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { NumberInput } from "../../../shell/NumberInput";
import { useNumberReader } from "../../../shell/useNumberReader";
import { ModalPortal } from "../../../shell/ModalPortal";
import { setLiveWorkout } from "../../live/liveStore";
import {
  addExercise,
  addSet,
  completedSets,
  formatElapsed,
  removeExercise,
  removeSet,
  updateActual,
  type ActualField,
  type LiveSet,
  type LiveWorkoutState,
} from "../../live/liveWorkout";
import { typeFields, type CatalogRow } from "../../types";
import { rowName } from "../labels";
import { WorkoutDialog } from "../WorkoutDialog";
import { ExerciseInfoDialog } from "./ExerciseInfoDialog";
import { RestCountdown } from "./RestCountdown";
import { finishLiveWorkout, refreshLiveLists, startLiveRoutine, toggleLiveSet } from "./liveActions";

const PICKER_LIMIT = 200;

function SetRow({ set, fields, disabled }: { set: LiveSet; fields: ReturnType<typeof typeFields>; disabled: boolean }) {
  const { t } = useI18n();
  const reader = useNumberReader();
  const input = (field: ActualField, label: string, placeholder: number | null) => (
    <label className="workout-set__field">
      <span className="sr-only">{label}</span>
      <NumberInput
        field={`${label} ${set.setIndex + 1}`}
        value={set[field]}
        placeholder={reader.text(placeholder)}
        aria-label={`${label} ${set.setIndex + 1}`}
        disabled={disabled}
        onChange={(text) => setLiveWorkout((state) => updateActual(state, set.id, field, text))}
      />
    </label>
  );
  return (
    <div className={set.completed ? "workout-set is-done" : "workout-set"} data-set-id={set.id}>
      <span className="workout-set__number">{set.setIndex + 1}</span>
      {fields.weight && input("actualWeightKg", t("desktop.weight.kg"), set.targetWeightKg)}
      {fields.reps && input("actualReps", t("desktop.reps"), set.targetReps)}
      {fields.duration && input("actualDurationSeconds", t("desktop.seconds"), set.targetDurationSeconds)}
      <button
        type="button"
        className="workout-set__check"
        aria-pressed={set.completed}
        aria-label={t("desktop.complete.set", { n: set.setIndex + 1 })}
        disabled={disabled}
        onClick={() => toggleLiveSet(set.id)}
      >
        ✓
      </button>
      <button
        type="button"
        className="workout-icon-button"
        aria-label={t("desktop.remove.set", { n: set.setIndex + 1 })}
        disabled={disabled}
        onClick={() => setLiveWorkout((state) => removeSet(state, set.id))}
      >
        −
      </button>
    </div>
  );
}

function ExercisePicker({ catalog, onPick, onClose }: { catalog: CatalogRow[]; onPick: (row: CatalogRow) => void; onClose: () => void }) {
  const { t, language } = useI18n();
  const [text, setText] = useState("");
  const shown = useMemo(() => {
    const query = text.trim().toLowerCase();
    return catalog
      .filter((row) => query === "" || rowName(row, language).toLowerCase().includes(query) || row.exerciseTitle.toLowerCase().includes(query))
      .slice(0, PICKER_LIMIT);
  }, [catalog, text, language]);
  return (
    <WorkoutDialog title={t("desktop.add.exercise")} closeLabel={t("common.close")} onClose={onClose}>
      <input className="workout-search" data-autofocus value={text} placeholder={t("desktop.search.exercises")} aria-label={t("desktop.search.exercises")} onChange={(event) => setText(event.target.value)} />
      <ul className="workout-pick-list">
        {shown.map((row) => (
          <li key={row.key}>
            <button type="button" onClick={() => onPick(row)}>
              {rowName(row, language)}
            </button>
          </li>
        ))}
        {shown.length === 0 && <li className="empty-panel">{t("desktop.no.exercises.found")}</li>}
      </ul>
    </WorkoutDialog>
  );
}

/** The live workout over the whole window: choosing a routine, then running it set by set. */
export function LiveWorkoutOverlay({ state }: { state: LiveWorkoutState }) {
  const { t, language } = useI18n();
  const [picking, setPicking] = useState(false);
  const [info, setInfo] = useState<{ key: string; title: string } | null>(null);
  const saving = state.phase === "saving";
  const rowsByKey = useMemo(() => new Map(state.catalog.map((row) => [row.key, row])), [state.catalog]);

  useEffect(() => {
    void refreshLiveLists();
  }, []);

  const minimize = () => setLiveWorkout((s) => ({ ...s, view: "minimized" }));
  const close = state.phase === "setup" ? () => setLiveWorkout((s) => ({ ...s, phase: "idle" })) : minimize;

  return (
    <ModalPortal className="workout-live" onClose={close}>
      <div className="workout-live__card" role="dialog" aria-modal="true" aria-label={state.title || t("desktop.workout")}>
        {state.phase === "setup" ? (
          <>
            <header className="workout-live__head">
              <div>
                <p className="eyebrow">{t("desktop.workout")}</p>
                <h2>{t("desktop.choose.a.routine.and.get.started")}</h2>
              </div>
              <button type="button" className="btn-secondary" onClick={close}>
                {t("common.cancel")}
              </button>
            </header>
            {state.error && <p className="error-banner">{state.error}</p>}
            {state.routines.length === 0 ? (
              <div className="empty-panel">
                <strong>{t("desktop.no.routines.found")}</strong>
                <p>{t("desktop.create.a.routine.in.the.routines.tab.first")}</p>
              </div>
            ) : (
              <div className="workout-routine-grid">
                {state.routines.map((routine) => (
                  <article key={routine.id} className="workout-routine-card" style={{ ["--routine-color" as string]: routine.color }}>
                    <h3>{routine.name}</h3>
                    <button type="button" className="btn-primary" onClick={() => void startLiveRoutine(routine.id, t, language)}>
                      {t("desktop.start.2")}
                    </button>
                  </article>
                ))}
              </div>
            )}
          </>
        ) : (
          <>
            <header className="workout-live__head">
              <div>
                <p className="eyebrow">{t("desktop.workout")}</p>
                <h2>{state.title || t("desktop.workout")}</h2>
                <p className="workout-live__clock" aria-live="off">
                  <strong className="workout-live__elapsed">{formatElapsed(state.elapsedSeconds)}</strong>
                  <span className="workout-live__count">
                    {completedSets(state)}/{state.sets.length}
                  </span>
                </p>
              </div>
              <div className="workout-live__actions">
                <button type="button" className="btn-secondary" onClick={minimize}>
                  {t("desktop.minimize")}
                </button>
                <button type="button" className="btn-primary" disabled={saving} onClick={() => setLiveWorkout((s) => ({ ...s, finishOpen: true }))}>
                  {saving ? t("desktop.saving") : t("desktop.finish")}
                </button>
              </div>
            </header>
            {state.error && <p className="error-banner">{state.error}</p>}
            {state.restTimer && <RestCountdown timer={state.restTimer} />}
            <div className="workout-live__exercises">
              {[...state.exercises]
                .sort((a, b) => a.position - b.position)
                .map((exercise, index) => {
                  const row = rowsByKey.get(exercise.catalogKey);
                  const fields = typeFields(row?.exerciseType);
                  const name = row ? rowName(row, language) : exercise.exerciseTitle;
                  const sets = state.sets.filter((set) => set.exerciseId === exercise.id).sort((a, b) => a.setIndex - b.setIndex);
                  return (
                    <section key={exercise.id} className="workout-live__exercise">
                      <header>
                        <span className="workout-live__index">{index + 1}</span>
                        <button type="button" className="workout-link" onClick={() => setInfo({ key: exercise.catalogKey, title: name })}>
                          {name}
                        </button>
                        <button
                          type="button"
                          className="workout-icon-button"
                          aria-label={t("desktop.remove.exercise.named", { name })}
                          disabled={saving}
                          onClick={() => setLiveWorkout((s) => removeExercise(s, exercise.id))}
                        >
                          ×
                        </button>
                      </header>
                      {sets.map((set) => (
                        <SetRow key={set.id} set={set} fields={fields} disabled={saving} />
                      ))}
                      <button type="button" className="btn-secondary workout-add" disabled={saving} onClick={() => setLiveWorkout((s) => addSet(s, exercise.id, crypto.randomUUID()))}>
                        {t("desktop.add.set")}
                      </button>
                    </section>
                  );
                })}
            </div>
            <button type="button" className="btn-secondary workout-add" disabled={saving} onClick={() => setPicking(true)}>
              {t("desktop.add.exercise")}
            </button>
          </>
        )}
      </div>
      {picking && (
        <ExercisePicker
          catalog={state.catalog}
          onClose={() => setPicking(false)}
          onPick={(row) => {
            setLiveWorkout((s) => addExercise(s, row, { exercise: crypto.randomUUID(), set: crypto.randomUUID() }, rowName(row, language)));
            setPicking(false);
          }}
        />
      )}
      {info && <ExerciseInfoDialog catalogKey={info.key} title={info.title} row={rowsByKey.get(info.key) ?? null} onClose={() => setInfo(null)} />}
      {state.finishOpen && (
        <WorkoutDialog title={t("desktop.finish.workout")} closeLabel={t("common.close")} onClose={() => setLiveWorkout((s) => ({ ...s, finishOpen: false }))}>
          <div className="workout-finish">
            {state.routineId && (
              <button type="button" className="btn-primary" data-autofocus onClick={() => void finishLiveWorkout("save-update", t, language)}>
                {t("desktop.save.and.update.routine")}
              </button>
            )}
            <button type="button" className="btn-secondary" onClick={() => void finishLiveWorkout("save-only", t, language)}>
              {t("desktop.save.without.updating")}
            </button>
            <button type="button" className="btn-danger" onClick={() => void finishLiveWorkout("discard", t, language)}>
              {t("desktop.discard")}
            </button>
          </div>
        </WorkoutDialog>
      )}
    </ModalPortal>
  );
}
