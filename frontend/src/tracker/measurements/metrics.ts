// The body measurements: the stored columns and the seven metrics made of them.

export const MEASUREMENT_COLUMNS = [
  "bicep_left",
  "bicep_right",
  "forearm_left",
  "forearm_right",
  "chest",
  "waist",
  "hips",
  "quadriceps_left",
  "quadriceps_right",
  "calf_left",
  "calf_right",
] as const;
export type MeasurementColumn = (typeof MEASUREMENT_COLUMNS)[number];

export interface MeasurementEntry {
  date: string;
  values: Record<MeasurementColumn, number | null>;
  updatedAt: string;
}

export const METRIC_KEYS = ["bicep", "forearm", "chest", "waist", "hips", "quadriceps", "calf"] as const;
export type MetricKey = (typeof METRIC_KEYS)[number];

export interface Metric {
  key: MetricKey;
  goal: "higher" | "lower";
  /** One column, or the left and right columns of a pair. */
  columns: readonly [MeasurementColumn] | readonly [MeasurementColumn, MeasurementColumn];
}

export const METRICS: readonly Metric[] = [
  { key: "bicep", goal: "higher", columns: ["bicep_left", "bicep_right"] },
  { key: "forearm", goal: "higher", columns: ["forearm_left", "forearm_right"] },
  { key: "chest", goal: "higher", columns: ["chest"] },
  { key: "waist", goal: "lower", columns: ["waist"] },
  { key: "hips", goal: "lower", columns: ["hips"] },
  { key: "quadriceps", goal: "higher", columns: ["quadriceps_left", "quadriceps_right"] },
  { key: "calf", goal: "higher", columns: ["calf_left", "calf_right"] },
];

export const isPaired = (metric: Metric): metric is Metric & { columns: readonly [MeasurementColumn, MeasurementColumn] } =>
  metric.columns.length === 2;

export const metricShortKey = (key: MetricKey) => `measurements.metric.${key}.short`;
export const metricLabelKey = (key: MetricKey) => `measurements.metric.${key}.label`;

/** A metric's value in a row: the one column, or the mean of left and right (or the one present). */
export function metricValue(entry: MeasurementEntry, metric: Metric): number | null {
  const present = metric.columns.map((column) => entry.values[column]).filter((value): value is number => value !== null);
  if (present.length === 0) return null;
  return present.reduce((sum, value) => sum + value, 0) / present.length;
}

export function emptyMeasurementValues(): Record<MeasurementColumn, number | null> {
  return Object.fromEntries(MEASUREMENT_COLUMNS.map((column) => [column, null])) as Record<MeasurementColumn, number | null>;
}
