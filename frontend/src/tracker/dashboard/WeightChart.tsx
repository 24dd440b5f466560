import { useI18n } from "../../shell/i18n/LanguageProvider";
import { lineChart, slotPosition, spreadIndexes, weightAxis } from "../charts/lineChart";
import { formatNumber, monthName } from "../../shell/format";
import type { SeriesPoint } from "./stats";

const BOX = { width: 680, height: 220, left: 34, right: 34, top: 18, bottom: 18 };

/** The weights of the period over its 12 months or its days, with today marked in the current period. */
export function WeightChart({ points, slots, yearView, todayIndex }: { points: readonly SeriesPoint[]; slots: number; yearView: boolean; todayIndex: number | null }) {
  const { t, locale } = useI18n();
  if (points.length < 2) return <p className="tracker-chart__empty">{t("tracker.dashboard.weightEmpty")}</p>;
  const axis = weightAxis(points.map((point) => point.value));
  const chart = lineChart(
    points.map((point) => ({ position: slotPosition(point.index, slots), value: point.value })),
    BOX,
    axis.min,
    axis.max,
  );
  const xOf = (index: number) => BOX.left + slotPosition(index, slots) * (BOX.width - BOX.left - BOX.right);
  const labels = yearView
    ? Array.from({ length: 12 }, (_, index) => ({ index, text: monthName(locale, index + 1, "short").slice(0, 3) }))
    : spreadIndexes(slots, Math.min(6, Math.max(2, slots))).map((index) => ({ index, text: String(index + 1) }));
  return (
    <svg className="tracker-chart tracker-chart--weight" viewBox={`0 0 ${BOX.width} ${BOX.height + 22}`} role="img" aria-label={t("tracker.dashboard.weightTrend")}>
      <defs>
        <linearGradient id="tracker-weight-area" x1="0" x2="0" y1="0" y2="1">
          <stop offset="0%" stopColor="var(--earth)" stopOpacity="0.38" />
          <stop offset="100%" stopColor="var(--earth)" stopOpacity="0" />
        </linearGradient>
      </defs>
      {axis.labels.map((value) => (
        <g key={value} className="tracker-chart__grid">
          <line x1={BOX.left} x2={BOX.width - BOX.right} y1={chart.yOf(value)} y2={chart.yOf(value)} />
          <text x={2} y={chart.yOf(value) + 4}>
            {formatNumber(locale, value, 1)}
          </text>
        </g>
      ))}
      {todayIndex !== null && <line className="tracker-chart__today" x1={xOf(todayIndex)} x2={xOf(todayIndex)} y1={BOX.top} y2={BOX.height - BOX.bottom} />}
      <path className="tracker-chart__area" d={chart.area} fill="url(#tracker-weight-area)" />
      <path className="tracker-chart__line" d={chart.line} />
      {chart.points.map((point, index) => (
        <circle key={index} className="tracker-chart__dot" cx={point.x} cy={point.y} r={3.5}>
          <title>{`${formatNumber(locale, point.value, 1)} kg`}</title>
        </circle>
      ))}
      {labels.map((label) => (
        <text key={label.index} className="tracker-chart__label" x={xOf(label.index)} y={BOX.height + 14} textAnchor="middle">
          {label.text}
        </text>
      ))}
    </svg>
  );
}
