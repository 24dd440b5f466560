import { useMemo, useState } from "react";
import { NumberInput } from "../../../shell/NumberInput";
import { useNumberReader } from "../../../shell/useNumberReader";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useShell } from "../../../shell/ShellContext";
import { searchExercises } from "../../catalog/search";
import { createWorkoutRoutine, replaceRoutineExercises, type RoutineExerciseInput, type RoutineSetInput } from "../../repository";
import { RELOAD_WORKOUT_DATA } from "../../store";
import { typeFields, type CatalogRow } from "../../types";
import { MuscleChips } from "../exercises/ExerciseParts";
import { rowName } from "../labels";
import { WorkoutDialog } from "../WorkoutDialog";
import { ColorSwatches } from "./ColorSwatches";

const DEFAULT_REST = 90;

export interface RoutineDraft {
  id: string;
  name: string;
  color: string;
  exercises: RoutineExerciseInput[];
}

const newSet = (from?: RoutineSetInput): RoutineSetInput => ({
  id: crypto.randomUUID(),
  setIndex: 0,
  targetReps: from ? from.targetReps : 10,
  targetWeightKg: from?.targetWeightKg ?? null,
  targetDurationSeconds: from?.targetDurationSeconds ?? null,
  restSeconds: from?.restSeconds ?? DEFAULT_REST,
});

function Chooser({ catalog, onPick, onClose }: { catalog: CatalogRow[]; onPick: (row: CatalogRow) => void; onClose: () => void }) {
  const { t, language } = useI18n();
  const [query, setQuery] = useState("");
  const items = useMemo(() => catalog.map((row) => ({ key: row.key, displayName: rowName(row, language), exerciseTitle: row.exerciseTitle, muscles: row.muscles, equipment: row.equipment, row })), [catalog, language]);
  const shown = useMemo(() => searchExercises(items, query).slice(0, 200), [items, query]);
  return (
    <WorkoutDialog title={t("desktop.add.exercise")} closeLabel={t("common.close")} onClose={onClose} wide>
      <input className="workout-search" data-autofocus type="search" value={query} placeholder={t("desktop.search.exercises")} aria-label={t("desktop.search.exercises")} onChange={(event) => setQuery(event.target.value)} />
      <ul className="workout-pick-list">
        {shown.map(({ item }) => (
          <li key={item.key}>
            <button type="button" onClick={() => onPick(item.row)}>
              {item.row.imageUrls[0] && <img src={item.row.imageUrls[0]} alt="" loading="lazy" />}
              <span>{item.displayName}</span>
              <MuscleChips muscles={item.muscles} equipment={[]} />
            </button>
          </li>
        ))}
        {shown.length === 0 && <li className="empty-panel">{t("desktop.no.exercises.found")}</li>}
      </ul>
    </WorkoutDialog>
  );
}

/** A typed number; an empty field means no value, an unreadable one is reported and changes nothing. */
function NumberField({
  label,
  field,
  value,
  onChange,
  onReadable,
}: {
  label: string;
  field: string;
  value: number | null;
  onChange: (value: number | null) => void;
  onReadable: (readable: boolean) => void;
}) {
  const reader = useNumberReader();
  const [text, setText] = useState(() => reader.text(value));
  return (
    <label className="workout-set__field">
      <span>{label}</span>
      <NumberInput
        field={field}
        value={text}
        onChange={(next) => {
          setText(next);
          const readable = !reader.unreadable(next);
          onReadable(readable);
          if (readable) onChange(reader.value(next));
        }}
      />
    </label>
  );
}

/** Composes a routine: name, colour, exercises with target sets and rest. Nothing is written before Save. */
export function RoutineEditor({ draft, catalog, onClose }: { draft: RoutineDraft; catalog: CatalogRow[]; onClose: () => void }) {
  const { t, language } = useI18n();
  const shell = useShell();
  const [routine, setRoutine] = useState(draft);
  const [choosing, setChoosing] = useState(false);
  const [error, setError] = useState("");
  const [saving, setSaving] = useState(false);
  // Fields whose text cannot be read, as "set id:label": the routine is not saved while one is left.
  const [unreadable, setUnreadable] = useState<ReadonlySet<string>>(new Set());
  const rows = useMemo(() => new Map(catalog.map((row) => [row.key, row])), [catalog]);

  const updateExercise = (id: string, change: (exercise: RoutineExerciseInput) => RoutineExerciseInput) =>
    setRoutine((current) => ({ ...current, exercises: current.exercises.map((exercise) => (exercise.id === id ? change(exercise) : exercise)) }));
  const updateSet = (exerciseId: string, setId: string, patch: Partial<RoutineSetInput>) =>
    updateExercise(exerciseId, (exercise) => ({ ...exercise, sets: exercise.sets.map((set) => (set.id === setId ? { ...set, ...patch } : set)) }));

  const save = async () => {
    if (routine.name.trim() === "") {
      setError(t("desktop.enter.a.name"));
      return;
    }
    const present = new Set(routine.exercises.flatMap((exercise) => exercise.sets.map((set) => set.id)));
    if ([...unreadable].some((key) => present.has(key.slice(0, key.indexOf(":"))))) {
      setError(t("common.number.fixBeforeSaving"));
      return;
    }
    setSaving(true);
    setError("");
    const exercises = routine.exercises.map((exercise, position) => ({
      ...exercise,
      position,
      sets: exercise.sets.map((set, setIndex) => ({ ...set, setIndex, restSeconds: set.restSeconds > 0 ? set.restSeconds : DEFAULT_REST })),
    }));
    const done = await shell.runWrite({
      write: async () => {
        await createWorkoutRoutine({ id: routine.id, name: routine.name, color: routine.color });
        await replaceRoutineExercises(routine.id, exercises);
        return true;
      },
      syncModule: "workout",
      after: () => shell.reload(RELOAD_WORKOUT_DATA),
      failureMessage: t("desktop.error.while.saving"),
    });
    setSaving(false);
    if (done) onClose();
    else setError(t("desktop.error.while.saving"));
  };

  const field = (setId: string, setNumber: number, label: string, value: number | null, onChange: (value: number | null) => void) => {
    const key = `${setId}:${label}`;
    const onReadable = (readable: boolean) =>
      setUnreadable((current) => {
        if (readable !== current.has(key)) return current;
        const next = new Set(current);
        if (readable) next.delete(key);
        else next.add(key);
        return next;
      });
    return <NumberField label={label} field={`${label} ${setNumber}`} value={value} onChange={onChange} onReadable={onReadable} />;
  };

  return (
    <div className="workout-editor">
      <header className="workout-detail__head">
        <button type="button" className="workout-link" onClick={onClose}>
          ← {t("workout.nav.routines")}
        </button>
        <h2>{routine.name || t("desktop.new.routine")}</h2>
      </header>
      <div className="stack-form workout-editor__meta">
        <label>
          {t("desktop.name")}
          <input value={routine.name} onChange={(event) => setRoutine({ ...routine, name: event.target.value })} />
        </label>
        <ColorSwatches value={routine.color} onChange={(color) => setRoutine({ ...routine, color })} />
      </div>
      {routine.exercises.length === 0 && <p className="empty-panel">{t("desktop.no.exercises.in.this.routine")}</p>}
      <ol className="workout-editor__exercises">
        {routine.exercises.map((exercise, index) => {
          const row = rows.get(exercise.catalogKey);
          const fields = typeFields(row?.exerciseType);
          const name = row ? rowName(row, language) : exercise.exerciseTitle;
          return (
            <li key={exercise.id} className="workout-live__exercise">
              <header>
                <span className="workout-live__index">{index + 1}</span>
                <strong>{name}</strong>
                <button
                  type="button"
                  className="workout-icon-button"
                  aria-label={t("desktop.remove.exercise.named", { name })}
                  onClick={() => setRoutine((current) => ({ ...current, exercises: current.exercises.filter((other) => other.id !== exercise.id) }))}
                >
                  ×
                </button>
              </header>
              {exercise.sets.map((set, setIndex) => (
                <div key={set.id} className="workout-set">
                  <span className="workout-set__number">{setIndex + 1}</span>
                  {fields.weight && field(set.id, setIndex + 1, t("desktop.weight.kg"), set.targetWeightKg, (v) => updateSet(exercise.id, set.id, { targetWeightKg: v === null ? null : Math.max(0, v) }))}
                  {fields.reps && field(set.id, setIndex + 1, t("desktop.reps"), set.targetReps, (v) => updateSet(exercise.id, set.id, { targetReps: v === null ? null : Math.max(1, Math.round(v)) }))}
                  {fields.duration && field(set.id, setIndex + 1, t("desktop.seconds"), set.targetDurationSeconds, (v) => updateSet(exercise.id, set.id, { targetDurationSeconds: v === null ? null : Math.max(1, Math.round(v)) }))}
                  {field(set.id, setIndex + 1, t("desktop.rest.seconds"), set.restSeconds, (v) => updateSet(exercise.id, set.id, { restSeconds: v === null || v <= 0 ? DEFAULT_REST : Math.round(v) }))}
                  <button
                    type="button"
                    className="workout-icon-button"
                    aria-label={t("desktop.remove.set", { n: setIndex + 1 })}
                    disabled={exercise.sets.length <= 1}
                    onClick={() => updateExercise(exercise.id, (current) => ({ ...current, sets: current.sets.filter((other) => other.id !== set.id) }))}
                  >
                    −
                  </button>
                </div>
              ))}
              <button type="button" className="btn-secondary workout-add" onClick={() => updateExercise(exercise.id, (current) => ({ ...current, sets: [...current.sets, newSet(current.sets.at(-1))] }))}>
                {t("desktop.add.set")}
              </button>
            </li>
          );
        })}
      </ol>
      <button type="button" className="btn-secondary workout-add" onClick={() => setChoosing(true)}>
        {t("desktop.add.exercise")}
      </button>
      {error && <p className="error-banner">{error}</p>}
      <div className="modal-actions">
        <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
          {t("common.cancel")}
        </button>
        <button type="button" className="modal-button" disabled={saving} onClick={() => void save()}>
          {saving ? t("desktop.saving") : t("common.save")}
        </button>
      </div>
      {choosing && (
        <Chooser
          catalog={catalog}
          onClose={() => setChoosing(false)}
          onPick={(row) => {
            setChoosing(false);
            setRoutine((current) => ({
              ...current,
              exercises: [...current.exercises, { id: crypto.randomUUID(), catalogKey: row.key, exerciseTitle: rowName(row, language), position: current.exercises.length, sets: [newSet()] }],
            }));
          }}
        />
      )}
    </div>
  );
}
