import { describe, expect, it } from "vitest";
import { formatByteSize, formatScanTime, fromDateInput, guessDeviceForPath, lastPathName, toDateInput } from "./formats";
import type { DeviceType, FileDevice } from "./types";

describe("byte sizes", () => {
  it.each([
    [0, "en-US", "0 B"],
    [999, "en-US", "999 B"],
    [1500, "en-US", "1.5 KB"],
    [1500, "it-IT", "1,5 KB"],
    [15_000, "en-US", "15 KB"],
    [999_999, "en-US", "1,000 KB"],
    [2_345_678_901, "en-US", "2.3 GB"],
    [5e15, "en-US", "5,000 TB"],
  ])("%d bytes in %s is %s", (bytes, locale, text) => expect(formatByteSize(bytes, locale)).toBe(text));
});

describe("scan times", () => {
  const t = (key: string, values?: Record<string, string | number>) => `${key}|${values?.time ?? ""}`;
  const now = new Date(2025, 2, 31, 9, 0); // the day after the clocks move forward in much of Europe

  it.each([
    ["none", null, "—"],
    ["earlier today", new Date(2025, 2, 31, 0, 5).getTime(), "files.x.today|00:05"],
    ["yesterday late", new Date(2025, 2, 30, 23, 59).getTime(), "files.x.yesterday|23:59"],
    ["yesterday just after midnight", new Date(2025, 2, 30, 0, 1).getTime(), "files.x.yesterday|00:01"],
  ])("%s", (_name, time, text) => expect(formatScanTime(time, "en-GB", t, now)).toBe(text));

  it("older times show the date in the locale", () => {
    expect(formatScanTime(new Date(2025, 2, 29, 12).getTime(), "en-US", t, now)).toBe("Mar 29, 2025");
    expect(formatScanTime("2024-12-01T10:00:00.000Z", "it-IT", t, now)).toBe("1 dic 2024");
  });
});

describe("dates and names", () => {
  it("a date field keeps the day and stores noon UTC", () => {
    expect(toDateInput("2025-03-05T22:10:00.000Z")).toBe("2025-03-05");
    expect(fromDateInput(toDateInput("2025-03-05T22:10:00.000Z"))).toBe("2025-03-05T12:00:00.000Z");
    expect([toDateInput(null), fromDateInput("")]).toEqual(["", null]);
    expect(lastPathName("/home/u/Foto//")).toBe("Foto");
  });
});

describe("device guessed from a path", () => {
  const d = (name: string, type: DeviceType): FileDevice => ({ id: name, name, type, color: "", notes: "", createdAt: "", updatedAt: "" });
  const devices = [d("MacBook", "Mac"), d("Archivio HDD", "HDD"), d("Nas Casa", "NAS"), d("Drive", "Cloud")];
  it.each([
    ["/Volumes/NAS/Foto", "Nas Casa"],
    ["/Volumes/Ignoto/Foto", "Archivio HDD"],
    ["/media/anna/nas/Foto", "Nas Casa"],
    ["/run/media/anna/HDD/x", "Archivio HDD"],
    ["/mnt/nas casa/x", "Nas Casa"],
    ["/mnt/qualcosa", "Archivio HDD"],
    ["/home/anna/Dropbox/x", "Drive"],
    ["/home/anna/Documenti", "MacBook"],
    ["~/Library/CloudStorage/GoogleDrive-x", "Drive"],
  ])("%s lies on %s", (path, name) => expect(guessDeviceForPath(path, devices)?.name).toBe(name));

  it("answers none when no device fits", () => {
    expect(guessDeviceForPath("/media/anna/Chiavetta", [d("MacBook", "Mac")])).toBeNull();
    expect(guessDeviceForPath("/home/anna", [d("Drive", "Cloud")])).toBeNull();
  });
});
