import { nowIso, openRepositoryDatabase } from "../../data";
import type { TrackerImage } from "../model/types";
import { text, textOrNull, type Row } from "./rows";

export const MAX_IMAGES_PER_DAY = 10;
export const UNSUPPORTED_IMAGE_MESSAGE = "L'immagine non è in un formato supportato (PNG, JPEG o WebP).";

const DATA_URL = /^data:image\/(png|jpeg|webp);base64,[A-Za-z0-9+/]+={0,2}$/;

/** Only an inline PNG, JPEG or WebP picture is ever stored or shown: never an address to load. */
export function isImageDataUrl(value: unknown): value is string {
  return typeof value === "string" && DATA_URL.test(value);
}

const toImage = (row: Row): TrackerImage => ({
  id: text(row.id),
  date: text(row.date),
  imageDataUrl: text(row.image_data_url),
  tagId: textOrNull(row.tag_id),
  createdAt: text(row.created_at),
});

const COLUMNS = "id, date, image_data_url, tag_id, created_at";

/** A date's photos by creation, or every photo, newest date first. */
export async function loadTrackerImages(date?: string): Promise<TrackerImage[]> {
  const database = await openRepositoryDatabase();
  const rows =
    date === undefined
      ? await database.select<Row>(`SELECT ${COLUMNS} FROM tracker_images ORDER BY date DESC, created_at, id`)
      : await database.select<Row>(`SELECT ${COLUMNS} FROM tracker_images WHERE date = $1 ORDER BY created_at, id`, [date]);
  return rows.map(toImage);
}

/** The photos of the dates between two dates (inclusive), newest date first. */
export async function loadTrackerImagesBetween(from: string, to: string): Promise<TrackerImage[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(
    `SELECT ${COLUMNS} FROM tracker_images WHERE date BETWEEN $1 AND $2 ORDER BY date DESC, created_at, id`,
    [from, to],
  );
  return rows.map(toImage);
}

/** The number of photos of each date between two dates. */
export async function loadTrackerImageCounts(from: string, to: string): Promise<Record<string, number>> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<{ date: string; count: number }>(
    "SELECT date, COUNT(*) AS count FROM tracker_images WHERE date BETWEEN $1 AND $2 GROUP BY date",
    [from, to],
  );
  return Object.fromEntries(rows.map((row) => [row.date, row.count]));
}

/** Adds a photo to the date; nothing (null) once the date holds ten. Returns the new id. */
export async function addTrackerImage({ date, imageDataUrl }: { date: string; imageDataUrl: string }): Promise<string | null> {
  if (!isImageDataUrl(imageDataUrl)) throw new Error(UNSUPPORTED_IMAGE_MESSAGE);
  const database = await openRepositoryDatabase();
  return database.transaction(async (transaction) => {
    const [{ count }] = await transaction.select<{ count: number }>("SELECT COUNT(*) AS count FROM tracker_images WHERE date = $1", [date]);
    if (count >= MAX_IMAGES_PER_DAY) return null;
    const id = crypto.randomUUID();
    const now = nowIso();
    await transaction.execute(
      "INSERT INTO tracker_images (id, date, image_data_url, tag_id, created_at, updated_at) VALUES ($1, $2, $3, NULL, $4, $4)",
      [id, date, imageDataUrl, now],
    );
    return id;
  });
}

export async function deleteTrackerImage(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("DELETE FROM tracker_images WHERE id = $1", [id]);
}

export async function setTrackerImageTag(id: string, tagId: string | null): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.execute("UPDATE tracker_images SET tag_id = $1, updated_at = $2 WHERE id = $3", [tagId?.trim() || null, nowIso(), id]);
}
