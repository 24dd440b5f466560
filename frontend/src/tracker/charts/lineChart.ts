// Geometry of the small SVG line charts: points, the line and the area under it.

export interface ChartBox {
  width: number;
  height: number;
  left: number;
  right: number;
  top: number;
  bottom: number;
}

export interface ChartPoint {
  x: number;
  y: number;
  value: number;
}

export interface LineChart {
  points: ChartPoint[];
  line: string;
  area: string;
  /** y of a value on the chart. */
  yOf: (value: number) => number;
}

/**
 * Places values at horizontal positions given as fractions (0 to 1) of the plot's width,
 * on a value axis from `min` (bottom) to `max` (top); equal bounds put every point in the middle.
 */
export function lineChart(values: readonly { position: number; value: number }[], box: ChartBox, min: number, max: number): LineChart {
  const plotWidth = box.width - box.left - box.right;
  const plotHeight = box.height - box.top - box.bottom;
  const span = max - min;
  const yOf = (value: number) => box.top + (span > 0 ? ((max - value) / span) * plotHeight : plotHeight / 2);
  const points = values.map(({ position, value }) => ({ x: box.left + position * plotWidth, y: yOf(value), value }));
  const f = (value: number) => Number(value.toFixed(2));
  const line = points.map((point, index) => `${index === 0 ? "M" : "L"}${f(point.x)} ${f(point.y)}`).join(" ");
  const base = box.height - box.bottom;
  const area =
    points.length === 0 ? "" : `${line} L${f(points[points.length - 1].x)} ${f(base)} L${f(points[0].x)} ${f(base)} Z`;
  return { points, line, area, yOf };
}

/** Positions spread evenly over `slots` places; a single place stands in the middle. */
export function slotPosition(index: number, slots: number): number {
  return slots <= 1 ? 0.5 : index / (slots - 1);
}

/** The weight axis: minimum to maximum, widened by 0.15 on each side when it spans less than 0.2. */
export function weightAxis(values: readonly number[]): { min: number; max: number; labels: number[] } {
  let min = Math.min(...values);
  let max = Math.max(...values);
  if (max - min < 0.2) {
    min -= 0.15;
    max += 0.15;
  }
  const labels = Array.from({ length: 5 }, (_, index) => max - ((max - min) * index) / 4);
  return { min, max, labels };
}

/** Up to `count` evenly spread indexes among `length` places, first and last included. */
export function spreadIndexes(length: number, count: number): number[] {
  if (length <= 0) return [];
  if (count <= 1 || length === 1) return [0];
  const taken = new Set<number>();
  for (let i = 0; i < count; i++) taken.add(Math.round((i * (length - 1)) / (count - 1)));
  return [...taken].sort((a, b) => a - b);
}
