// The tracker's write handlers: repository, then a tracker sync request, then the reload.
import { useMemo } from "react";
import { useShell } from "../../shell/ShellContext";
import { saveHabitIconMap } from "../model/habitIcons";
import type { TrackerEntry } from "../model/types";
import * as repository from "../repository";
import type { HabitPreferenceInput, SleepInput, SymptomInput } from "../repository";
import { linkedRecordsOf, reloadDayRecords, replaceLoadedEntry, trackerStore } from "../store/trackerStore";
import { withLinkedValues, workoutsByDate } from "../days/buildTrackerDays";
import { entryFromForm, unreadableFields, type DayForm } from "../days/dayForm";
import type { AppLanguage } from "../../shell/i18n/language";
import {
  RELOAD_HABIT_PREFERENCES,
  RELOAD_IMAGE_TAGS,
  RELOAD_TRACKER_ACTIVITIES,
  TRACKER_MESSAGES,
} from "./trackerMessages";

/** The day as it is stored: the date's sessions and diary totals in place of what was typed. */
export function dayToStore(entry: Omit<TrackerEntry, "updatedAt">): Omit<TrackerEntry, "updatedAt"> {
  const records = linkedRecordsOf(entry.date);
  if (!records) return entry;
  const workout = workoutsByDate(records.sessions.filter((session) => session.date === entry.date)).get(entry.date);
  const nutrition = records.nutrition.find((day) => day.date === entry.date);
  return withLinkedValues({ ...entry, updatedAt: "" }, workout, nutrition);
}

export type TrackerActions = ReturnType<typeof useTrackerActions>;

export function useTrackerActions() {
  const shell = useShell();
  return useMemo(() => {
    const write = <T,>(run: () => Promise<T>, failureMessage: string, after?: (result: T) => Promise<void> | void, rethrow = false) =>
      shell.runWrite({ write: run, syncModule: "tracker", after, failureMessage, rethrow });
    const reload = (name: string) => () => shell.reload(name);
    return {
      /** Saves a day's form; false when one of its numbers cannot be read or the save failed (shown). */
      saveDayForm: async (date: string, form: DayForm, language: AppLanguage) => {
        if (unreadableFields(form, language).length > 0) return false;
        const entry = dayToStore(entryFromForm(date, form, language));
        const stored = await write(() => repository.saveTrackerEntry(entry), TRACKER_MESSAGES.saveDay, replaceLoadedEntry);
        return stored !== undefined;
      },
      saveSport: (id: string, date: string, change: { activityType: string; minutes: number | null }) =>
        write(() => repository.saveSportEntry(id, date, change), TRACKER_MESSAGES.saveSport, () => reloadDayRecords("sportEntries")),
      deleteSport: (id: string) => write(() => repository.deleteSportEntry(id), TRACKER_MESSAGES.saveSport, () => reloadDayRecords("sportEntries")),
      saveSymptoms: (date: string, entries: readonly SymptomInput[]) =>
        write(() => repository.saveDaySymptoms(date, entries), TRACKER_MESSAGES.saveSymptoms, () => reloadDayRecords("symptoms"), true),
      saveSleep: (date: string, sleep: SleepInput | null) =>
        write(() => repository.saveSleepEntry(date, sleep), TRACKER_MESSAGES.saveSleep, () => reloadDayRecords("sleep"), true),
      /** Adds a photo; resolves to its id, null when the date is full; a failure is passed on. */
      addPhoto: (date: string, imageDataUrl: string) =>
        write(() => repository.addTrackerImage({ date, imageDataUrl }), TRACKER_MESSAGES.addPhoto, () => reloadDayRecords("imageCounts"), true),
      /** Deletes a photo; resolves to true once it is gone, undefined when it failed. */
      deletePhoto: (id: string) =>
        write(() => repository.deleteTrackerImage(id).then(() => true), TRACKER_MESSAGES.deletePhoto, () => reloadDayRecords("imageCounts")),
      setPhotoTag: (id: string, tagId: string | null) =>
        write(() => repository.setTrackerImageTag(id, tagId).then(() => true), TRACKER_MESSAGES.assignTag),
      createActivity: (name: string, failureMessage: string) =>
        write(() => repository.createWorkoutActivity(name).then(() => true), failureMessage, reload(RELOAD_TRACKER_ACTIVITIES)),
      deleteActivity: (id: string, failureMessage: string) =>
        write(() => repository.deleteWorkoutActivity(id).then(() => true), failureMessage, reload(RELOAD_TRACKER_ACTIVITIES)),
      createTag: (name: string, color: string) =>
        shell.runWrite({ write: () => repository.createTrackerImageTag({ name, color }).then(() => true), after: reload(RELOAD_IMAGE_TAGS), failureMessage: TRACKER_MESSAGES.createTag }),
      updateTag: (id: string, name: string, color: string) =>
        shell.runWrite({ write: () => repository.updateTrackerImageTag({ id, name, color }).then(() => true), after: reload(RELOAD_IMAGE_TAGS), failureMessage: TRACKER_MESSAGES.updateTag }),
      deleteTag: (id: string) =>
        shell.runWrite({ write: () => repository.deleteTrackerImageTag(id).then(() => true), after: reload(RELOAD_IMAGE_TAGS), failureMessage: TRACKER_MESSAGES.deleteTag }),
      /** Deletes the removed habits, stores the listed ones in order and their icons; a failure is passed on. */
      saveHabits: (removedKeys: readonly string[], habits: readonly (HabitPreferenceInput & { iconKey: string })[], failureMessage: string) =>
        write(
          async () => {
            for (const key of removedKeys) await repository.deleteHabit(key);
            for (const habit of habits) await repository.saveHabitPreference(habit);
            const icons = Object.fromEntries(trackerStore.get().habits.map((habit) => [habit.key, habit.iconKey]));
            for (const key of removedKeys) delete icons[key];
            for (const habit of habits) icons[habit.habitKey] = habit.iconKey;
            saveHabitIconMap(icons);
            return true;
          },
          failureMessage,
          reload(RELOAD_HABIT_PREFERENCES),
          true,
        ),
    };
  }, [shell]);
}
