// Line icons of the files page.
import type { DeviceType } from "../types";

const frame = { width: 18, height: 18, viewBox: "0 0 24 24", fill: "none", stroke: "currentColor", strokeWidth: 1.7, strokeLinecap: "round", strokeLinejoin: "round" } as const;

export function DeviceTypeIcon({ type, color }: { type: DeviceType; color?: string }) {
  const style = color ? { color } : undefined;
  switch (type) {
    case "Mac":
      return (
        <svg {...frame} style={style} aria-hidden="true">
          <rect x="4" y="5" width="16" height="11" rx="1.5" />
          <path d="M2 19h20" />
        </svg>
      );
    case "PC":
      return (
        <svg {...frame} style={style} aria-hidden="true">
          <rect x="3" y="4" width="18" height="12" rx="1.5" />
          <path d="M9 20h6M12 16v4" />
        </svg>
      );
    case "NAS":
      return (
        <svg {...frame} style={style} aria-hidden="true">
          <rect x="4" y="3" width="16" height="18" rx="2" />
          <path d="M8 8h8M8 12h8M8 16h3" />
        </svg>
      );
    case "SSD":
    case "USB":
    case "HDD":
      return (
        <svg {...frame} style={style} aria-hidden="true">
          <rect x="3" y="7" width="18" height="10" rx="2" />
          <circle cx="17" cy="12" r="1.2" />
        </svg>
      );
    case "Cloud":
      return (
        <svg {...frame} style={style} aria-hidden="true">
          <path d="M7 18h10a4 4 0 0 0 .5-7.97A6 6 0 0 0 6.1 9.5 4.25 4.25 0 0 0 7 18z" />
        </svg>
      );
    default:
      return (
        <svg {...frame} style={style} aria-hidden="true">
          <rect x="5" y="5" width="14" height="14" rx="3" />
        </svg>
      );
  }
}

export function FolderGlyph() {
  return (
    <svg {...frame} width={16} height={16} aria-hidden="true">
      <path d="M3 7a2 2 0 0 1 2-2h4l2 2h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z" />
    </svg>
  );
}

export function FileGlyph() {
  return (
    <svg {...frame} width={16} height={16} aria-hidden="true">
      <path d="M6 3h8l4 4v14H6z" />
      <path d="M14 3v4h4" />
    </svg>
  );
}

export function Spinner() {
  return <span className="fx-spinner" aria-hidden="true" />;
}
