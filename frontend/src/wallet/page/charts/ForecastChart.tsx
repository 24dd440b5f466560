import { labelledIndexes, monotonePath, valueAxis } from "../../charts/chartMath";
import { useWidth } from "./useWidth";

const HEIGHT = 220;
const MARGIN = { top: 18, right: 14, bottom: 30, left: 64 };

/** The projected total balance of today and of each month's end. */
export function ForecastChart({
  labels,
  values,
  formatValue,
  label,
}: {
  labels: readonly string[];
  values: readonly number[];
  formatValue: (value: number) => string;
  label: string;
}) {
  const [ref, width] = useWidth<HTMLDivElement>(640);
  const plotWidth = Math.max(10, width - MARGIN.left - MARGIN.right);
  const plotHeight = HEIGHT - MARGIN.top - MARGIN.bottom;
  const axis = valueAxis(values);
  const x = (index: number) => MARGIN.left + (values.length > 1 ? (index * plotWidth) / (values.length - 1) : plotWidth / 2);
  const y = (value: number) => MARGIN.top + ((axis.max - value) / (axis.max - axis.min || 1)) * plotHeight;
  const points = values.map((value, index) => ({ x: x(index), y: y(value) }));
  const line = monotonePath(points);
  const bottom = MARGIN.top + plotHeight;
  const area = points.length > 1 ? `${line} L${points[points.length - 1].x},${bottom} L${points[0].x},${bottom} Z` : "";
  return (
    <div ref={ref} className="wallet-chart wallet-forecast-chart">
      <svg width={width} height={HEIGHT} role="img" aria-label={label}>
        {axis.ticks.map((tick) => (
          <g key={tick}>
            <line x1={MARGIN.left} x2={MARGIN.left + plotWidth} y1={y(tick)} y2={y(tick)} className="wallet-chart__grid" />
            <text x={MARGIN.left - 8} y={y(tick) + 4} textAnchor="end" className="wallet-chart__tick">
              {formatValue(tick)}
            </text>
          </g>
        ))}
        {labelledIndexes(values.length, plotWidth).map((index) => (
          <text key={index} x={points[index].x} y={HEIGHT - 8} textAnchor={index === values.length - 1 ? "end" : "middle"} className="wallet-chart__tick">
            {labels[index]}
          </text>
        ))}
        {area && <path d={area} className="wallet-chart__area" />}
        <path d={line} className="wallet-chart__line" />
        {points.map((point, index) => (
          <circle key={labels[index]} cx={point.x} cy={point.y} r={3.2} className="wallet-chart__dot" />
        ))}
      </svg>
    </div>
  );
}
