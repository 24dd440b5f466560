// Board defaults that the schema routine's repairs and the board repositories share.

export const DEFAULT_COLUMN_COLOR = "#5450ff";
export const ARCHIVE_COLUMN_NAME = "Archiviato";

export const DEFAULT_BOARD_COLUMNS: readonly { name: string; color: string; icon: string }[] = [
  { name: "Da fare", color: "#6f6f76", icon: "circle-dashed" },
  { name: "In corso", color: "#5450ff", icon: "circle-solid" },
  { name: "Completato", color: "#00b886", icon: "diamond-solid" },
];

export const PROJECT_ICONS: readonly string[] = [
  "\u{1F4BC}",
  "\u{1F4DA}",
  "\u{1F3E0}",
  "\u{1F9E0}",
  "\u{1F4BB}",
  "\u{1F5C2}\u{FE0F}",
  "\u{1F3AF}",
  "\u{270D}\u{FE0F}",
];

const NAMED_COLUMNS: Readonly<Record<string, { color: string; icon: string }>> = {
  backlog: { color: "#6f6f76", icon: "circle-dashed" },
  "da fare": { color: "#6f6f76", icon: "circle-dashed" },
  "in corso": { color: "#5450ff", icon: "circle-solid" },
  "in revisione": { color: "#1f8fff", icon: "circle-outline" },
  completato: { color: "#00b886", icon: "diamond-solid" },
  archiviato: { color: "#4f5665", icon: "ring" },
};

function columnStyle(name: string, index: number): { color: string; icon: string } {
  const key = name.trim().toLowerCase();
  if (Object.hasOwn(NAMED_COLUMNS, key)) return NAMED_COLUMNS[key];
  const fallback = DEFAULT_BOARD_COLUMNS[((index % 3) + 3) % 3];
  return { color: fallback.color, icon: fallback.icon };
}

export function defaultColumnColor(name: string, index: number): string {
  return columnStyle(name, index).color;
}

export function defaultColumnIcon(name: string, index: number): string {
  return columnStyle(name, index).icon;
}

export function defaultProjectIcon(name: string, index = 0): string {
  const key = name.trim().toLowerCase();
  if (key.includes("lavor")) return PROJECT_ICONS[0];
  if (key.includes("studio")) return PROJECT_ICONS[1];
  if (key.includes("personal")) return PROJECT_ICONS[2];
  return PROJECT_ICONS[((index % 8) + 8) % 8];
}
