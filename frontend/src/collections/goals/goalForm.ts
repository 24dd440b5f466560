// The goal editor's form: typed texts for the numbers, and the goal it saves.
import type { AppLanguage } from "../../shell/i18n/language";
import { numberText, readNumber } from "../../shell/numberReader";
import { normalizeWeeklyTracking } from "./normalize";
import type { GoalStatus, KeyResult, QuarterGoal, QuarterGoalInput, WeeklyCheckIn } from "./types";

export interface GoalForm {
  id: string | null;
  title: string;
  metricLabel: string;
  startValue: string;
  currentValue: string;
  targetValue: string;
  perceivedProgress: string;
  status: GoalStatus;
  keyResults: KeyResult[];
  weeklyTracking: WeeklyCheckIn[];
  realityWorked: string;
  realityToImprove: string;
  realityMotivation: string;
}

export const emptyGoalForm = (): GoalForm => ({
  id: null,
  title: "",
  metricLabel: "",
  startValue: "0",
  currentValue: "0",
  targetValue: "100",
  perceivedProgress: "50",
  status: "on-track",
  keyResults: [],
  weeklyTracking: normalizeWeeklyTracking([]),
  realityWorked: "",
  realityToImprove: "",
  realityMotivation: "",
});

export const goalForm = (goal: QuarterGoal, language: AppLanguage): GoalForm => ({
  id: goal.id,
  title: goal.title,
  metricLabel: goal.metricLabel,
  startValue: numberText(goal.startValue, language),
  currentValue: numberText(goal.currentValue, language),
  targetValue: numberText(goal.targetValue, language),
  perceivedProgress: numberText(goal.perceivedProgress, language),
  status: goal.status,
  keyResults: goal.keyResults,
  weeklyTracking: goal.weeklyTracking,
  realityWorked: goal.realityWorked,
  realityToImprove: goal.realityToImprove,
  realityMotivation: goal.realityMotivation,
});

export type GoalFormResult = { goal: QuarterGoalInput } | { error: "required" | "unreadableNumber" };

/** The goal to save in the selected year and quarter; an empty number field counts as 0. */
export function goalFromForm(form: GoalForm, year: number, quarter: number, language: AppLanguage): GoalFormResult {
  if (form.title.trim() === "" || form.metricLabel.trim() === "") return { error: "required" };
  const readings = [form.startValue, form.currentValue, form.targetValue, form.perceivedProgress].map((text) => readNumber(text, language));
  if (readings.some((reading) => reading.kind === "unreadable")) return { error: "unreadableNumber" };
  const [startValue, currentValue, targetValue, perceived] = readings.map((reading) => (reading.kind === "number" ? reading.value : 0));
  return {
    goal: {
      id: form.id,
      year,
      quarter,
      title: form.title.trim(),
      metricLabel: form.metricLabel.trim(),
      startValue,
      currentValue,
      targetValue,
      perceivedProgress: Math.min(100, Math.max(0, perceived)),
      status: form.status,
      keyResults: form.keyResults,
      weeklyTracking: form.weeklyTracking,
      realityWorked: form.realityWorked,
      realityToImprove: form.realityToImprove,
      realityMotivation: form.realityMotivation,
    },
  };
}

/** Month names of a quarter in the interface language: short first and last joined by "-", or long. */
export function quarterMonths(quarter: number, locale: string, style: "short" | "long"): string {
  const month = (index: number) => new Intl.DateTimeFormat(locale, { month: style }).format(new Date(2026, index, 1));
  const first = (quarter - 1) * 3;
  return style === "short" ? `${month(first)}-${month(first + 2)}` : `${month(first)} – ${month(first + 2)}`;
}
