// The geometry of the wallet's SVG charts: axis steps, label spacing, bar widths and
// monotone curves.

export interface ValueAxis {
  min: number;
  max: number;
  step: number;
  ticks: number[];
}

/** The smallest of 1, 2, 2.5, 5 or 10 times a power of ten that is at least `raw`. */
export function niceStep(raw: number): number {
  if (!(raw > 0) || !Number.isFinite(raw)) return 1;
  const power = 10 ** Math.floor(Math.log10(raw));
  for (const factor of [1, 2, 2.5, 5, 10]) {
    const step = factor * power;
    // Tolerate float noise, e.g. 0.3 / 0.1.
    if (step >= raw * (1 - 1e-12)) return step;
  }
  return 10 * power;
}

/** An axis over the values with about four nice steps; bars also include 0. */
export function valueAxis(values: readonly number[], includeZero = false): ValueAxis {
  const finite = values.filter((value) => Number.isFinite(value));
  let min = finite.length > 0 ? Math.min(...finite) : 0;
  let max = finite.length > 0 ? Math.max(...finite) : 0;
  if (includeZero) {
    min = Math.min(min, 0);
    max = Math.max(max, 0);
  }
  if (min === max) {
    const widen = min === 0 ? 1 : Math.abs(min) * 0.1;
    min -= widen;
    max += widen;
  }
  const step = niceStep((max - min) / 4);
  const low = Math.floor(min / step) * step;
  const high = Math.ceil(max / step) * step;
  const ticks: number[] = [];
  for (let index = 0; low + index * step <= high + step * 1e-9; index++) ticks.push(cleanNumber(low + index * step));
  return { min: cleanNumber(low), max: cleanNumber(high), step, ticks };
}

const cleanNumber = (value: number) => Number.parseFloat(value.toPrecision(12));

/** Indexes of the labelled points: every n-th counting back from the last. */
export function labelledIndexes(pointCount: number, plotWidth: number): number[] {
  if (pointCount <= 0) return [];
  const labels = Math.min(7, Math.max(2, Math.floor(plotWidth / 90)));
  const every = Math.ceil(pointCount / labels);
  const indexes: number[] = [];
  for (let index = pointCount - 1; index >= 0; index -= every) indexes.unshift(index);
  return indexes;
}

/** 62% of the slot, from 3 to 22 pixels. */
export const barWidth = (slot: number) => Math.min(22, Math.max(3, slot * 0.62));

export const MAX_DOTTED_POINTS = 40;

export interface Point {
  x: number;
  y: number;
}

/** Tangents of a monotone cubic through the points (x increasing). */
export function monotoneTangents(points: readonly Point[]): number[] {
  const n = points.length;
  if (n < 2) return points.map(() => 0);
  const widths: number[] = [];
  const slopes: number[] = [];
  for (let index = 0; index < n - 1; index++) {
    const h = points[index + 1].x - points[index].x;
    widths.push(h);
    slopes.push(h === 0 ? 0 : (points[index + 1].y - points[index].y) / h);
  }
  const tangents = [slopes[0]];
  for (let index = 1; index < n - 1; index++) {
    const [d0, d1, h0, h1] = [slopes[index - 1], slopes[index], widths[index - 1], widths[index]];
    tangents.push(d0 === 0 || d1 === 0 || Math.sign(d0) !== Math.sign(d1) ? 0 : (3 * (h0 + h1)) / ((2 * h1 + h0) / d0 + (h1 + 2 * h0) / d1));
  }
  tangents.push(slopes[n - 2]);
  return tangents;
}

const fixed = (value: number) => Number.parseFloat(value.toFixed(2));

/** An SVG path: cubic Bezier segments with control points a third of the width from each end. */
export function monotonePath(points: readonly Point[]): string {
  if (points.length === 0) return "";
  const tangents = monotoneTangents(points);
  let path = `M${fixed(points[0].x)},${fixed(points[0].y)}`;
  for (let index = 0; index < points.length - 1; index++) {
    const [a, b] = [points[index], points[index + 1]];
    const third = (b.x - a.x) / 3;
    path += ` C${fixed(a.x + third)},${fixed(a.y + tangents[index] * third)} ${fixed(b.x - third)},${fixed(b.y - tangents[index + 1] * third)} ${fixed(b.x)},${fixed(b.y)}`;
  }
  return path;
}

/** The index of the point nearest to x. */
export function nearestIndex(xs: readonly number[], x: number): number {
  let best = 0;
  for (let index = 1; index < xs.length; index++) if (Math.abs(xs[index] - x) < Math.abs(xs[best] - x)) best = index;
  return best;
}
