import { lineChart, slotPosition } from "../charts/lineChart";

const BOX = { width: 288, height: 102, left: 16, right: 16, top: 12, bottom: 16 };
const GRID = [BOX.top, BOX.top + (BOX.height - BOX.top - BOX.bottom) / 2, BOX.height - BOX.bottom];

/** A metric's values spread evenly, a single one in the middle, with the area under the line. */
export function MetricChart({ values, label }: { values: readonly number[]; label: string }) {
  const chart = lineChart(
    values.map((value, index) => ({ position: slotPosition(index, values.length), value })),
    BOX,
    Math.min(...values),
    Math.max(...values),
  );
  return (
    <svg className="measurements-chart" viewBox={`0 0 ${BOX.width} ${BOX.height}`} role="img" aria-label={label}>
      {GRID.map((y) => (
        <line key={y} className="measurements-chart__grid" x1={BOX.left} x2={BOX.width - BOX.right} y1={y} y2={y} />
      ))}
      <path className="measurements-chart__area" d={chart.area} />
      <path className="measurements-chart__line" d={chart.line} />
      {chart.points.map((point, index) => (
        <circle key={index} className="measurements-chart__dot" cx={point.x} cy={point.y} r={3} />
      ))}
    </svg>
  );
}
