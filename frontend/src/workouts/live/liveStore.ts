// The live workout while the program runs: its two clocks, and a copy in local storage so a
// reload or restart of the app continues it until it is saved or discarded.
import { createExternalStore } from "../../shell/externalStore";
import { readStoredJson, removeStored, writeStoredJson } from "../../shell/storage";
import { IDLE_WORKOUT, fromStored, isOpen, tickElapsed, tickRest, toStored, type LiveWorkoutState } from "./liveWorkout";

export const LIVE_WORKOUT_KEY = "kelvara.workout.liveSession";

const TICK_MS = 1000;

let elapsedClock: ReturnType<typeof setInterval> | null = null;
let restClock: ReturnType<typeof setInterval> | null = null;

export const liveWorkoutStore = createExternalStore<LiveWorkoutState>(() => {
  const restored = fromStored(readStoredJson(LIVE_WORKOUT_KEY), Date.now());
  queueMicrotask(() => syncClocks(liveWorkoutStore.get()));
  return restored;
});

function persist(state: LiveWorkoutState): void {
  if (isOpen(state)) writeStoredJson(LIVE_WORKOUT_KEY, toStored(state, Date.now()));
  else removeStored(LIVE_WORKOUT_KEY);
}

// The elapsed clock runs while the workout is active; the rest clock while a countdown runs.
function syncClocks(state: LiveWorkoutState): void {
  const active = state.phase === "active";
  if (active && elapsedClock === null) elapsedClock = setInterval(() => setLiveWorkout(tickElapsed), TICK_MS);
  if (!active && elapsedClock !== null) {
    clearInterval(elapsedClock);
    elapsedClock = null;
  }
  if (active && state.restTimer && restClock === null) restClock = setInterval(() => setLiveWorkout(tickRest), TICK_MS);
  if ((!active || !state.restTimer) && restClock !== null) stopRestClock();
}

function stopRestClock(): void {
  if (restClock !== null) clearInterval(restClock);
  restClock = null;
}

/** Applies a change to the live workout, keeps the stored copy and the clocks in step. */
export function setLiveWorkout(change: (state: LiveWorkoutState) => LiveWorkoutState): LiveWorkoutState {
  const next = change(liveWorkoutStore.get());
  liveWorkoutStore.update(next);
  persist(next);
  syncClocks(next);
  return next;
}

/** Restarts the rest countdown's clock so its first second is counted from now. */
export function restartRestClock(): void {
  stopRestClock();
  syncClocks(liveWorkoutStore.get());
}

/** Ends the workout here: both clocks stop and nothing stays stored. */
export function resetLiveWorkout(): void {
  setLiveWorkout(() => IDLE_WORKOUT);
}
