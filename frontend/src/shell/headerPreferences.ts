import { HEADER_SECTIONS, headerEntryOf, isHeaderSectionId, type HeaderSectionId, type SectionId } from "./sections";
import { readStoredJson, writeStoredJson } from "./storage";

export const HEADER_VISIBILITY_KEY = "quorvel.header-section-visibility";
export const HEADER_ORDER_KEY = "quorvel.header-section-order";

export type HeaderVisibility = Readonly<Record<HeaderSectionId, boolean>>;

const DEFAULT_ORDER: readonly HeaderSectionId[] = HEADER_SECTIONS.map((section) => section.id);

/** Home shows only when stored exactly true; every other entry unless stored exactly false. */
export function normalizeHeaderVisibility(stored: unknown): HeaderVisibility {
  const record =
    stored !== null && typeof stored === "object" && !Array.isArray(stored) ? (stored as Record<string, unknown>) : {};
  const visibility = {} as Record<HeaderSectionId, boolean>;
  for (const id of DEFAULT_ORDER) {
    visibility[id] = id === "home" ? record[id] === true : record[id] !== false;
  }
  return visibility;
}

/** Known ids in stored order (first occurrence), then the missing ones in default order. */
export function normalizeHeaderOrder(stored: unknown): HeaderSectionId[] {
  const kept: HeaderSectionId[] = [];
  if (Array.isArray(stored)) {
    for (const value of stored) {
      if (isHeaderSectionId(value) && !kept.includes(value)) kept.push(value);
    }
  }
  if (kept.length === 0) return [...DEFAULT_ORDER];
  return [...kept, ...DEFAULT_ORDER.filter((id) => !kept.includes(id))];
}

export function loadHeaderVisibility(): HeaderVisibility {
  return normalizeHeaderVisibility(readStoredJson(HEADER_VISIBILITY_KEY));
}

export function saveHeaderVisibility(visibility: HeaderVisibility): void {
  writeStoredJson(HEADER_VISIBILITY_KEY, visibility);
}

export function loadHeaderOrder(): HeaderSectionId[] {
  return normalizeHeaderOrder(readStoredJson(HEADER_ORDER_KEY));
}

export function saveHeaderOrder(order: readonly HeaderSectionId[]): void {
  writeStoredJson(HEADER_ORDER_KEY, order);
}

/** The entries the header shows: visible, in order, and only those whose module is built. */
export function visibleHeaderEntries(
  order: readonly HeaderSectionId[],
  visibility: HeaderVisibility,
  built: ReadonlySet<HeaderSectionId>,
): HeaderSectionId[] {
  return order.filter((id) => visibility[id] && built.has(id));
}

/**
 * The section to show after the header changed: the current one, or home when its entry
 * is now hidden. Home itself and sections without an entry (legal pages) always stay.
 */
export function sectionAfterHeaderChange(section: SectionId, visibility: HeaderVisibility): SectionId {
  const entry = headerEntryOf(section);
  if (entry === null || entry === "home") return section;
  return visibility[entry] ? section : "home";
}

/** The order after dragging `moved` onto `target`'s place: the entries between shift by one. */
export function moveHeaderEntry(
  order: readonly HeaderSectionId[],
  moved: HeaderSectionId,
  target: HeaderSectionId,
): HeaderSectionId[] {
  const from = order.indexOf(moved);
  const to = order.indexOf(target);
  const next = [...order];
  if (from < 0 || to < 0 || from === to) return next;
  next.splice(from, 1);
  next.splice(to, 0, moved);
  return next;
}
