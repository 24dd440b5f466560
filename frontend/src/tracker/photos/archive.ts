// Which photos the archive shows and how they are grouped.
import { fullDate, localClock } from "../../shell/format";
import type { ImageTag, TrackerImage } from "../model/types";

export type ArchiveOrder = "newest" | "oldest";

export interface ArchiveGroup {
  date: string;
  photos: TrackerImage[];
}

/** Photos by date in the chosen order; with a known tag, only the photos carrying it (and their dates). */
export function archiveGroups(photos: readonly TrackerImage[], tags: readonly ImageTag[], tagId: string, order: ArchiveOrder): ArchiveGroup[] {
  const filterTag = tags.some((tag) => tag.id === tagId) ? tagId : "";
  const groups = new Map<string, TrackerImage[]>();
  for (const photo of photos) {
    if (filterTag !== "" && photo.tagId !== filterTag) continue;
    groups.set(photo.date, [...(groups.get(photo.date) ?? []), photo]);
  }
  const sorted = [...groups].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  if (order === "newest") sorted.reverse();
  return sorted.map(([date, list]) => ({ date, photos: list }));
}

/** Every photo, newest first: by date, then by creation time. */
export function newestFirst(photos: readonly TrackerImage[]): TrackerImage[] {
  return [...photos].sort((a, b) => (a.date !== b.date ? (a.date < b.date ? 1 : -1) : a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0));
}

/** How many more photos a date takes. */
export const roomLeft = (stored: number, max: number) => Math.max(0, max - stored);

/** A photo in the compare dialog's pickers: its day and the local time it was added. */
export const photoChoiceLabel = (locale: string, photo: Pick<TrackerImage, "date" | "createdAt">) =>
  `${fullDate(locale, photo.date)} · ${localClock(locale, photo.createdAt)}`;
