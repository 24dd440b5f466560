import { useState } from "react";
import { barWidth, labelledIndexes, MAX_DOTTED_POINTS, monotonePath, nearestIndex, valueAxis } from "../../charts/chartMath";
import type { TimelinePoint } from "../../investments";
import { useWidth } from "./useWidth";

export type ChartSeries = "value" | "invested" | "profitPercent" | "monthlyReturn";

const HEIGHT = 280;
const MARGIN = { top: 18, right: 14, bottom: 34, left: 64 };

const seriesValue = (point: TimelinePoint, series: ChartSeries) =>
  series === "value" ? point.totalValue : series === "invested" ? point.investedCapital : series === "profitPercent" ? point.profitPercent : point.monthlyReturn;

/** The chosen series of an investment's timeline: bars for the monthly return, else a filled line. */
export function InvestmentChart({
  points,
  series,
  formatValue,
  formatTick,
  formatMonth,
  estimatedLabel,
  label,
}: {
  points: readonly TimelinePoint[];
  series: ChartSeries;
  formatValue: (value: number) => string;
  formatTick: (value: number) => string;
  formatMonth: (month: string) => string;
  estimatedLabel: string;
  label: string;
}) {
  const [ref, width] = useWidth<HTMLDivElement>(640);
  const [hover, setHover] = useState<number | null>(null);
  const plotWidth = Math.max(10, width - MARGIN.left - MARGIN.right);
  const plotHeight = HEIGHT - MARGIN.top - MARGIN.bottom;
  const values = points.map((point) => seriesValue(point, series));
  const bars = series === "monthlyReturn";
  const reference = series === "value" ? points.map((point) => point.investedCapital) : [];
  const axis = valueAxis([...values, ...reference], bars);
  const slot = plotWidth / Math.max(1, points.length);
  const x = (index: number) => (bars ? MARGIN.left + slot * (index + 0.5) : MARGIN.left + (points.length > 1 ? (index * plotWidth) / (points.length - 1) : plotWidth / 2));
  const y = (value: number) => MARGIN.top + ((axis.max - value) / (axis.max - axis.min || 1)) * plotHeight;
  const xs = points.map((_, index) => x(index));
  const line = monotonePath(values.map((value, index) => ({ x: xs[index], y: y(value) })));
  const baseline = y(Math.max(axis.min, Math.min(axis.max, 0)));
  const area = points.length > 1 ? `${line} L${xs[xs.length - 1]},${MARGIN.top + plotHeight} L${xs[0]},${MARGIN.top + plotHeight} Z` : "";
  const labels = labelledIndexes(points.length, plotWidth);
  const hovered = hover !== null ? points[hover] : null;
  const tooltipOnLeft = hover !== null && xs[hover] > MARGIN.left + plotWidth / 2;
  return (
    <div ref={ref} className="wallet-chart" onMouseLeave={() => setHover(null)}>
      <svg
        width={width}
        height={HEIGHT}
        role="img"
        aria-label={label}
        onMouseMove={(event) => {
          const box = event.currentTarget.getBoundingClientRect();
          if (points.length > 0) setHover(nearestIndex(xs, event.clientX - box.left));
        }}
      >
        {axis.ticks.map((tick) => (
          <g key={tick}>
            <line x1={MARGIN.left} x2={MARGIN.left + plotWidth} y1={y(tick)} y2={y(tick)} className="wallet-chart__grid" />
            <text x={MARGIN.left - 8} y={y(tick) + 4} textAnchor="end" className="wallet-chart__tick">
              {formatTick(tick)}
            </text>
          </g>
        ))}
        {labels.map((index) => (
          <text key={index} x={xs[index]} y={HEIGHT - 10} textAnchor={index === points.length - 1 ? "end" : "middle"} className="wallet-chart__tick">
            {formatMonth(points[index].referenceMonth)}
          </text>
        ))}
        {bars ? (
          values.map((value, index) => {
            const w = barWidth(slot);
            const top = Math.min(y(value), baseline);
            return (
              <rect
                key={points[index].id}
                x={xs[index] - w / 2}
                y={top}
                width={w}
                height={Math.max(1, Math.abs(y(value) - baseline))}
                rx={3}
                className={value >= 0 ? "wallet-chart__bar" : "wallet-chart__bar wallet-chart__bar--negative"}
                opacity={points[index].isEstimated ? 0.45 : 1}
              />
            );
          })
        ) : (
          <>
            {area && <path d={area} className="wallet-chart__area" />}
            {reference.length > 1 && (
              <path d={monotonePath(reference.map((value, index) => ({ x: xs[index], y: y(value) })))} className="wallet-chart__reference" />
            )}
            <path d={line} className="wallet-chart__line" />
            {points.length <= MAX_DOTTED_POINTS &&
              points.map((point, index) => (
                <circle
                  key={point.id}
                  cx={xs[index]}
                  cy={y(values[index])}
                  r={3.2}
                  className={point.isEstimated ? "wallet-chart__dot wallet-chart__dot--estimated" : "wallet-chart__dot"}
                />
              ))}
          </>
        )}
        {hover !== null && <line x1={xs[hover]} x2={xs[hover]} y1={MARGIN.top} y2={MARGIN.top + plotHeight} className="wallet-chart__cursor" />}
      </svg>
      {hovered && hover !== null && (
        <div
          className="wallet-chart__tooltip"
          style={tooltipOnLeft ? { right: width - xs[hover] + 12, top: MARGIN.top } : { left: xs[hover] + 12, top: MARGIN.top }}
        >
          <strong>{formatMonth(hovered.referenceMonth)}</strong>
          <span>{formatValue(values[hover])}</span>
          {hovered.isEstimated && <em>{estimatedLabel}</em>}
        </div>
      )}
    </div>
  );
}
