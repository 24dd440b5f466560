import { useCallback } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { typedNumber } from "../../shell/numberReader";
import { type DayForm, type DayFormNumberField as NumberFieldName, DayPhotos, NumberField, ActivityPicker, HabitIcon, habitLabel, habitTicked, isBuiltInHabitKey, useTrackerActions, NOTES_MAX_LENGTH, useTrackerState } from "../../tracker";
import { readableInk } from "../../shell/readableInk";
import { SPARKLINE_HEIGHT, SPARKLINE_WIDTH, weightDifference, weightDifferenceText, weightSparkline } from "./todayRules";
import { useTodayForm } from "./useTodayForm";

const NUTRITION_FIELDS: readonly [NumberFieldName, string][] = [
  ["proteinG", "home.nutrition.protein"],
  ["carbsG", "home.nutrition.carbs"],
  ["sugarsG", "home.nutrition.sugars"],
  ["fatsG", "home.nutrition.fats"],
  ["kcalTotal", "home.nutrition.kcal"],
];

/** Today's tracker day, filled in from home: each change is stored without a save button. */
export function TodayTracker({ today }: { today: string }) {
  const { t, locale, language } = useI18n();
  const actions = useTrackerActions();
  const { recent, recentDays, habits, activities, imageTags, sectionVisibility: visible } = useTrackerState();
  // Today's own row, read with the recent days: never the tracker page's chosen period.
  const ready = recent !== null && recent.to === today;
  const storedDay = ready ? (recentDays.days.find((day) => day.date === today) ?? null) : null;
  const workoutLocked = ready && recentDays.workoutDates.has(today);
  const nutritionLocked = ready && recentDays.nutritionDates.has(today);
  const diaryKcal = recent?.nutrition.find((day) => day.date === today)?.kcalTotal ?? null;

  const save = useCallback((date: string, form: DayForm) => actions.saveDayForm(date, form, language), [actions, language]);
  const { form, change, toggle } = useTodayForm(today, storedDay, language, save);

  const typedWeight = typedNumber(form.weightKg, language);
  const difference = weightDifference(recentDays.days, today, typedWeight);
  const sparkline = weightSparkline(recentDays.days);
  const kcal = Math.round(typedNumber(form.kcalTotal, language) ?? diaryKcal ?? 0);
  const shownHabits = habits.filter((habit) => !habit.hidden).sort((a, b) => a.position - b.position);
  const checkedHabits = shownHabits.filter((habit) => habitTicked(form, habit.key)).length;
  const setHabit = (key: string, value: boolean) =>
    toggle(isBuiltInHabitKey(key) ? { [key]: value } : { customHabits: { ...form.customHabits, [key]: value } });

  return (
    <section className="home-today" aria-labelledby="home-today-title" aria-busy={!ready}>
      <header className="home-today__head">
        <div>
          <p className="eyebrow">{t("home.today.eyebrow")}</p>
          <h2 id="home-today-title">{t("home.today.title")}</h2>
        </div>
        <span className="home-live">{t("home.today.live")}</span>
      </header>
      <fieldset className="home-today__tiles" disabled={!ready}>
        {visible.weight && (
          <div className="home-tile home-tile--weight">
            <NumberField
              label={t("home.weight.label")}
              value={form.weightKg}
              placeholder={t("home.weight.placeholder")}
              onChange={(weightKg) => change({ weightKg })}
            />
            {difference !== null && (
              <p className={`home-weight__difference${difference > 0 ? " is-up" : difference < 0 ? " is-down" : ""}`}>
                <span aria-hidden="true">{difference > 0 ? "▲" : difference < 0 ? "▼" : "="}</span> {weightDifferenceText(difference, locale)}
              </p>
            )}
            {sparkline ? (
              <svg className="home-sparkline" viewBox={`0 0 ${SPARKLINE_WIDTH} ${SPARKLINE_HEIGHT}`} role="img" aria-label={t("home.weight.trend")}>
                <path d={sparkline} />
              </svg>
            ) : (
              <p className="home-tile__empty">{t("home.weight.first")}</p>
            )}
          </div>
        )}
        {visible.sport && (
          <div className="home-tile home-tile--sport">
            <h3>{t("home.sport.title")}</h3>
            <div className="tracker-toggle home-switch" role="group" aria-label={t("home.sport.title")}>
              {([true, false] as const).map((done) => (
                <button
                  key={String(done)}
                  type="button"
                  aria-pressed={form.didWorkout === done}
                  disabled={workoutLocked}
                  onClick={() => toggle({ didWorkout: done })}
                >
                  {t(done ? "home.sport.done" : "home.sport.skipped")}
                </button>
              ))}
            </div>
            <div className="home-sport__fields">
              <ActivityPicker
                label={t("home.sport.activity")}
                value={form.workoutType}
                activities={activities}
                disabled={!form.didWorkout || workoutLocked}
                onChange={(workoutType) => change({ workoutType })}
              />
              <NumberField
                label={t("home.sport.minutes")}
                value={form.workoutMinutes}
                disabled={!form.didWorkout || workoutLocked}
                onChange={(workoutMinutes) => change({ workoutMinutes })}
              />
            </div>
            {workoutLocked && <p className="tracker-field__hint">{t("home.sport.locked")}</p>}
            <label className="home-check">
              <input type="checkbox" checked={form.stepsOver8000} onChange={(event) => toggle({ stepsOver8000: event.target.checked })} />
              {t("home.sport.steps")}
            </label>
          </div>
        )}
        {visible.habits && (
          <div className="home-tile home-tile--habits">
            <header className="home-tile__head">
              <h3>{t("home.habits.title")}</h3>
              <span className="home-tile__count">
                {checkedHabits}/{shownHabits.length}
              </span>
            </header>
            {shownHabits.length === 0 ? (
              <p className="home-tile__empty">{t("home.habits.empty")}</p>
            ) : (
              <div className="home-habits">
                {shownHabits.map((habit) => {
                  const checked = habitTicked(form, habit.key);
                  return (
                    <button
                      key={habit.key}
                      type="button"
                      className={`home-habit${checked ? " is-checked" : ""}`}
                      style={{ ["--habit-color" as string]: habit.color, ["--habit-ink" as string]: readableInk(habit.color) }}
                      aria-pressed={checked}
                      disabled={habit.key === "didWorkout" && workoutLocked}
                      onClick={() => setHabit(habit.key, !checked)}
                    >
                      <HabitIcon iconKey={habit.iconKey} color={checked ? "currentColor" : habit.color} />
                      <span>{habitLabel(t, habit)}</span>
                    </button>
                  );
                })}
              </div>
            )}
          </div>
        )}
        {visible.nutrition && (
          <div className="home-tile home-tile--nutrition">
            <header className="home-tile__head">
              <h3>{t("home.nutrition.title")}</h3>
              <span className="home-tile__count">{kcal} kcal</span>
            </header>
            <div className="home-nutrition">
              {NUTRITION_FIELDS.map(([field, key]) => (
                <NumberField key={field} label={t(key)} value={form[field]} disabled={nutritionLocked} onChange={(value) => change({ [field]: value })} />
              ))}
            </div>
            {nutritionLocked && <p className="tracker-field__hint">{t("home.nutrition.locked")}</p>}
          </div>
        )}
        {visible.notes && (
          <div className="home-tile home-tile--notes">
            <label className="tracker-field">
              <span className="home-tile__head">
                <span className="tracker-field__label">{t("home.notes.title")}</span>
                <span className="home-tile__count">
                  {form.notes.length}/{NOTES_MAX_LENGTH}
                </span>
              </span>
              <textarea
                rows={4}
                maxLength={NOTES_MAX_LENGTH}
                value={form.notes}
                placeholder={t("tracker.notesPlaceholder")}
                onChange={(event) => change({ notes: event.target.value.slice(0, NOTES_MAX_LENGTH) })}
              />
            </label>
          </div>
        )}
        {ready && <DayPhotos date={today} tags={imageTags} actions={actions} title={t("home.photos.title")} previewTitle={t("home.photos.preview")} className="home-tile home-tile--photos" />}
      </fieldset>
    </section>
  );
}
