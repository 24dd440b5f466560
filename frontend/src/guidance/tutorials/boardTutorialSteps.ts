import type { Translate } from "../../shell/i18n/translator";
import type { BoardSelection } from "../../boards";

export const DEFAULT_TUTORIAL_PHASES = [
  { key: "intro.board.phase.todo", color: "#6B7280" },
  { key: "intro.board.phase.doing", color: "#3B82F6" },
  { key: "intro.board.phase.done", color: "#22C55E" },
] as const;

/** The first three phases of the workspace, or the three default ones when it has none. */
export function tutorialPhases(phases: readonly { name: string; color: string }[], t: Translate): { name: string; color: string }[] {
  if (phases.length === 0) return DEFAULT_TUTORIAL_PHASES.map((phase) => ({ name: t(phase.key), color: phase.color }));
  return phases.slice(0, 3).map((phase) => ({ name: phase.name, color: phase.color }));
}

/** The first task of the shown board: the first phase's first task, else the next phase's. */
export function firstTaskId(selection: Pick<BoardSelection, "phases" | "timelineTasks">): string | null {
  for (const phase of selection.phases) {
    const task = selection.timelineTasks.find((candidate) => candidate.columnId === phase.id);
    if (task) return task.id;
  }
  return null;
}
