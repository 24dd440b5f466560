// The dashboard's trend of each metric over the chosen range.
import { METRICS, metricValue, type MeasurementEntry, type Metric } from "./metrics";

export type Trend = "improved" | "decline" | "stable";

export interface MetricTrend {
  metric: Metric;
  series: { date: string; value: number }[];
  first: number | null;
  latest: number | null;
  previous: number | null;
  /** latest − first */
  totalChange: number | null;
  /** latest − previous */
  lastChange: number | null;
  trend: Trend;
}

/** Rows within the range (both ends optional), oldest first. */
export function rowsInRange(entries: readonly MeasurementEntry[], from: string, to: string): MeasurementEntry[] {
  return entries
    .filter((entry) => (from === "" || entry.date >= from) && (to === "" || entry.date <= to))
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}

export function trendOf(metric: Metric, totalChange: number | null): Trend {
  if (totalChange === null || Math.abs(totalChange) < 0.1) return "stable";
  return (totalChange > 0) === (metric.goal === "higher") ? "improved" : "decline";
}

export function metricTrends(rows: readonly MeasurementEntry[]): MetricTrend[] {
  return METRICS.map((metric) => {
    const series = rows.flatMap((row) => {
      const value = metricValue(row, metric);
      return value === null ? [] : [{ date: row.date, value }];
    });
    const first = series[0]?.value ?? null;
    const latest = series.at(-1)?.value ?? null;
    const previous = series.length >= 2 ? series[series.length - 2].value : null;
    const totalChange = first !== null && latest !== null ? latest - first : null;
    const lastChange = latest !== null && previous !== null ? latest - previous : null;
    return { metric, series, first, latest, previous, totalChange, lastChange, trend: trendOf(metric, totalChange) };
  });
}

/** A change with one decimal and "+" when positive; "0.0" when missing or below 0.05. */
export function changeText(value: number | null, format: (value: number) => string): string {
  if (value === null || Math.abs(value) < 0.05) return format(0);
  return `${value > 0 ? "+" : ""}${format(value)}`;
}
