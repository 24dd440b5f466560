import { useRef, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useNumberReader } from "../../shell/useNumberReader";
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
  const reader = useNumberReader();
  const [edits, setEdits] = useState<Record<string, EntryEdit>>({});
  // Lines added with "Aggiungi sport": stored once they have an activity or minutes.
  const [newLines, setNewLines] = useState<string[]>([]);
  const removed = useRef(new Set<string>());
  const derived = sessions.length > 0;
  const toggleLocked = derived || entries.some(sportHasContent);
  const ownLine = !derived && (entries.length === 0 || form.workoutType.trim() !== "" || form.workoutMinutes.trim() !== "");
  const stored = new Set(entries.map((entry) => entry.id));
  const lines = [
    ...entries.map((entry) => ({ id: entry.id, stored: { activityType: entry.activityType, minutes: reader.text(entry.minutes) } })),
    ...newLines.filter((id) => !stored.has(id)).map((id) => ({ id, stored: null })),
  ];

  const editOf = (line: (typeof lines)[number]): EntryEdit => edits[line.id] ?? line.stored ?? { activityType: "", minutes: "" };

  const editLine = (line: (typeof lines)[number], patch: Partial<EntryEdit>) => {
    const next = { ...editOf(line), ...patch };
    setEdits((current) => ({ ...current, [line.id]: next }));
    if (reader.unreadable(next.minutes)) return;
    const minutes = reader.value(next.minutes);
    if (line.stored === null && next.activityType.trim() === "" && minutes === null) return;
    scheduleSave(`sport:${line.id}`, () => {
      if (!removed.current.has(line.id)) void actions.saveSport(line.id, date, { activityType: next.activityType, minutes });
    });
  };

  const removeLine = (line: (typeof lines)[number]) => {
    removed.current.add(line.id);
    setNewLines((current) => current.filter((id) => id !== line.id));
    if (line.stored !== null) void actions.deleteSport(line.id);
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
      {lines.map((line) => {
        const edit = editOf(line);
        return (
          <div key={line.id} className="tracker-day__sport-entry">
            <ActivityPicker label={t("tracker.workoutType")} value={edit.activityType} activities={activities} onChange={(activityType) => editLine(line, { activityType })} />
            <NumberField label={t("tracker.minutes")} value={edit.minutes} onChange={(minutes) => editLine(line, { minutes })} />
            <button type="button" className="tracker-icon-button" aria-label={t("tracker.removeSport")} title={t("tracker.removeSport")} onClick={() => removeLine(line)}>
              ×
            </button>
          </div>
        );
      })}
      <button type="button" className="btn-secondary tracker-day__add" onClick={() => setNewLines((current) => [...current, crypto.randomUUID()])}>
        {t("tracker.addSport")}
      </button>
    </section>
  );
}
