import { describe, expect, it } from "vitest";
import { createTranslator } from "./i18n/translator";
import { isUnreadableNumber, numberText, readNumber, typedNumber, unreadableNumberMessage, type NumberReading } from "./numberReader";

const number = (value: number): NumberReading => ({ kind: "number", value });
const EMPTY: NumberReading = { kind: "empty" };
const UNREADABLE: NumberReading = { kind: "unreadable" };

describe("number reader", () => {
  // text, Italian reading, English reading
  it.each<[string, NumberReading, NumberReading]>([
    ["2.000", number(2000), number(2)],
    ["2.000,50", number(2000.5), number(2000.5)],
    ["2,5", number(2.5), number(2.5)],
    ["2,100", number(2.1), number(2100)],
    ["1,250.00", number(1250), number(1250)],
    ["80g", UNREADABLE, UNREADABLE],
    ["45,5", number(45.5), number(45.5)],
    ["", EMPTY, EMPTY],
    ["abc", UNREADABLE, UNREADABLE],
    ["   ", EMPTY, EMPTY],
    ["72.4", number(72.4), number(72.4)],
    ["0.500", number(0.5), number(0.5)],
    ["0,500", number(0.5), number(0.5)],
    ["1.234.567", number(1234567), number(1234567)],
    ["1,234,567", number(1234567), number(1234567)],
    ["1.234.567,89", number(1234567.89), number(1234567.89)],
    ["1 234,5", number(1234.5), number(1234.5)],
    ["2\u00a0000", number(2000), number(2000)],
    ["-3,25", number(-3.25), number(-3.25)],
    ["\u22125", number(-5), number(-5)],
    ["+7", number(7), number(7)],
    [",5", number(0.5), number(0.5)],
    ["12,", number(12), number(12)],
    ["7,2,4", UNREADABLE, UNREADABLE],
    ["1..2", UNREADABLE, UNREADABLE],
    ["1.2,3.4", UNREADABLE, UNREADABLE],
    ["12.34,5", UNREADABLE, UNREADABLE],
    ["12345.678,9", UNREADABLE, UNREADABLE],
    ["12345,678.9", UNREADABLE, UNREADABLE],
    ["1" + "0".repeat(400), UNREADABLE, UNREADABLE],
    ["1e5", UNREADABLE, UNREADABLE],
    ["Infinity", UNREADABLE, UNREADABLE],
    ["0x10", UNREADABLE, UNREADABLE],
    ["-", UNREADABLE, UNREADABLE],
    [".", UNREADABLE, UNREADABLE],
    ["5 kg", UNREADABLE, UNREADABLE],
  ])("reads %j as %j in Italian and %j in English", (text, italian, english) => {
    const italianReading = readNumber(text, "it");
    const englishReading = readNumber(text, "en");
    for (const [reading, expected] of [
      [italianReading, italian],
      [englishReading, english],
    ] as const) {
      expect(reading.kind).toBe(expected.kind);
      if (expected.kind === "number" && reading.kind === "number") expect(reading.value).toBeCloseTo(expected.value, 10);
    }
  });

  it("gives the number, or null for an empty or unreadable text, and flags only unreadable ones", () => {
    expect(typedNumber("2.000", "it")).toBe(2000);
    expect(typedNumber("", "it")).toBeNull();
    expect(typedNumber("80g", "it")).toBeNull();
    expect(isUnreadableNumber("80g", "en")).toBe(true);
    expect(isUnreadableNumber("", "en")).toBe(false);
    expect(isUnreadableNumber(null, "it")).toBe(false);
  });

  it("names the field and the text it refuses, in the interface language", () => {
    expect(unreadableNumberMessage(createTranslator("it"), "it", "Grammi", "80g")).toBe(
      "Grammi: «80g» non è un numero. Scrivi solo cifre, con la virgola per i decimali (per esempio 2.000,50).",
    );
    expect(unreadableNumberMessage(createTranslator("en"), "en", "Grams", " 80g ")).toContain("Grams: “80g” is not a number.");
    expect(unreadableNumberMessage(createTranslator("it"), "it", "Grammi", "80")).toBeNull();
    expect(unreadableNumberMessage(createTranslator("it"), "it", "Grammi", "")).toBeNull();
  });

  it.each([
    [62.5, "62,5", "62.5"],
    [1.125, "1,125", "1.125"],
    [2000, "2000", "2000"],
    [-0.25, "-0,25", "-0.25"],
    [1e-7, "0,0000001", "0.0000001"],
    [2.5e21, "2500000000000000000000", "2500000000000000000000"],
    [0.000012345678901234568, "0,000012345678901234568", "0.000012345678901234568"],
  ])("writes %s back into a field as %s in Italian and %s in English, and reads it back unchanged", (value, italian, english) => {
    expect(numberText(value, "it")).toBe(italian);
    expect(numberText(value, "en")).toBe(english);
    expect(typedNumber(numberText(value, "it"), "it")).toBe(value);
    expect(typedNumber(numberText(value, "en"), "en")).toBe(value);
  });

  it("writes nothing for a missing or non-finite value", () => {
    for (const value of [null, undefined, Number.NaN, Number.POSITIVE_INFINITY]) expect(numberText(value, "it")).toBe("");
  });
});
