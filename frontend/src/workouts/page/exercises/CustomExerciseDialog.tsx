import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { EXERCISE_TYPES } from "../../types";
import { EQUIPMENT_GROUP_OPTIONS, EXERCISE_TYPE_LABELS, MUSCLE_GROUP_OPTIONS } from "../labels";
import { WorkoutDialog } from "../WorkoutDialog";
import { GroupMultiSelect } from "./GroupMultiSelect";

export interface CustomExerciseInput {
  name: string;
  exerciseType: string;
  muscles: string[];
  equipment: string[];
}

/** The user's own exercise: name, kind of values and groups. */
export function CustomExerciseDialog({ onSave, onClose }: { onSave: (input: CustomExerciseInput) => Promise<void>; onClose: () => void }) {
  const { t, language } = useI18n();
  const [name, setName] = useState("");
  const [exerciseType, setExerciseType] = useState("weight_reps");
  const [muscles, setMuscles] = useState<string[]>([]);
  const [equipment, setEquipment] = useState<string[]>([]);
  const [error, setError] = useState("");
  const options = (list: typeof MUSCLE_GROUP_OPTIONS | typeof EQUIPMENT_GROUP_OPTIONS) => list.map(([key, it, en]) => ({ key, label: language === "en" ? en : it }));
  return (
    <WorkoutDialog title={t("desktop.add.custom.exercise")} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (name.trim() === "") {
            setError(t("desktop.enter.a.name"));
            return;
          }
          onSave({ name, exerciseType, muscles, equipment }).then(onClose, () => setError(t("desktop.error.while.saving")));
        }}
      >
        <label>
          {t("desktop.name")}
          <input data-autofocus value={name} placeholder={t("desktop.e.g.bench.press")} onChange={(event) => setName(event.target.value)} />
        </label>
        <label>
          {t("desktop.exercise.type")}
          <select value={exerciseType} onChange={(event) => setExerciseType(event.target.value)}>
            {EXERCISE_TYPES.map((type) => (
              <option key={type} value={type}>
                {t(EXERCISE_TYPE_LABELS[type])}
              </option>
            ))}
          </select>
        </label>
        <div className="workout-field">
          <span>{t("desktop.muscles.2")}</span>
          <GroupMultiSelect label={t("desktop.muscles.2")} options={options(MUSCLE_GROUP_OPTIONS)} value={muscles} onChange={setMuscles} />
        </div>
        <div className="workout-field">
          <span>Equipment</span>
          <GroupMultiSelect label="Equipment" options={options(EQUIPMENT_GROUP_OPTIONS)} value={equipment} onChange={setEquipment} />
        </div>
        {error && <p className="error-banner">{error}</p>}
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="modal-button">
            {t("common.save")}
          </button>
        </div>
      </form>
    </WorkoutDialog>
  );
}
