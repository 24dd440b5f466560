import { describe, expect, it } from "vitest";
import { dateWith, formatNumber, fullDate, shortDateTime } from "./format";

describe("page formatters", () => {
  it("show dates in the locale, capitalised, and keep a text that is no date", () => {
    expect(fullDate("it-IT", "2026-03-29")).toBe("Domenica 29 marzo 2026");
    expect(fullDate("en-US", "2026-03-29")).toBe("Sunday, March 29, 2026");
    expect(fullDate("it-IT", "2026-02-30")).toBe("2026-02-30");
    expect(dateWith("en-US", "yesterday", { dateStyle: "medium" })).toBe("yesterday");
  });

  it("show a moment as short date and time, and an unreadable one as it stands", () => {
    expect(shortDateTime("it-IT", "2026-03-29T08:05:00")).toBe("29/03/26, 08:05");
    expect(shortDateTime("en-US", "not a time")).toBe("not a time");
  });

  it("show numbers with fixed decimals in the locale", () => {
    expect(formatNumber("it-IT", 1234.5, 2)).toBe("1234,50");
    expect(formatNumber("en-US", 1234.5, 0)).toBe("1,235");
  });
});
