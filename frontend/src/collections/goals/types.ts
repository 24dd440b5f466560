// Quarterly goals: a measurable metric, key results, twelve weekly check-ins and reflections.

export const GOAL_STATUSES = ["on-track", "at-risk", "off-track"] as const;
export type GoalStatus = (typeof GOAL_STATUSES)[number];
export const GOAL_STATUS_LABELS: Readonly<Record<GoalStatus, string>> = { "on-track": "On track", "at-risk": "At risk", "off-track": "Off track" };

export const QUARTERS = [
  { quarter: 1, accent: "#f0b35a" },
  { quarter: 2, accent: "#59d8b1" },
  { quarter: 3, accent: "#6aa8ff" },
  { quarter: 4, accent: "#dc6f82" },
] as const;

export const MAX_KEY_RESULTS = 24;
export const WEEKS = 12;

export interface KeyResult {
  id: string;
  label: string;
  completed: boolean;
  dueDate: string | null;
}

export interface WeeklyCheckIn {
  week: number;
  completed: boolean;
  progress: number;
  note: string;
}

export interface QuarterGoal {
  id: string;
  year: number;
  quarter: number;
  title: string;
  metricLabel: string;
  startValue: number;
  currentValue: number;
  targetValue: number;
  perceivedProgress: number;
  status: GoalStatus;
  keyResults: KeyResult[];
  weeklyTracking: WeeklyCheckIn[];
  realityWorked: string;
  realityToImprove: string;
  realityMotivation: string;
  createdAt: string;
  updatedAt: string;
}

export type QuarterGoalInput = Omit<QuarterGoal, "id" | "createdAt" | "updatedAt"> & { id?: string | null };
