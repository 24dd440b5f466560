// The time tracker's records and running timer while the program runs.
import { createExternalStore } from "../../shell/externalStore";
import { dateText } from "../../shell/dates";
import { loadTimeDurnixActivities, loadTimeDurnixBlocks, type TimeActivity, type TimeBlock } from "../repository/timeDurnix";
import { clearStoredTimer, loadStoredTimer, storeTimer, type RunningTimer } from "./timer";
import { currentWeekStart, weekDates } from "./week";
import { clockText } from "./timer";

export interface TimeState {
  activities: TimeActivity[];
  activitiesLoaded: boolean;
  weekStart: Date;
  blocks: TimeBlock[];
  timer: RunningTimer | null;
  selectedActivityId: string;
  note: string;
  /** What happened to a stored timer that could not be taken as it was, or why a stop was refused. */
  notice: string | null;
}

function readTimerAtStart(): Pick<TimeState, "timer" | "selectedActivityId" | "notice"> {
  const stored = loadStoredTimer();
  switch (stored.kind) {
    case "running":
      return { timer: stored.timer, selectedActivityId: stored.timer.activityId, notice: null };
    case "future":
      storeTimer(stored.timer);
      return {
        timer: stored.timer,
        selectedActivityId: stored.timer.activityId,
        notice: `L'avvio del timer salvato (${dateText(stored.storedStart)} ${clockText(stored.storedStart)}) è nel futuro: l'orologio è cambiato. Il timer riparte da adesso.`,
      };
    case "unreadable":
      clearStoredTimer();
      return {
        timer: null,
        selectedActivityId: stored.activityId ?? "",
        notice: `Il timer salvato non è leggibile (avvio "${stored.startedAt}") e non può essere ripreso.`,
      };
    default:
      return { timer: null, selectedActivityId: "", notice: null };
  }
}

export const timeStore = createExternalStore<TimeState>(() => ({
  activities: [],
  activitiesLoaded: false,
  weekStart: currentWeekStart(),
  blocks: [],
  note: "",
  ...readTimerAtStart(),
}));
export const useTimeState = timeStore.use;

export const activeActivities = (activities: readonly TimeActivity[]) => activities.filter((activity) => !activity.archived);

/** The chosen activity, or the first active one when it is missing or hidden. */
export function chosenActivity(state: Pick<TimeState, "activities" | "selectedActivityId">): TimeActivity | null {
  const active = activeActivities(state.activities);
  return active.find((activity) => activity.id === state.selectedActivityId) ?? active[0] ?? null;
}

/** Puts a running timer whose activity is not an active one here (another profile's) on the first active one. */
function settleTimerActivity(): void {
  const state = timeStore.get();
  const { timer } = state;
  const activity = chosenActivity(state);
  if (!timer || !activity || activity.id === timer.activityId) return;
  const moved = { ...timer, activityId: activity.id };
  storeTimer(moved);
  timeStore.update({
    timer: moved,
    selectedActivityId: activity.id,
    notice: `La categoria del timer in corso non c'è in questo database: il timer continua su "${activity.name}".`,
  });
}

export async function reloadTimeData(): Promise<void> {
  const { weekStart } = timeStore.get();
  const dates = weekDates(weekStart);
  const [activities, blocks] = await Promise.all([loadTimeDurnixActivities(), loadTimeDurnixBlocks(dates[0], dates[6])]);
  if (timeStore.get().weekStart.getTime() !== weekStart.getTime()) {
    timeStore.update({ activities, activitiesLoaded: true });
  } else {
    timeStore.update({ activities, activitiesLoaded: true, blocks });
  }
  settleTimerActivity();
}
