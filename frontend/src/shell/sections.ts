export const HEADER_SECTIONS = [
  { id: "home", labelKey: "nav.home" },
  { id: "tracker", labelKey: "nav.tracker" },
  { id: "nutrition", labelKey: "nav.nutrition" },
  { id: "recipes", labelKey: "nav.recipes" },
  { id: "measurements", labelKey: "nav.measurements" },
  { id: "subscriptions", labelKey: "nav.subscriptions" },
  { id: "workout", labelKey: "nav.workout" },
  { id: "reading", labelKey: "nav.reading" },
  { id: "goals", labelKey: "nav.goals" },
  { id: "wardrobe", labelKey: "nav.wardrobe" },
  { id: "files", labelKey: "nav.files" },
  { id: "wallet", labelKey: "nav.wallet" },
  { id: "board", labelKey: "nav.board" },
] as const;

export type HeaderSectionId = (typeof HEADER_SECTIONS)[number]["id"];

export type SectionId = HeaderSectionId | "timeline" | "todo" | "privacy" | "cookie" | "terms";

export const START_SECTION: SectionId = "home";

const HEADER_IDS: ReadonlySet<string> = new Set(HEADER_SECTIONS.map((section) => section.id));

export function isHeaderSectionId(value: unknown): value is HeaderSectionId {
  return typeof value === "string" && HEADER_IDS.has(value);
}

/** The header entry that stands for a section: the board views share one; legal pages have none. */
export function headerEntryOf(section: SectionId): HeaderSectionId | null {
  if (section === "timeline" || section === "todo") return "board";
  return isHeaderSectionId(section) ? section : null;
}
