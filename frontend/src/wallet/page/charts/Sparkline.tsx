import { monotonePath, valueAxis } from "../../charts/chartMath";
import { useWidth } from "./useWidth";

const HEIGHT = 76;
const PAD = 6;

/** A small line of values with a dashed reference line; the last point carries a dot. */
export function Sparkline({ values, reference, color, label }: { values: readonly number[]; reference: readonly number[]; color: string; label: string }) {
  const [ref, width] = useWidth<HTMLDivElement>(220);
  const axis = valueAxis([...values, ...reference]);
  const x = (index: number) => PAD + (index * (width - 2 * PAD)) / Math.max(1, values.length - 1);
  const y = (value: number) => PAD + ((axis.max - value) / (axis.max - axis.min || 1)) * (HEIGHT - 2 * PAD);
  const line = monotonePath(values.map((value, index) => ({ x: x(index), y: y(value) })));
  const dashed = monotonePath(reference.map((value, index) => ({ x: x(index), y: y(value) })));
  const last = values.length - 1;
  return (
    <div ref={ref} className="wallet-sparkline">
      <svg width={width} height={HEIGHT} role="img" aria-label={label}>
        <path d={dashed} fill="none" stroke="rgba(255,255,255,.35)" strokeDasharray="4 4" strokeWidth={1.2} />
        <path d={line} fill="none" stroke={color} strokeWidth={2} />
        <circle cx={x(last)} cy={y(values[last])} r={3.5} fill={color} />
      </svg>
    </div>
  );
}
