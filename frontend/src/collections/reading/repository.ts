// The reading_items table.
import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import { newId } from "../../data/repository-helpers";
import { jsonList, numberOrNull, text, textOrNull, type Row } from "../../data/row-values";
import { parseReadingNotes, type ReadingItem, type ReadingItemInput } from "./types";

const toReadingItem = (row: Row): ReadingItem => ({
  id: text(row.id),
  status: text(row.status),
  title: text(row.title),
  readingYear: numberOrNull(row.reading_year),
  rating: textOrNull(row.rating),
  category: text(row.category),
  summary: text(row.summary),
  notes: parseReadingNotes(jsonList(row.notes ?? "[]")),
  createdAt: text(row.created_at),
  updatedAt: text(row.updated_at),
});

export async function loadReadingItems(): Promise<ReadingItem[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>("SELECT * FROM reading_items ORDER BY updated_at DESC, title COLLATE NOCASE");
  return rows.map(toReadingItem);
}

const SAVE_READING_ITEM = `INSERT INTO reading_items (id, status, title, reading_year, rating, category, summary, notes, created_at, updated_at)
  VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $9)
  ON CONFLICT(id) DO UPDATE SET status = excluded.status, title = excluded.title, reading_year = excluded.reading_year,
    rating = excluded.rating, category = excluded.category, summary = excluded.summary, notes = excluded.notes,
    updated_at = excluded.updated_at`;

export async function saveReadingItem(item: ReadingItemInput): Promise<string> {
  const database = await openRepositoryDatabase();
  const id = newId(item.id);
  const year = item.readingYear !== null && Number.isFinite(item.readingYear) ? Math.trunc(item.readingYear) : null;
  await database.execute(SAVE_READING_ITEM, [
    id,
    item.status,
    item.title.trim(),
    year,
    item.rating || null,
    item.category,
    item.summary.trim(),
    JSON.stringify(item.notes.map(({ id: noteId, title, content, color }) => ({ id: noteId, title: title.trim(), content: content.trim(), color }))),
    nowIso(),
  ]);
  return id;
}

export async function deleteReadingItem(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (transaction) => {
    await recordDeletion(transaction, "reading_items", id);
    await transaction.execute("DELETE FROM reading_items WHERE id = $1", [id]);
  });
}
