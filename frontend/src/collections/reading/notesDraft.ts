// The notes dialog's starting list: an older book's summary becomes its first note.
import { NOTE_COLORS, type ReadingItem, type ReadingNote } from "./types";

export interface NotesDraft {
  notes: ReadingNote[];
  /** The summary was turned into a note: the draft already counts as changed. */
  fromSummary: boolean;
}

export function startNotesDraft(item: ReadingItem, summaryTitle: string): NotesDraft {
  const summary = item.summary.trim();
  if (item.notes.length > 0 || summary === "") return { notes: item.notes, fromSummary: false };
  return { notes: [{ id: crypto.randomUUID(), title: summaryTitle, content: summary, color: NOTE_COLORS[0] }], fromSummary: true };
}

/** The book as the notes dialog saves it: the notes change, the older summary is kept as it was. */
export function bookWithNotes(item: ReadingItem, notes: readonly ReadingNote[]): ReadingItem {
  return { ...item, notes: [...notes] };
}
