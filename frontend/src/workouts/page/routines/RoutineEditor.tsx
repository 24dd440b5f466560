import { useMemo, useState } from "react";
import { numberTextsAlike } from "../../../shell/formDraft";
import { useLeaveGuard } from "../../../shell/leaveGuard";
import { NumberInput } from "../../../shell/NumberInput";
import { useCloseGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import { useNumberReader } from "../../../shell/useNumberReader";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { searchExercises } from "../../catalog/search";
import { typeFields, type CatalogRow } from "../../types";
import { MuscleChips } from "../exercises/ExerciseParts";
import { rowName } from "../labels";
import { WorkoutDialog } from "../WorkoutDialog";
import { ColorSwatches } from "./ColorSwatches";
import {
  addExercise,
  addSet,
  exercisesIn,
  isSetField,
  removeExercise,
  removeSet,
  routineForm,
  routineToSave,
  setField,
  textIn,
  type NumberTexts,
  type RoutineDraft,
  type RoutineForm,
  type SetNumber,
} from "./routineForm";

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

export interface RoutineEditorProps {
  /** The routine as stored now; a new routine's first values until it is saved. */
  routine: RoutineDraft;
  /** Whether the routine is stored yet: closing a new one unsaved asks first. */
  stored: boolean;
  catalog: CatalogRow[];
  /** Stores the routine; false when it failed (the shell reports it). */
  onSave: (routine: RoutineDraft) => Promise<boolean>;
  onClose: () => void;
}

/**
 * Composes a routine: name, colour, exercises with target sets and rest. Nothing is written
 * before Save; what was not changed here follows the stored routine.
 */
export function RoutineEditor({ routine, stored, catalog, onSave, onClose }: RoutineEditorProps) {
  const { t, language } = useI18n();
  const reader = useNumberReader();
  const numbers: NumberTexts = useMemo(() => ({ text: reader.text, value: reader.value, unreadable: reader.unreadable }), [reader]);
  const storedForm = useMemo(() => routineForm(routine, numbers), [routine, numbers]);
  const same = useMemo(() => numberTextsAlike<RoutineForm>(Object.keys(storedForm).filter(isSetField), reader.value), [storedForm, reader]);
  const draft = useFormDraft(storedForm, routine.id, same);
  const unsaved = () => draft.hasChanges() || !stored;
  const guard = useCloseGuard(unsaved, onClose);
  useLeaveGuard(unsaved);
  const [choosing, setChoosing] = useState(false);
  const [error, setError] = useState("");
  const [saving, setSaving] = useState(false);
  const rows = useMemo(() => new Map(catalog.map((row) => [row.key, row])), [catalog]);
  const form = draft.values;
  const name = textIn(form, "name");

  const save = async () => {
    const checked = routineToSave(routine.id, draft.current(), numbers);
    if ("problem" in checked) {
      setError(checked.problem === "name" ? t("desktop.enter.a.name") : t("common.number.fixBeforeSaving"));
      return;
    }
    setSaving(true);
    setError("");
    const done = await draft.save(() => onSave(checked.routine)).catch(() => false);
    setSaving(false);
    if (!done) setError(t("desktop.error.while.saving"));
    else if (!draft.hasChanges()) onClose();
  };

  const field = (setId: string, setNumber: number, label: string, kind: SetNumber) => (
    <label className="workout-set__field">
      <span>{label}</span>
      <NumberInput field={`${label} ${setNumber}`} value={textIn(form, setField(setId, kind))} onChange={(text) => draft.set({ [setField(setId, kind)]: text })} />
    </label>
  );

  return (
    <div className="workout-editor">
      <header className="workout-detail__head">
        <button type="button" className="workout-link" onClick={guard.requestClose}>
          ← {t("workout.nav.routines")}
        </button>
        <h2>{name || t("desktop.new.routine")}</h2>
      </header>
      <div className="stack-form workout-editor__meta">
        <label>
          {t("desktop.name")}
          <input value={name} onChange={(event) => draft.set({ name: event.target.value })} />
        </label>
        <ColorSwatches value={textIn(form, "color")} onChange={(color) => draft.set({ color })} />
      </div>
      {exercisesIn(form).length === 0 && <p className="empty-panel">{t("desktop.no.exercises.in.this.routine")}</p>}
      <ol className="workout-editor__exercises">
        {exercisesIn(form).map((exercise, index) => {
          const row = rows.get(exercise.catalogKey);
          const fields = typeFields(row?.exerciseType);
          const title = row ? rowName(row, language) : exercise.exerciseTitle;
          return (
            <li key={exercise.id} className="workout-live__exercise">
              <header>
                <span className="workout-live__index">{index + 1}</span>
                <strong>{title}</strong>
                <button
                  type="button"
                  className="workout-icon-button"
                  aria-label={t("desktop.remove.exercise.named", { name: title })}
                  onClick={() => draft.set((values) => removeExercise(values, exercise.id))}
                >
                  ×
                </button>
              </header>
              {exercise.sets.map((setId, setIndex) => (
                <div key={setId} className="workout-set" data-set-id={setId}>
                  <span className="workout-set__number">{setIndex + 1}</span>
                  {fields.weight && field(setId, setIndex + 1, t("desktop.weight.kg"), "weight")}
                  {fields.reps && field(setId, setIndex + 1, t("desktop.reps"), "reps")}
                  {fields.duration && field(setId, setIndex + 1, t("desktop.seconds"), "duration")}
                  {field(setId, setIndex + 1, t("desktop.rest.seconds"), "rest")}
                  <button
                    type="button"
                    className="workout-icon-button"
                    aria-label={t("desktop.remove.set", { n: setIndex + 1 })}
                    disabled={exercise.sets.length <= 1}
                    onClick={() => draft.set((values) => removeSet(values, exercise.id, setId))}
                  >
                    −
                  </button>
                </div>
              ))}
              <button type="button" className="btn-secondary workout-add" onClick={() => draft.set((values) => addSet(values, exercise.id, numbers))}>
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
        <button type="button" className="modal-button modal-button--neutral" onClick={guard.requestClose}>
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
            draft.set((values) => addExercise(values, { catalogKey: row.key, exerciseTitle: rowName(row, language) }, numbers));
          }}
        />
      )}
      {guard.prompt}
    </div>
  );
}
