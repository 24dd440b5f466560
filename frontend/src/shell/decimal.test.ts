import { describe, expect, it } from "vitest";
import { decimalOrNull, isUnreadableDecimal, readDecimal } from "./decimal";

describe("typed numbers", () => {
  it.each([
    ["72,4", 72.4],
    ["72.4", 72.4],
    [" 35,5 ", 35.5],
    ["-3,25", -3.25],
    [",5", 0.5],
    ["80", 80],
    ["1.234,5", 1234.5],
    ["1,234.5", 1234.5],
    ["1.234.567", 1234567],
    ["1 234,5", 1234.5],
  ])("reads %s as %s", (text, value) => {
    expect(readDecimal(text)).toBeCloseTo(value, 10);
    expect(decimalOrNull(text)).toBeCloseTo(value, 10);
    expect(isUnreadableDecimal(text)).toBe(false);
  });

  it.each(["abc", "7,2,4", "1..2", "12kg", "-", "1.2,3.4", "e5"])("flags %s as unreadable and never reads it as a number", (text) => {
    expect(readDecimal(text)).toBeNaN();
    expect(decimalOrNull(text)).toBeNull();
    expect(isUnreadableDecimal(text)).toBe(true);
  });

  it("reads an empty text as no value, not as unreadable", () => {
    for (const text of ["", "   ", null, undefined]) {
      expect(readDecimal(text)).toBeNull();
      expect(isUnreadableDecimal(text)).toBe(false);
    }
  });
});
