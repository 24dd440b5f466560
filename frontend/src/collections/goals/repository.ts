// The quarter_goals table.
import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import { newId } from "../../data/repository-helpers";
import { jsonList, text, type Row } from "../../data/row-values";
import { finiteOrZero, normalizeKeyResults, normalizePerceived, normalizeQuarter, normalizeStatus, normalizeWeeklyTracking } from "./normalize";
import type { QuarterGoal, QuarterGoalInput } from "./types";

const toGoal = (row: Row): QuarterGoal => ({
  id: text(row.id),
  year: Math.trunc(finiteOrZero(row.year)),
  quarter: normalizeQuarter(row.quarter),
  title: text(row.title),
  metricLabel: text(row.metric_label),
  startValue: finiteOrZero(row.start_value ?? row.current_value),
  currentValue: finiteOrZero(row.current_value),
  targetValue: finiteOrZero(row.target_value),
  perceivedProgress: normalizePerceived(row.perceived_progress),
  status: normalizeStatus(row.status),
  keyResults: normalizeKeyResults(jsonList(row.key_results)),
  weeklyTracking: normalizeWeeklyTracking(jsonList(row.weekly_tracking)),
  realityWorked: text(row.reality_worked),
  realityToImprove: text(row.reality_to_improve),
  realityMotivation: text(row.reality_motivation),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export async function loadQuarterGoals(): Promise<QuarterGoal[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>("SELECT * FROM quarter_goals ORDER BY year DESC, quarter ASC, updated_at DESC");
  return rows.map(toGoal);
}

const SAVE_GOAL = `INSERT INTO quarter_goals (id, year, quarter, title, metric_label, start_value, current_value, target_value, perceived_progress,
    status, key_results, weekly_tracking, reality_worked, reality_to_improve, reality_motivation, created_at, updated_at)
  VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $16)
  ON CONFLICT(id) DO UPDATE SET year = excluded.year, quarter = excluded.quarter, title = excluded.title, metric_label = excluded.metric_label,
    start_value = excluded.start_value, current_value = excluded.current_value, target_value = excluded.target_value,
    perceived_progress = excluded.perceived_progress, status = excluded.status, key_results = excluded.key_results,
    weekly_tracking = excluded.weekly_tracking, reality_worked = excluded.reality_worked, reality_to_improve = excluded.reality_to_improve,
    reality_motivation = excluded.reality_motivation, updated_at = excluded.updated_at`;

export async function saveQuarterGoal(goal: QuarterGoalInput): Promise<string> {
  const database = await openRepositoryDatabase();
  const id = newId(goal.id);
  await database.execute(SAVE_GOAL, [
    id,
    Math.trunc(finiteOrZero(goal.year)),
    normalizeQuarter(goal.quarter),
    goal.title.trim(),
    goal.metricLabel.trim(),
    finiteOrZero(goal.startValue),
    finiteOrZero(goal.currentValue),
    finiteOrZero(goal.targetValue),
    normalizePerceived(goal.perceivedProgress),
    normalizeStatus(goal.status),
    JSON.stringify(normalizeKeyResults(goal.keyResults)),
    JSON.stringify(normalizeWeeklyTracking(goal.weeklyTracking)),
    goal.realityWorked.trim(),
    goal.realityToImprove.trim(),
    goal.realityMotivation.trim(),
    nowIso(),
  ]);
  return id;
}

export async function deleteQuarterGoal(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (transaction) => {
    await recordDeletion(transaction, "quarter_goals", id);
    await transaction.execute("DELETE FROM quarter_goals WHERE id = $1", [id]);
  });
}
