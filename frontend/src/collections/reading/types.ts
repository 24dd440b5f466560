// Books of the reading list, their value lists and their sticky notes.
import { hexColorOr } from "../../data/color";

export const READING_STATUSES = [
  { value: "letto", key: "reading.status.read" },
  { value: "letto-parzialmente", key: "reading.status.partiallyRead" },
  { value: "da-leggere", key: "reading.status.toRead" },
  { value: "in-lettura", key: "reading.status.inProgress" },
  { value: "da-comprare", key: "reading.status.toBuy" },
] as const;

export const READING_RATINGS = [
  { value: "pessimo", key: "reading.rating.bad" },
  { value: "discreto", key: "reading.rating.ok" },
  { value: "buono", key: "reading.rating.good" },
  { value: "molto-bello", key: "reading.rating.great" },
] as const;

export const READING_CATEGORIES = [
  { value: "crescita-personale", key: "reading.category.personalGrowth" },
  { value: "business-carriera", key: "reading.category.business" },
  { value: "finanza-investimenti", key: "reading.category.finance" },
  { value: "marketing-vendita", key: "reading.category.marketing" },
  { value: "narrazione-romanzo", key: "reading.category.novel" },
  { value: "fantasy-fantascienza", key: "reading.category.fantasy" },
  { value: "biografie", key: "reading.category.biographies" },
  { value: "storia-politica", key: "reading.category.history" },
  { value: "cultura-generale", key: "reading.category.generalCulture" },
  { value: "psicologia", key: "reading.category.psychology" },
  { value: "filosofia-spiritualita", key: "reading.category.philosophy" },
  { value: "salute-benessere", key: "reading.category.health" },
  { value: "produttivita-organizzazione", key: "reading.category.productivity" },
  { value: "tecnologia-scienza", key: "reading.category.tech" },
  { value: "altro", key: "reading.category.other" },
] as const;

export const NOTE_COLORS = ["#f9e566", "#f9a8b8", "#a8d8f9", "#a8f9c2", "#f9c9a8", "#d4a8f9"] as const;

export interface ReadingNote {
  id: string;
  title: string;
  content: string;
  color: string;
}

export interface ReadingItem {
  id: string;
  status: string;
  title: string;
  readingYear: number | null;
  rating: string | null;
  category: string;
  summary: string;
  notes: ReadingNote[];
  createdAt: string;
  updatedAt: string;
}

/** What a save needs; an item without id is new. */
export type ReadingItemInput = Omit<ReadingItem, "id" | "createdAt" | "updatedAt"> & { id?: string | null };

export const NEW_READING_ITEM: ReadingItemInput = {
  status: "da-leggere",
  title: "",
  readingYear: null,
  rating: null,
  category: "crescita-personale",
  summary: "",
  notes: [],
};

/** The dictionary key of a stored value of one of the lists; unknown values read as "not defined". */
export function valueLabelKey(list: ReadonlyArray<{ value: string; key: string }>, value: string | null): string {
  return list.find((entry) => entry.value === value)?.key ?? "reading.undefined";
}

/** The colour a new note takes on a book that has `count` notes. */
export const noteColorAt = (count: number): string => NOTE_COLORS[count % NOTE_COLORS.length];

/** Stored notes: only objects whose four fields are texts; unreadable JSON is no notes. */
export function parseReadingNotes(stored: unknown[]): ReadingNote[] {
  return stored.filter((value): value is ReadingNote => {
    if (typeof value !== "object" || value === null) return false;
    const note = value as Record<string, unknown>;
    return ["id", "title", "content", "color"].every((field) => typeof note[field] === "string");
  }).map(({ id, title, content, color }) => ({ id, title, content, color: hexColorOr(color, NOTE_COLORS[0]) }));
}
