import { nowIso, openRepositoryDatabase } from "../../data";
import type { ImageTag } from "../model/types";
import { numberOrNull, text, type Row } from "./rows";
import { hexColorOr } from "../../data/color";
import { DEFAULT_HABIT_COLOR } from "../model/habits";

const toTag = (row: Row): ImageTag => ({
  id: text(row.id),
  name: text(row.name),
  color: hexColorOr(row.color, DEFAULT_HABIT_COLOR),
  position: numberOrNull(row.position) ?? 0,
});

export async function loadTrackerImageTags(): Promise<ImageTag[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>("SELECT id, name, color, position FROM tracker_image_tags ORDER BY position, created_at, id");
  return rows.map(toTag);
}

/** Adds a tag at the end; a blank name, or a name already used (in any case), adds nothing. */
export async function createTrackerImageTag({ name, color }: { name: string; color: string }): Promise<void> {
  const trimmed = name.trim();
  if (trimmed === "") return;
  const database = await openRepositoryDatabase();
  const now = nowIso();
  await database.execute(
    `INSERT INTO tracker_image_tags (id, name, color, position, created_at, updated_at)
     VALUES ($1, $2, $3, (SELECT COALESCE(MAX(position), -1) + 1 FROM tracker_image_tags), $4, $4)
     ON CONFLICT DO NOTHING`,
    [crypto.randomUUID(), trimmed, color.trim(), now],
  );
}

export async function updateTrackerImageTag({ id, name, color }: { id: string; name: string; color: string }): Promise<void> {
  const trimmed = name.trim();
  if (trimmed === "") return;
  const database = await openRepositoryDatabase();
  await database.execute("UPDATE tracker_image_tags SET name = $1, color = $2, updated_at = $3 WHERE id = $4", [
    trimmed,
    color.trim(),
    nowIso(),
    id,
  ]);
}

/** Takes the tag off its photos, then deletes it. */
export async function deleteTrackerImageTag(id: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await database.transaction(async (transaction) => {
    await transaction.execute("UPDATE tracker_images SET tag_id = NULL, updated_at = $1 WHERE tag_id = $2", [nowIso(), id]);
    await transaction.execute("DELETE FROM tracker_image_tags WHERE id = $1", [id]);
  });
}
