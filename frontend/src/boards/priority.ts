// The priority scale of tasks. A task's `effort` text names its level; older texts map
// to today's levels and anything else counts as "Nessuna".

export type PriorityTone = "urgent" | "high" | "normal" | "low" | "none";

export interface PriorityLevel {
  effort: string;
  labelKey: string;
  tone: PriorityTone;
  rank: number;
}

export const PRIORITY_LEVELS: readonly PriorityLevel[] = [
  { effort: "Urgente", labelKey: "priority.urgent", tone: "urgent", rank: 0 },
  { effort: "Alta", labelKey: "priority.high", tone: "high", rank: 1 },
  { effort: "Normale", labelKey: "priority.normal", tone: "normal", rank: 2 },
  { effort: "Bassa", labelKey: "priority.low", tone: "low", rank: 3 },
  { effort: "Nessuna", labelKey: "priority.none", tone: "none", rank: 4 },
];

/** The five choices offered in menus, most urgent first. */
export const PRIORITY_LABELS: readonly string[] = PRIORITY_LEVELS.map((level) => level.effort);

const OLDER_EFFORTS: Readonly<Record<string, string>> = { Deep: "Alta", Focus: "Normale", Studio: "Normale", Light: "Bassa" };

export function getPriority(effort: string | null | undefined): PriorityLevel {
  const text = effort ?? "";
  const name = Object.hasOwn(OLDER_EFFORTS, text) ? OLDER_EFFORTS[text] : text;
  return PRIORITY_LEVELS.find((level) => level.effort === name) ?? PRIORITY_LEVELS[PRIORITY_LEVELS.length - 1];
}

interface Ordered {
  effort: string;
  position: number;
  createdAt: string;
}

/** Stored order of a column's tasks: position, then creation. */
export function compareStoredTasks(a: Omit<Ordered, "effort">, b: Omit<Ordered, "effort">): number {
  return a.position - b.position || (a.createdAt < b.createdAt ? -1 : a.createdAt > b.createdAt ? 1 : 0);
}

/** Display order of a column's cards: most urgent first, then position, then creation. */
export function compareBoardTasks(a: Ordered, b: Ordered): number {
  return getPriority(a.effort).rank - getPriority(b.effort).rank || compareStoredTasks(a, b);
}
