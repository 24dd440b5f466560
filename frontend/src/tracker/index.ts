// The tracker module's face: what the rest of the front end uses of it. Re-exports only.
export { lineChart, slotPosition } from "./charts/lineChart";
export { DayPhotos } from "./day/DayPhotos";
export { NumberField } from "./day/NumberField";
export { ActivityPicker } from "./day/SportSection";
export { emptyTrackerEntry } from "./days/buildTrackerDays";
export { formFromEntry, sameDayField, unreadableFields } from "./days/dayForm";
export type { DayForm, NumberField as DayFormNumberField } from "./days/dayForm";
export { HabitIcon } from "./icons/HabitIcon";
export { measurementsStore } from "./measurements/measurementsStore";
export type { MeasurementEntry } from "./measurements/metrics";
export { habitLabel, habitTicked, isBuiltInHabitKey, newCustomHabitKey, parseCustomHabits, serializeCustomHabits } from "./model/habits";
export type { Habit, TrackerEntry } from "./model/types";
export { useTrackerActions } from "./page/trackerActions";
export { RELOAD_RECENT_DAYS } from "./page/trackerMessages";
export { AUTOSAVE_DELAY_MS } from "./page/useDebouncedSaves";
export { NOTES_MAX_LENGTH } from "./repository/entries";
export type { HabitPreferenceInput } from "./repository";
export { showPeriod, trackerStore, useTrackerState } from "./store/trackerStore";
