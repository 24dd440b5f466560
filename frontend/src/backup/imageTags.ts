// Photo tags are unique by name, and the seeded ones get new ids in every profile: a file's
// tag named like one of this database's takes that tag's id, and so do the file's photos
// that carry it, so a backup restored into another profile keeps its photos tagged.
import type { SqlDatabase } from "../host";
import type { BackupRow } from "../data/backupSections";

/** The case folding of SQLite's NOCASE: ASCII letters only. */
export const foldAscii = (value: string) => value.replace(/[A-Z]/g, (letter) => letter.toLowerCase());

export async function adoptExistingImageTags(
  database: SqlDatabase,
  rows: ReadonlyMap<string, readonly BackupRow[]>,
): Promise<ReadonlyMap<string, readonly BackupRow[]>> {
  const tags = rows.get("trackerImageTags");
  if (!tags || tags.length === 0) return rows;
  const existing = await database.select<{ id: string; name: string }>("SELECT id, name FROM tracker_image_tags");
  const ids = new Set(existing.map((tag) => tag.id));
  const byName = new Map(existing.map((tag) => [foldAscii(tag.name), tag.id]));
  const adopted = new Map<string, string>();
  for (const tag of tags) {
    if (typeof tag.id !== "string" || typeof tag.name !== "string" || ids.has(tag.id)) continue;
    const same = byName.get(foldAscii(tag.name));
    if (same !== undefined) adopted.set(tag.id, same);
  }
  if (adopted.size === 0) return rows;
  const adoptedId = (value: unknown) => (typeof value === "string" ? adopted.get(value) : undefined);
  const next = new Map(rows);
  next.set(
    "trackerImageTags",
    tags.map((tag) => {
      const id = adoptedId(tag.id);
      return id === undefined ? tag : { ...tag, id };
    }),
  );
  const images = rows.get("trackerImages");
  if (images) {
    next.set(
      "trackerImages",
      images.map((image) => {
        const tagId = adoptedId(image.tag_id);
        return tagId === undefined ? image : { ...image, tag_id: tagId };
      }),
    );
  }
  return next;
}
