// The quarterly goals while the program runs.
import { createExternalStore } from "../../shell/externalStore";
import { loadQuarterGoals } from "./repository";
import type { QuarterGoal } from "./types";

export const goalsStore = createExternalStore<{ goals: QuarterGoal[]; loaded: boolean }>(() => ({ goals: [], loaded: false }));

export { RELOAD_GOALS } from "./messages";

export async function reloadGoals(): Promise<void> {
  goalsStore.update({ goals: await loadQuarterGoals(), loaded: true });
}
