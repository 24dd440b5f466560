import { useId, useMemo, useState } from "react";
import { DatePicker } from "../../../shell/DatePicker";
import { todayText } from "../../../shell/dates";
import type { AppLanguage } from "../../../shell/i18n/language";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { NumberInput } from "../../../shell/NumberInput";
import { isUnreadableNumber, typedNumber } from "../../../shell/numberReader";
import { useShell } from "../../../shell/ShellContext";
import { createWorkoutSession } from "../../repository";
import { reloadWorkoutData, workoutStore } from "../../store";
import { WorkoutDialog } from "../WorkoutDialog";

export const MANUAL_SAVED = "Allenamento manuale salvato.";
export const MANUAL_SAVE_FAILED = "Non sono riuscito a salvare l'allenamento manuale.";

interface FormSet {
  id: string;
  weightKg: string;
  reps: string;
}
interface FormExercise {
  id: string;
  exerciseTitle: string;
  sets: FormSet[];
}

const emptySet = (): FormSet => ({ id: crypto.randomUUID(), weightKg: "", reps: "" });
const emptyExercise = (): FormExercise => ({ id: crypto.randomUUID(), exerciseTitle: "", sets: [emptySet()] });

/** The form's exercises as stored: sets without values and exercises without a name or sets dropped. */
export function manualExercises(exercises: readonly FormExercise[], language: AppLanguage) {
  const decimalOrNull = (text: string) => typedNumber(text, language);
  return exercises
    .map((exercise) => ({
      exerciseTitle: exercise.exerciseTitle.trim(),
      sets: exercise.sets.map((set) => ({ weightKg: decimalOrNull(set.weightKg), reps: decimalOrNull(set.reps) })).filter((set) => set.weightKg !== null || set.reps !== null),
    }))
    .filter((exercise) => exercise.exerciseTitle !== "" && exercise.sets.length > 0);
}

/** Logs a past workout by hand. */
export function ManualWorkoutDialog({ onClose }: { onClose: () => void }) {
  const { t, language, locale } = useI18n();
  const shell = useShell();
  const { data } = workoutStore.use();
  const [title, setTitle] = useState("");
  const [minutes, setMinutes] = useState("");
  const [date, setDate] = useState(() => todayText());
  const [exercises, setExercises] = useState<FormExercise[]>([emptyExercise()]);
  const [saving, setSaving] = useState(false);
  const typesId = useId();
  const namesId = useId();
  const typeSuggestions = useMemo(
    () => [...new Set([...data.sessions.map((s) => s.title.trim()), ...data.routines.map((r) => r.name.trim())].filter((v) => v !== ""))].sort((a, b) => a.localeCompare(b, locale)),
    [data.sessions, data.routines, locale],
  );
  const nameSuggestions = useMemo(
    () => [...new Set(data.exercises.map((e) => e.exerciseTitle.trim()).filter((v) => v !== ""))].sort((a, b) => a.localeCompare(b, locale)),
    [data.exercises, locale],
  );
  const readable = [minutes, ...exercises.flatMap((exercise) => exercise.sets.flatMap((set) => [set.weightKg, set.reps]))].every((text) => !isUnreadableNumber(text, language));
  const canSave = title.trim() !== "" && date.trim() !== "" && exercises.some((exercise) => exercise.exerciseTitle.trim() !== "") && readable;

  const change = (id: string, patch: (exercise: FormExercise) => FormExercise) => setExercises((list) => list.map((exercise) => (exercise.id === id ? patch(exercise) : exercise)));

  const save = async () => {
    const kept = manualExercises(exercises, language);
    if (kept.length === 0) return;
    setSaving(true);
    const duration = typedNumber(minutes, language);
    try {
      await shell.runWrite({
        write: () => createWorkoutSession({ title: title.trim(), date, durationMinutes: Math.max(0, Math.round(duration ?? 0)), exercises: kept }),
        syncModule: "workout",
        after: () => reloadWorkoutData(),
        failureMessage: MANUAL_SAVE_FAILED,
        rethrow: true,
      });
      workoutStore.update({ status: MANUAL_SAVED });
      onClose();
    } catch {
      setSaving(false);
    }
  };

  return (
    <WorkoutDialog title={t("workout.menu.log")} closeLabel={t("common.close")} onClose={onClose} wide>
      <form
        className="stack-form workout-manual-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (canSave) void save();
        }}
      >
        <div className="form-grid">
          <label>
            {t("desktop.workout.type")}
            <input data-autofocus list={typesId} value={title} onChange={(event) => setTitle(event.target.value)} />
            <datalist id={typesId}>
              {typeSuggestions.map((value) => (
                <option key={value} value={value} />
              ))}
            </datalist>
          </label>
          <label>
            {t("desktop.total.duration.min")}
            <NumberInput field={t("desktop.total.duration.min")} value={minutes} onChange={setMinutes} />
          </label>
          <DatePicker label={t("desktop.date")} language={language} value={date} onChange={setDate} />
        </div>
        <datalist id={namesId}>
          {nameSuggestions.map((value) => (
            <option key={value} value={value} />
          ))}
        </datalist>
        {exercises.map((exercise, index) => (
          <fieldset key={exercise.id} className="workout-manual-exercise">
            <legend>{t("desktop.exercise.n", { n: index + 1 })}</legend>
            <div className="workout-manual-exercise__head">
              <label>
                {t("desktop.exercise.name")}
                <input list={namesId} value={exercise.exerciseTitle} onChange={(event) => change(exercise.id, (current) => ({ ...current, exerciseTitle: event.target.value }))} />
              </label>
              <button
                type="button"
                className="workout-icon-button"
                aria-label={t("desktop.remove.exercise.n", { n: index + 1 })}
                disabled={exercises.length <= 1}
                onClick={() => setExercises((list) => list.filter((other) => other.id !== exercise.id))}
              >
                ×
              </button>
            </div>
            {exercise.sets.map((set, setIndex) => (
              <div key={set.id} className="workout-set">
                <span className="workout-set__number">{setIndex + 1}</span>
                <label className="workout-set__field">
                  <span>{t("desktop.weight.kg")}</span>
                  <NumberInput
                    field={`${t("desktop.exercise.n", { n: index + 1 })} · ${t("desktop.weight.kg")} ${setIndex + 1}`}
                    value={set.weightKg}
                    onChange={(weightKg) => change(exercise.id, (current) => ({ ...current, sets: current.sets.map((s) => (s.id === set.id ? { ...s, weightKg } : s)) }))}
                  />
                </label>
                <label className="workout-set__field">
                  <span>{t("desktop.reps")}</span>
                  <NumberInput
                    field={`${t("desktop.exercise.n", { n: index + 1 })} · ${t("desktop.reps")} ${setIndex + 1}`}
                    value={set.reps}
                    onChange={(reps) => change(exercise.id, (current) => ({ ...current, sets: current.sets.map((s) => (s.id === set.id ? { ...s, reps } : s)) }))}
                  />
                </label>
                <button
                  type="button"
                  className="workout-icon-button"
                  aria-label={t("desktop.remove.set", { n: setIndex + 1 })}
                  disabled={exercise.sets.length <= 1}
                  onClick={() => change(exercise.id, (current) => ({ ...current, sets: current.sets.filter((s) => s.id !== set.id) }))}
                >
                  −
                </button>
              </div>
            ))}
            <button type="button" className="btn-secondary workout-add" onClick={() => change(exercise.id, (current) => ({ ...current, sets: [...current.sets, emptySet()] }))}>
              {t("desktop.add.set")}
            </button>
          </fieldset>
        ))}
        <button type="button" className="btn-secondary workout-add" onClick={() => setExercises((list) => [...list, emptyExercise()])}>
          {t("desktop.add.exercise")}
        </button>
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="modal-button" disabled={!canSave || saving}>
            {saving ? t("desktop.saving") : t("common.save")}
          </button>
        </div>
      </form>
    </WorkoutDialog>
  );
}
