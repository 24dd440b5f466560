// The goals page's write handlers (sync module "goals").
import { useMemo } from "react";
import { useShell } from "../../../shell/ShellContext";
import { GOALS_MESSAGES } from "../messages";
import { deleteQuarterGoal, saveQuarterGoal } from "../repository";
import { goalsStore, RELOAD_GOALS } from "../store";
import type { QuarterGoalInput } from "../types";

export function useGoalsActions() {
  const shell = useShell();
  return useMemo(
    () => ({
      /** The saved goal's id; rejects on failure, so the editor stays as it was. */
      save: (goal: QuarterGoalInput) =>
        shell.runWrite({
          write: () => saveQuarterGoal(goal),
          syncModule: "goals",
          after: () => shell.reload(RELOAD_GOALS),
          failureMessage: GOALS_MESSAGES.save,
          rethrow: true,
        }),
      delete: (id: string) =>
        shell.runWrite({
          write: () => deleteQuarterGoal(id),
          syncModule: "goals",
          after: () => goalsStore.update((state) => ({ goals: state.goals.filter((goal) => goal.id !== id) })),
          failureMessage: GOALS_MESSAGES.delete,
          rethrow: true,
        }),
    }),
    [shell],
  );
}
