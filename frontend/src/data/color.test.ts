import { describe, expect, it } from "vitest";
import { hexColorOr, hexColorOrNull } from "./color";
import { toAccount } from "../wallet/repository/rows";
import { parseReadingNotes } from "../collections/reading/types";

describe("colours that reach a style", () => {
  it.each([
    ["#5450ff", "#5450ff"],
    [" #ABCDEF ", "#ABCDEF"],
    ["#abc", "#aabbcc"],
    ["url(https://127.0.0.1:17899/leak)", "#000000"],
    ["#fff url(https://x.test/a)", "#000000"],
    ["#12345", "#000000"],
    ["#1234567", "#000000"],
    ["red", "#000000"],
    ["rgb(1, 2, 3)", "#000000"],
    ["var(--x)", "#000000"],
    ["#fff;background:url(//x.test)", "#000000"],
    ["#fff\n", "#fff".replace("#fff", "#ffffff")],
    ["", "#000000"],
    [null, "#000000"],
    [42, "#000000"],
  ])("%j reads as %j", (value, expected) => {
    expect(hexColorOr(value, "#000000")).toBe(expected);
  });

  it("gives no colour of its own for anything else, and reads stored rows and notes through the same rule", () => {
    expect(hexColorOrNull("url(x)")).toBeNull();
    expect(hexColorOrNull("#010203")).toBe("#010203");
    expect(toAccount({ id: "a", color: "url(https://127.0.0.1/a)" }).color).toBe("#8ad8a8");
    expect(parseReadingNotes([{ id: "n", title: "t", content: "c", color: "url(https://127.0.0.1/n)" }])[0].color).toBe("#f9e566");
  });
});
