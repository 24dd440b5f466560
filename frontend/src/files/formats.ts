// Texts of sizes, times and paths on the files page, and the device a path suggests.
import type { Translate } from "../shell/i18n/translator";
import type { FileDevice } from "./types";

const BYTE_UNITS = ["B", "KB", "MB", "GB", "TB"];

export function formatByteSize(bytes: number, locale: string): string {
  let value = Number.isFinite(bytes) ? bytes : 0;
  let unit = 0;
  while (value >= 1000 && unit < BYTE_UNITS.length - 1) {
    value /= 1000;
    unit += 1;
  }
  const digits = unit > 0 && value < 10 ? 1 : 0;
  return `${value.toLocaleString(locale, { maximumFractionDigits: digits })} ${BYTE_UNITS[unit]}`;
}

/** "today, 14:05", "yesterday, 09:30", or the date; "—" without a time. */
export function formatScanTime(time: number | string | null | undefined, locale: string, t: Translate, now: Date = new Date()): string {
  if (time === null || time === undefined || time === "" || time === 0) return "—";
  const date = new Date(time);
  if (Number.isNaN(date.getTime())) return "—";
  // Calendar days between the two local dates (a day with a clock change is still one day).
  const days = Math.round(
    (Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) - Date.UTC(date.getFullYear(), date.getMonth(), date.getDate())) / 86_400_000,
  );
  const clock = date.toLocaleTimeString(locale, { hour: "2-digit", minute: "2-digit" });
  if (days === 0) return t("files.x.today", { time: clock });
  if (days === 1) return t("files.x.yesterday", { time: clock });
  return date.toLocaleDateString(locale, { day: "numeric", month: "short", year: "numeric" });
}

export function toDateInput(time: string | null | undefined): string {
  return time ? time.slice(0, 10) : "";
}

export function fromDateInput(date: string): string | null {
  return date ? `${date}T12:00:00.000Z` : null;
}

export function lastPathName(path: string): string {
  const trimmed = path.replace(/\/+$/, "");
  return trimmed.slice(trimmed.lastIndexOf("/") + 1);
}

const REMOVABLE = new Set(["NAS", "SSD", "HDD", "USB"]);
const CLOUD_MARKERS = ["cloudstorage", "google drive", "googledrive", "dropbox", "onedrive", "icloud"];

// Volume names a mounted path may carry: "/Volumes/X", "/media/user/X" (or "/media/X"),
// "/run/media/user/X", "/mnt/X".
function volumeCandidates(path: string): string[] | null {
  const parts = path.split("/");
  if (parts[0] !== "") return null;
  const at = (i: number) => (parts[i] ? [parts[i]] : []);
  if (parts[1] === "Volumes" && parts[2]) return at(2);
  if (parts[1] === "run" && parts[2] === "media" && parts[3]) return [...at(4), ...at(3)];
  if (parts[1] === "media" && parts[2]) return [...at(3), ...at(2)];
  if (parts[1] === "mnt" && parts[2]) return at(2);
  return null;
}

/** The device a path most likely lives on, or null. */
export function guessDeviceForPath(path: string, devices: readonly FileDevice[]): FileDevice | null {
  const trimmed = path.trim();
  const volumes = volumeCandidates(trimmed);
  if (volumes) {
    for (const volume of volumes.map((v) => v.toLowerCase())) {
      const named = devices.find((d) => {
        const name = d.name.toLowerCase();
        return name !== "" && (name.includes(volume) || volume.includes(name));
      });
      if (named) return named;
    }
    return devices.find((d) => REMOVABLE.has(d.type)) ?? null;
  }
  const lower = trimmed.toLowerCase();
  if (CLOUD_MARKERS.some((marker) => lower.includes(marker))) return devices.find((d) => d.type === "Cloud") ?? null;
  return devices.find((d) => d.type === "Mac" || d.type === "PC") ?? null;
}
