import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { photoChoiceLabel } from "./archive";

describe("the compare dialog's photo pickers", () => {
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = "Europe/Rome";
  });
  afterAll(() => {
    process.env.TZ = zone;
  });

  it.each([
    ["a winter evening (UTC+1)", "2026-01-20T18:45:00.000Z", "it-IT", "Martedì 20 gennaio 2026 · 19:45"],
    ["a summer morning (UTC+2)", "2026-07-20T06:05:00.000Z", "it-IT", "Lunedì 20 luglio 2026 · 08:05"],
    ["in English", "2026-07-20T06:05:00.000Z", "en-US", "Monday, July 20, 2026 · 08:05 AM"],
  ])("show the local time a photo was added: %s", (_case, createdAt, locale, shown) => {
    expect(photoChoiceLabel(locale, { date: createdAt.slice(0, 10), createdAt })).toBe(shown);
  });
});
