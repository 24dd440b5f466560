import { useMemo, useState } from "react";
import { useFormDraft } from "../../shell/useFormDraft";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { habitLabel, habitTicked, isBuiltInHabitKey } from "../model/habits";
import { symptomTextKey } from "../model/symptoms";
import type { Habit, ImageTag, SleepEntry, SportEntry, SymptomEntry, WorkoutActivity, WorkoutSessionLine } from "../model/types";
import { emptyTrackerEntry } from "../days/buildTrackerDays";
import { formFromEntry, sameDayField, type DayForm, type NumberField as NumberFieldName } from "../days/dayForm";
import { HabitIcon } from "../icons/HabitIcon";
import { sportHasContent } from "../dashboard/periodDays";
import { minutesClock } from "../dashboard/sleepStats";
import { durationText } from "../time/timer";
import type { SectionVisibility } from "../store/sectionVisibility";
import type { TrackerActions } from "../page/trackerActions";
import { fullDate } from "../../shell/format";
import { TrackerModal } from "../page/TrackerModal";
import { NOTES_MAX_LENGTH } from "../repository/entries";
import type { TrackerEntry } from "../model/types";
import { DayPhotos } from "./DayPhotos";
import { NumberField } from "./NumberField";
import { SleepDialog } from "./SleepDialog";
import { SportSection } from "./SportSection";
import { SymptomsDialog } from "./SymptomsDialog";

export interface DayDialogData {
  day: TrackerEntry | null;
  sessions: readonly WorkoutSessionLine[];
  sport: readonly SportEntry[];
  symptoms: readonly SymptomEntry[];
  sleep: SleepEntry | null;
  nutritionLocked: boolean;
}

const NUTRITION_FIELDS: readonly [NumberFieldName, string][] = [
  ["kcalTotal", "tracker.nutrition.kcal"],
  ["proteinG", "tracker.nutrition.protein"],
  ["carbsG", "tracker.nutrition.carbs"],
  ["sugarsG", "tracker.nutrition.sugars"],
  ["fatsG", "tracker.nutrition.fats"],
];

/** A day of the diary: every change is kept at once and saved after a short pause. */
export function DayDialog({
  date,
  data,
  habits,
  activities,
  imageTags,
  visibility,
  habitsAlwaysShown,
  actions,
  onSaveDay,
  scheduleSave,
  onClose,
}: {
  date: string;
  data: DayDialogData;
  habits: readonly Habit[];
  activities: readonly WorkoutActivity[];
  imageTags: readonly ImageTag[];
  visibility: SectionVisibility;
  habitsAlwaysShown: boolean;
  actions: TrackerActions;
  /** Saves the day's form; false when it was not saved. */
  onSaveDay: (date: string, form: DayForm) => Promise<boolean>;
  scheduleSave: (key: string, run: () => void) => void;
  onClose: () => void;
}) {
  const { t, locale, language } = useI18n();
  // The stored day with what is typed over it: a pull or a linked record changes only the fields not typed in.
  const same = useMemo(() => sameDayField(language), [language]);
  const draft = useFormDraft(formFromEntry(data.day ?? emptyTrackerEntry(date), language), date, same);
  const form = draft.values;
  const [inner, setInner] = useState<"symptoms" | "sleep" | null>(null);
  const title = fullDate(locale, date);
  const workoutDerived = data.sessions.length > 0;

  /** A change, saved after a pause with everything the form holds then. */
  const change = (patch: Partial<DayForm>) => {
    draft.set(patch);
    scheduleSave(`day:${date}`, () => void draft.save((values) => onSaveDay(date, values)));
  };
  const visibleHabits = habits.filter((habit) => !habit.hidden);
  const orderedHabits = [
    ...visibleHabits.filter((habit) => habit.key === "didWorkout"),
    ...visibleHabits.filter((habit) => habit.key === "stepsOver8000"),
    ...visibleHabits.filter((habit) => habit.key !== "didWorkout" && habit.key !== "stepsOver8000"),
  ];
  const setHabit = (key: string, value: boolean) => {
    if (isBuiltInHabitKey(key)) change({ [key]: value });
    else change({ customHabits: { ...form.customHabits, [key]: value } });
  };
  const workoutLocked = workoutDerived || data.sport.some(sportHasContent);

  return (
    <TrackerModal title={title} onClose={onClose} className="tracker-day-modal" cardClassName="modal-card--wide tracker-day">
      <div className="tracker-day__body">
        {visibility.weight && (
          <section className="tracker-day__section">
            <NumberField label={t("tracker.section.weight")} value={form.weightKg} onChange={(weightKg) => change({ weightKg })} />
          </section>
        )}
        {visibility.sport && (
          <SportSection
            date={date}
            form={form}
            change={change}
            sessions={data.sessions}
            entries={data.sport}
            activities={activities}
            actions={actions}
            scheduleSave={scheduleSave}
          />
        )}
        {(visibility.habits || habitsAlwaysShown) && (
          <section className="tracker-day__section" aria-labelledby="tracker-day-habits">
            <h3 id="tracker-day-habits">{t("tracker.section.habits")}</h3>
            <div className="tracker-day__habits">
              {orderedHabits.map((habit) => {
                const locked = habit.key === "didWorkout" && workoutLocked;
                const checked = habit.key === "didWorkout" ? form.didWorkout || workoutLocked : habitTicked(form, habit.key);
                return (
                  <label key={habit.key} className={`tracker-habit${checked ? " is-checked" : ""}`} style={{ borderColor: checked ? habit.color : undefined }}>
                    <input type="checkbox" checked={checked} disabled={locked} onChange={(event) => setHabit(habit.key, event.target.checked)} />
                    <HabitIcon iconKey={habit.iconKey} color={habit.color} />
                    <span>{habitLabel(t, habit)}</span>
                  </label>
                );
              })}
            </div>
          </section>
        )}
        {visibility.nutrition && (
          <section className="tracker-day__section" aria-labelledby="tracker-day-nutrition">
            <header className="tracker-day__section-head">
              <h3 id="tracker-day-nutrition">{t("tracker.section.nutrition")}</h3>
              {data.nutritionLocked && <em className="tracker-field__hint">{t("tracker.linkedFromNutrition")}</em>}
            </header>
            <div className="tracker-day__nutrition">
              {NUTRITION_FIELDS.map(([field, key]) => (
                <NumberField key={field} label={t(key)} value={form[field]} readOnly={data.nutritionLocked} onChange={(value) => change({ [field]: value })} />
              ))}
            </div>
          </section>
        )}
        {visibility.notes && (
          <section className="tracker-day__section">
            <label className="tracker-field">
              <span className="tracker-field__label">{t("tracker.notes")}</span>
              <textarea
                rows={3}
                maxLength={NOTES_MAX_LENGTH}
                value={form.notes}
                placeholder={t("tracker.notesPlaceholder")}
                onChange={(event) => change({ notes: event.target.value })}
              />
              <span className="tracker-field__hint">
                {form.notes.length}/{NOTES_MAX_LENGTH}
              </span>
            </label>
          </section>
        )}
        <section className="tracker-day__section tracker-day__summary">
          <h3>{t("tracker.wellbeing.title")}</h3>
          <button type="button" className="tracker-day__summary-button" onClick={() => setInner("symptoms")}>
            {data.symptoms.length > 0 ? (
              data.symptoms.map((symptom) => (
                <span key={symptom.id}>
                  {t(symptomTextKey(symptom.symptomKey))} {symptom.intensity}/5
                </span>
              ))
            ) : (
              <>
                <strong>{t("tracker.wellbeing.add")}</strong>
                <span>{t("tracker.wellbeing.subtitle")}</span>
              </>
            )}
          </button>
        </section>
        <section className="tracker-day__section tracker-day__summary">
          <h3>{t("tracker.sleep.title")}</h3>
          <button type="button" className="tracker-day__summary-button" onClick={() => setInner("sleep")}>
            {data.sleep ? (
              <>
                <strong>{data.sleep.durationMinutes !== null ? durationText(data.sleep.durationMinutes) : "--"}</strong>
                <span>
                  {minutesClock(data.sleep.bedtimeMinutes)} → {minutesClock(data.sleep.wakeMinutes)}
                </span>
                {data.sleep.quality !== null && <span>{`${t("tracker.sleep.quality")} ${data.sleep.quality}/5`}</span>}
              </>
            ) : (
              <>
                <strong>{t("tracker.sleep.add")}</strong>
                <span>{t("tracker.sleep.subtitle")}</span>
              </>
            )}
          </button>
        </section>
        <DayPhotos date={date} tags={imageTags} actions={actions} />
      </div>
      {inner === "symptoms" && <SymptomsDialog date={date} title={title} stored={data.symptoms} actions={actions} onClose={() => setInner(null)} />}
      {inner === "sleep" && <SleepDialog date={date} title={title} stored={data.sleep} actions={actions} onClose={() => setInner(null)} />}
    </TrackerModal>
  );
}
