import { useEffect, useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useShell } from "../../../shell/ShellContext";
import { createWorkoutRoutine, deleteWorkoutRoutine, DEFAULT_ROUTINE_COLOR, replaceRoutineExercises } from "../../repository";
import { RELOAD_WORKOUT_DATA, workoutStore } from "../../store";
import type { WorkoutData } from "../../types";
import { catalogStore, reloadCatalog } from "../catalogStore";
import { WorkoutDialog } from "../WorkoutDialog";
import { ColorSwatches } from "./ColorSwatches";
import { RoutineEditor } from "./RoutineEditor";
import type { RoutineDraft } from "./routineForm";

function NewRoutineDialog({ onConfirm, onClose }: { onConfirm: (name: string, color: string) => void; onClose: () => void }) {
  const { t } = useI18n();
  const [name, setName] = useState("");
  const [color, setColor] = useState<string>(DEFAULT_ROUTINE_COLOR);
  return (
    <WorkoutDialog title={t("desktop.new.routine")} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (name.trim() !== "") onConfirm(name.trim(), color);
        }}
      >
        <label>
          {t("desktop.name")}
          <input data-autofocus value={name} placeholder={t("desktop.e.g.push.pull.legs")} onChange={(event) => setName(event.target.value)} />
        </label>
        <ColorSwatches value={color} onChange={setColor} />
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="modal-button" disabled={name.trim() === ""}>
            {t("desktop.continue")}
          </button>
        </div>
      </form>
    </WorkoutDialog>
  );
}

/** The routine as stored now, its exercises and sets in order. */
function storedRoutine(data: WorkoutData, routineId: string): RoutineDraft | undefined {
  const routine = data.routines.find((candidate) => candidate.id === routineId);
  if (!routine) return undefined;
  const exercises = data.routineExercises
    .filter((exercise) => exercise.routineId === routineId)
    .sort((a, b) => a.position - b.position)
    .map((exercise) => ({
      id: exercise.id,
      catalogKey: exercise.catalogKey,
      exerciseTitle: exercise.exerciseTitle,
      position: exercise.position,
      sets: data.routineSets
        .filter((set) => set.routineExerciseId === exercise.id)
        .sort((a, b) => a.setIndex - b.setIndex)
        .map(({ id, setIndex, targetReps, targetWeightKg, targetDurationSeconds, restSeconds }) => ({ id, setIndex, targetReps, targetWeightKg, targetDurationSeconds, restSeconds })),
    }));
  return { id: routine.id, name: routine.name, color: routine.color, exercises };
}

/** The routines: cards with their counts, the editor, creation and deletion. */
export function RoutinesTab() {
  const { t } = useI18n();
  const shell = useShell();
  const { data } = workoutStore.use();
  const catalog = catalogStore.use();
  const [creating, setCreating] = useState(false);
  // The routine being edited; its last stored form stays shown if it goes from the store meanwhile.
  const [editing, setEditing] = useState<{ id: string; fallback: RoutineDraft } | null>(null);
  const [deleting, setDeleting] = useState<{ id: string; name: string } | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState("");

  useEffect(() => {
    void reloadCatalog();
  }, []);

  const storedNow = useMemo(() => (editing ? storedRoutine(data, editing.id) : undefined), [data, editing]);

  const edit = (routineId: string) => {
    const routine = storedRoutine(data, routineId);
    if (routine) setEditing({ id: routineId, fallback: routine });
  };

  const save = (routine: RoutineDraft) =>
    shell
      .runWrite({
        write: async () => {
          await createWorkoutRoutine({ id: routine.id, name: routine.name, color: routine.color });
          await replaceRoutineExercises(routine.id, routine.exercises);
          return true;
        },
        syncModule: "workout",
        after: () => shell.reload(RELOAD_WORKOUT_DATA),
        failureMessage: t("desktop.error.while.saving"),
      })
      .then((done) => done === true);

  const remove = async () => {
    if (!deleting) return;
    setBusy(true);
    setError("");
    const done = await shell.runWrite({
      write: () => deleteWorkoutRoutine(deleting.id).then(() => true),
      syncModule: "workout",
      after: () => shell.reload(RELOAD_WORKOUT_DATA),
      failureMessage: t("workout.routines.deleteError"),
    });
    setBusy(false);
    if (!done) {
      setError(t("workout.routines.deleteError"));
      return;
    }
    if (editing?.id === deleting.id) setEditing(null);
    setDeleting(null);
  };

  if (editing)
    return <RoutineEditor routine={storedNow ?? editing.fallback} stored={storedNow !== undefined} catalog={catalog.rows} onSave={save} onClose={() => setEditing(null)} />;

  return (
    <div className="workout-routines">
      <header className="workout-history__head">
        <h2>{t("workout.nav.routines")}</h2>
        <div className="workout-routines__actions">
          <button type="button" className="btn-secondary workout-routines__ai" onClick={() => shell.openAiAssistant("workoutRoutine")}>
            <span aria-hidden="true">✨</span> {t("desktop.create.routine.with.ai")}
          </button>
          <button type="button" className="btn-primary" onClick={() => setCreating(true)}>
            {t("desktop.new.routine")}
          </button>
        </div>
      </header>
      {data.routines.length === 0 ? (
        <div className="empty-panel">
          <strong>{t("desktop.no.routines.found")}</strong>
          <p>{t("desktop.create.your.first.routine")}</p>
        </div>
      ) : (
        <div className="workout-routine-grid">
          {data.routines.map((routine) => {
            const exercises = data.routineExercises.filter((exercise) => exercise.routineId === routine.id);
            const ids = new Set(exercises.map((exercise) => exercise.id));
            const sets = data.routineSets.filter((set) => ids.has(set.routineExerciseId)).length;
            return (
              <article key={routine.id} className="workout-routine-card" style={{ ["--routine-color" as string]: routine.color }}>
                <h3>{routine.name}</h3>
                <p className="workout-muted">
                  {t("desktop.exercises.3", { count: exercises.length })} · {sets} set
                </p>
                <div className="workout-routine-card__actions">
                  <button type="button" className="btn-secondary" onClick={() => edit(routine.id)}>
                    {t("common.edit")}
                  </button>
                  <button type="button" className="btn-secondary" onClick={() => setDeleting({ id: routine.id, name: routine.name })}>
                    {t("common.delete")}
                  </button>
                </div>
              </article>
            );
          })}
        </div>
      )}
      {creating && (
        <NewRoutineDialog
          onClose={() => setCreating(false)}
          onConfirm={(name, color) => {
            setCreating(false);
            const id = crypto.randomUUID();
            setEditing({ id, fallback: { id, name, color, exercises: [] } });
          }}
        />
      )}
      {deleting && (
        <WorkoutDialog title={t("workout.routines.deleteConfirmTitle")} closeLabel={t("common.close")} onClose={() => setDeleting(null)}>
          <p>{t("workout.routines.deleteConfirm", { name: deleting.name })}</p>
          {error && <p className="error-banner">{error}</p>}
          <div className="modal-actions">
            <button type="button" className="modal-button modal-button--neutral" data-autofocus onClick={() => setDeleting(null)}>
              {t("common.cancel")}
            </button>
            <button type="button" className="modal-button modal-button--danger" disabled={busy} onClick={() => void remove()}>
              {busy ? t("workout.routines.deleting") : t("common.delete")}
            </button>
          </div>
        </WorkoutDialog>
      )}
    </div>
  );
}
