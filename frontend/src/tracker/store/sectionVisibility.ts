// Which sections the day dialog shows (local storage); every flag not stored as false is shown.
import { readStoredJson, writeStoredJson } from "../../shell/storage";
import { isPlainObject } from "../../shell/isPlainObject";

export const SECTION_VISIBILITY_KEY = "quorvel.tracker-section-visibility";
export const DAY_SECTIONS = ["weight", "sport", "habits", "nutrition", "notes"] as const;
export type DaySection = (typeof DAY_SECTIONS)[number];
export type SectionVisibility = Record<DaySection, boolean>;

export function normalizeSectionVisibility(value: unknown): SectionVisibility {
  const stored = isPlainObject(value) ? value : {};
  return Object.fromEntries(DAY_SECTIONS.map((section) => [section, stored[section] !== false])) as SectionVisibility;
}

export function loadSectionVisibility(): SectionVisibility {
  return normalizeSectionVisibility(readStoredJson(SECTION_VISIBILITY_KEY));
}

export function saveSectionVisibility(visibility: SectionVisibility): void {
  writeStoredJson(SECTION_VISIBILITY_KEY, visibility);
}
