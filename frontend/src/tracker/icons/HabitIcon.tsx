import { LineIcon, dot } from "./LineIcon";

// Line drawings of the thirty habit icons, 24 × 24, stroked in the habit's colour.

export const HABIT_ICON_PATHS: Readonly<Record<string, string>> = {
  workout: "M6 8v8M18 8v8M3 10v4M21 10v4M6 12h12",
  walk: `${dot(13, 4.5, 1.5)}M10 21l2-6 3 3v3M12 15l-1-5 4 1 2 3M11 10l-3 2-1 3`,
  run: `${dot(15, 4.5, 1.5)}M5 20l4-4 3 1M9 16l2-5 4 2 3-1M11 11l-2-2-3 1`,
  book: "M4 5h6a2 2 0 0 1 2 2v13a2 2 0 0 0-2-2H4zM20 5h-6a2 2 0 0 0-2 2v13a2 2 0 0 1 2-2h6z",
  sparkle: "M11 3l1.8 5.2L18 10l-5.2 1.8L11 17l-1.8-5.2L4 10l5.2-1.8zM19 15l.8 2.2L22 18l-2.2.8L19 21l-.8-2.2L16 18l2.2-.8z",
  mindfulness: `${dot(12, 5.5, 2)}M5 19c2-1 4.5-1.5 7-1.5s5 .5 7 1.5M8 16l4-6 4 6M5 13l3 3M19 13l-3 3`,
  circle: dot(12, 12, 8),
  pills: "M4.9 13.1l8.2-8.2a4 4 0 0 1 5.7 5.7l-8.2 8.2a4 4 0 0 1-5.7-5.7zM9 9l6 6",
  ban: `${dot(12, 12, 9)}M5.6 5.6l12.8 12.8`,
  droplet: "M12 3c3 4 6 7.5 6 11a6 6 0 0 1-12 0c0-3.5 3-7 6-11z",
  leaf: "M5 19c0-8 6-14 15-14c0 9-6 15-14 15M5 19l8-8",
  heart: "M12 20s-7-4.5-7-10a4 4 0 0 1 7-2.6A4 4 0 0 1 19 10c0 5.5-7 10-7 10z",
  moon: "M20 14.5A8 8 0 1 1 9.5 4a6.5 6.5 0 0 0 10.5 10.5z",
  sun: `${dot(12, 12, 4)}M12 2v2M12 20v2M4.9 4.9l1.4 1.4M17.7 17.7l1.4 1.4M2 12h2M20 12h2M4.9 19.1l1.4-1.4M17.7 6.3l1.4-1.4`,
  bed: `M3 18V7M3 14h18v4M21 14v-2a3 3 0 0 0-3-3h-7v5${dot(7, 11, 1.5)}`,
  utensils: "M7 3v8M4 3v5a3 3 0 0 0 6 0V3M7 11v10M17 3c-2 2-2 6 0 8v10",
  coffee: "M5 8h11v6a5 5 0 0 1-5 5h-1a5 5 0 0 1-5-5zM16 10h2a2 2 0 0 1 0 4h-2M8 3v2M12 3v2",
  bicycle: `${dot(6, 17, 3)}${dot(18, 17, 3)}M6 17l4-7h5l3 7M10 10l2 7M14 6h3`,
  swim: `M3 17c2 0 2-1.5 4.5-1.5S10 17 12 17s2-1.5 4.5-1.5S19 17 21 17M3 21c2 0 2-1.5 4.5-1.5S10 21 12 21s2-1.5 4.5-1.5S19 21 21 21${dot(16, 7, 1.5)}M7 13l4-4 3 2 3 2`,
  music: `M9 18V5l11-2v13${dot(6, 18, 3)}${dot(17, 16, 3)}`,
  pencil: "M4 20l4-1L19 8l-3-3L5 16zM14 7l3 3",
  brush: "M14 4l6 6-7 7-6-6zM7 11c-2 1-3 3-3 5 0 2-1 3-2 4 3 0 7 0 8-3",
  instruments: "M14.7 6.3a4 4 0 0 0-5.4 5.4L4 17l3 3 5.3-5.3a4 4 0 0 0 5.4-5.4l-2.5 2.5-2.5-2.5z",
  gamepad: "M6 9h12a4 4 0 0 1 4 4v1a3 3 0 0 1-5.4 1.8L15 14H9l-1.6 1.8A3 3 0 0 1 2 14v-1a4 4 0 0 1 4-4zM7 11v3M5.5 12.5h3M15 12h.01M17.5 13h.01",
  camera: `M4 8h3l2-3h6l2 3h3v11H4z${dot(12, 13.5, 3.5)}`,
  money: `M3 7h18v10H3z${dot(12, 12, 2.5)}M6 10v4M18 10v4`,
  badge: `${dot(12, 12, 9)}${dot(12, 12, 5)}${dot(12, 12, 1)}`,
  star: "M12 3l2.7 5.6 6.2.9-4.5 4.3 1.1 6.1L12 17l-5.5 2.9 1.1-6.1L3.1 9.5l6.2-.9z",
  flame: "M12 21a6 6 0 0 0 6-6c0-4-3-6-4-10-2 2-3 4-3 6-1-1-2-2-2-4-2 2-3 5-3 8a6 6 0 0 0 6 6z",
  bolt: "M13 2L4 14h7l-1 8 9-12h-7z",
};

export function HabitIcon({ iconKey, color, size = 18 }: { iconKey: string; color: string; size?: number }) {
  return <LineIcon className="tracker-habit-icon" d={HABIT_ICON_PATHS[iconKey] ?? HABIT_ICON_PATHS.star} color={color} size={size} />;
}
