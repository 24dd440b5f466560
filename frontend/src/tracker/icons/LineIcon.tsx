// A 24 × 24 line drawing, stroked in one colour.

/** A circle as path data. */
export const dot = (x: number, y: number, r: number) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0`;

export function LineIcon({
  d,
  color = "currentColor",
  size,
  strokeWidth = 2,
  className,
}: {
  d: string;
  color?: string;
  size: number;
  strokeWidth?: number;
  className: string;
}) {
  return (
    <svg
      className={className}
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke={color}
      strokeWidth={strokeWidth}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      <path d={d} />
    </svg>
  );
}
