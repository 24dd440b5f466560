import { useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { decimalOrNull, isUnreadableDecimal } from "../../shell/decimal";
import { activityLabel, pickableActivities } from "../model/activities";
import type { SportEntry, WorkoutActivity, WorkoutSessionLine } from "../model/types";
import { sportHasContent } from "../dashboard/periodDays";
import type { TrackerActions } from "../page/trackerActions";
import type { DayForm } from "../days/dayForm";
import { NumberField } from "./NumberField";

/** The sport activities to choose from (without "none"), plus the chosen one when no longer listed. */
export function ActivityPicker({
  value,
  activities,
  onChange,
  label,
  disabled = false,
}: {
  value: string;
  activities: readonly WorkoutActivity[];
  onChange: (value: string) => void;
  label: string;
  disabled?: boolean;
}) {
  const { t } = useI18n();
  const listed = pickableActivities(activities);
  const unlisted = value !== "" && !listed.some((activity) => activity.name === value);
  return (
    <label className="tracker-field">
      <span className="tracker-field__label">{label}</span>
      <select value={value} disabled={disabled} onChange={(event) => onChange(event.target.value)}>
        <option value="">{t("tracker.selectActivity")}</option>
        {listed.map((activity) => (
          <option key={activity.id} value={activity.name}>
            {activityLabel(t, activity)}
          </option>
        ))}
        {unlisted && <option value={value}>{value}</option>}
      </select>
    </label>
  );
}

interface EntryEdit {
  activityType: string;
  minutes: string;
}

/** The day's sport: done or skipped, the recorded sessions, the sport entries and the day's own workout. */
export function SportSection({
  date,
  form,
  change,
  sessions,
  entries,
  activities,
  actions,
  scheduleSave,
}: {
  date: string;
  form: DayForm;
  change: (patch: Partial<DayForm>) => void;
  sessions: readonly WorkoutSessionLine[];
  entries: readonly SportEntry[];
  activities: readonly WorkoutActivity[];
  actions: TrackerActions;
  scheduleSave: (key: string, run: () => void) => void;
}) {
  const { t } = useI18n();
  const [edits, setEdits] = useState<Record<string, EntryEdit>>({});
  const derived = sessions.length > 0;
  const toggleLocked = derived || entries.some(sportHasContent);
  const ownLine = !derived && (entries.length === 0 || form.workoutType.trim() !== "" || form.workoutMinutes.trim() !== "");

  const editOf = (entry: SportEntry): EntryEdit =>
    edits[entry.id] ?? { activityType: entry.activityType, minutes: entry.minutes === null ? "" : String(entry.minutes) };

  const editEntry = (entry: SportEntry, patch: Partial<EntryEdit>) => {
    const next = { ...editOf(entry), ...patch };
    setEdits((current) => ({ ...current, [entry.id]: next }));
    if (isUnreadableDecimal(next.minutes)) return;
    scheduleSave(`sport:${entry.id}`, () => void actions.updateSport(entry.id, { activityType: next.activityType, minutes: decimalOrNull(next.minutes) }));
  };

  return (
    <section className="tracker-day__section" aria-labelledby="tracker-day-sport">
      <header className="tracker-day__section-head">
        <h3 id="tracker-day-sport">{t("tracker.section.sport")}</h3>
        <div className="tracker-toggle" role="group" aria-label={t("tracker.workout")}>
          <button type="button" aria-pressed={form.didWorkout} disabled={toggleLocked} onClick={() => change({ didWorkout: true })}>
            {t("home.tracker.workoutDone")}
          </button>
          <button type="button" aria-pressed={!form.didWorkout} disabled={toggleLocked} onClick={() => change({ didWorkout: false })}>
            {t("home.tracker.workoutSkip")}
          </button>
        </div>
      </header>
      {sessions.map((session) => (
        <p key={session.id} className="tracker-day__linked">
          <strong>{session.title || t("tracker.workout")}</strong>
          <span>{session.minutes} min</span>
          <em>{t("tracker.linkedFromWorkout")}</em>
        </p>
      ))}
      {entries.map((entry) => {
        const edit = editOf(entry);
        return (
          <div key={entry.id} className="tracker-day__sport-entry">
            <ActivityPicker label={t("tracker.workoutType")} value={edit.activityType} activities={activities} onChange={(activityType) => editEntry(entry, { activityType })} />
            <NumberField label={t("tracker.minutes")} value={edit.minutes} onChange={(minutes) => editEntry(entry, { minutes })} />
            <button type="button" className="tracker-icon-button" aria-label={t("tracker.removeSport")} title={t("tracker.removeSport")} onClick={() => void actions.deleteSport(entry.id)}>
              ×
            </button>
          </div>
        );
      })}
      {ownLine && (
        <div className="tracker-day__sport-entry">
          <ActivityPicker
            label={t("tracker.workoutType")}
            value={form.workoutType}
            activities={activities}
            onChange={(workoutType) => change({ workoutType, didWorkout: true })}
          />
          <NumberField label={t("tracker.minutes")} value={form.workoutMinutes} onChange={(workoutMinutes) => change({ workoutMinutes, didWorkout: true })} />
        </div>
      )}
      <button type="button" className="btn-secondary tracker-day__add" onClick={() => void actions.addSport(date)}>
        {t("tracker.addSport")}
      </button>
    </section>
  );
}
