export const COLUMN_ICONS = ["diamond-solid", "circle-solid", "circle-outline", "circle-dashed", "triangle-solid", "ring"] as const;

export type ColumnIconKey = (typeof COLUMN_ICONS)[number];

/** The key of each icon's name in the interface language. */
export const COLUMN_ICON_LABEL_KEYS: Readonly<Record<ColumnIconKey, string>> = {
  "diamond-solid": "board.icon.diamondSolid",
  "circle-solid": "board.icon.circleSolid",
  "circle-outline": "board.icon.circleOutline",
  "circle-dashed": "board.icon.circleDashed",
  "triangle-solid": "board.icon.triangleSolid",
  ring: "board.icon.ring",
};

function shape(icon: string) {
  switch (icon) {
    case "diamond-solid":
      return <path d="M12 4.5 19.5 12 12 19.5 4.5 12Z" fill="currentColor" />;
    case "circle-solid":
      return <circle cx="12" cy="12" r="7" fill="currentColor" />;
    case "circle-outline":
      return <circle cx="12" cy="12" r="6.5" fill="none" stroke="currentColor" strokeWidth="2" />;
    case "circle-dashed":
      return (
        <circle
          cx="12"
          cy="12"
          r="6.5"
          fill="none"
          stroke="currentColor"
          strokeWidth="2"
          strokeDasharray="3.2 2.4"
          strokeLinecap="round"
        />
      );
    case "triangle-solid":
      return <path d="M12 5 19 18H5Z" fill="currentColor" />;
    default:
      return (
        <>
          <circle cx="12" cy="12" r="6.5" fill="none" stroke="currentColor" strokeWidth="2" />
          <circle cx="12" cy="12" r="2.25" fill="currentColor" />
        </>
      );
  }
}

/** A phase's icon in its colour; unknown keys draw as "ring". */
export function ColumnIcon({ icon, color, size = 16 }: { icon: string; color: string; size?: number }) {
  return (
    <svg className="board-column-icon" viewBox="0 0 24 24" width={size} height={size} style={{ color }} aria-hidden="true">
      {shape(icon)}
    </svg>
  );
}
