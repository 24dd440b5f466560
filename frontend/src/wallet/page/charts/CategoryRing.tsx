/** A ring of arc segments in the given colours, with a text in its centre; an empty ring when nothing is there. */
export function CategoryRing({ segments, center, label, size = 168 }: { segments: readonly { color: string; value: number }[]; center: string; label: string; size?: number }) {
  const total = segments.reduce((sum, segment) => sum + segment.value, 0);
  const stroke = size * 0.18;
  const radius = (size - stroke) / 2;
  const circumference = 2 * Math.PI * radius;
  let offset = 0;
  return (
    <div className="wallet-ring" role="img" aria-label={label} style={{ width: size, height: size }}>
      <svg width={size} height={size} viewBox={`0 0 ${size} ${size}`} aria-hidden="true">
        <circle cx={size / 2} cy={size / 2} r={radius} fill="none" stroke="rgba(255,255,255,.08)" strokeWidth={stroke} />
        {total > 0 &&
          segments.map((segment, index) => {
            const length = (segment.value / total) * circumference;
            const arc = (
              <circle
                key={index}
                cx={size / 2}
                cy={size / 2}
                r={radius}
                fill="none"
                stroke={segment.color}
                strokeWidth={stroke}
                strokeDasharray={`${length} ${circumference - length}`}
                strokeDashoffset={-offset}
                transform={`rotate(-90 ${size / 2} ${size / 2})`}
              />
            );
            offset += length;
            return arc;
          })}
      </svg>
      <span className="wallet-ring__center">{center}</span>
    </div>
  );
}
