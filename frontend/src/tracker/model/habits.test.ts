import { describe, expect, it } from "vitest";
import { createTranslator } from "../../shell/i18n/translator";
import { habitLabel, parseCustomHabits, serializeCustomHabits } from "./habits";
import { applyStoredHabitIcons, resolveHabitIconKey } from "./habitIcons";

describe("habits", () => {
  it("shows a built-in habit's dictionary name while it keeps a default name, else the stored one", () => {
    const en = createTranslator("en");
    expect(habitLabel(en, { key: "stepsOver8000", label: "8000+ passi" })).toBe("Step goal");
    expect(habitLabel(en, { key: "avoidedReels", label: "Social Detox" })).toBe("Social detox");
    expect(habitLabel(en, { key: "readBook", label: "Romanzi" })).toBe("Romanzi");
    expect(habitLabel(en, { key: "custom-1", label: "Lettura" })).toBe("Lettura");
  });

  it("writes custom values sorted by key, without built-in keys, blank keys or values that are not booleans", () => {
    const values = { "custom-b": true, "custom-a": false, creatine: true, "": true, "custom-c": "yes" } as unknown as Record<string, boolean>;
    expect(serializeCustomHabits(values)).toBe('{"custom-a":false,"custom-b":true}');
    expect(parseCustomHabits(serializeCustomHabits(values))).toEqual({ "custom-a": false, "custom-b": true });
  });

  it("uses a chosen icon only when it is one of the thirty, else the habit's default", () => {
    expect(resolveHabitIconKey("readBook", "moon")).toBe("moon");
    expect(resolveHabitIconKey("readBook", "rocket")).toBe("book");
    expect(resolveHabitIconKey("custom-1", undefined)).toBe("star");
    const [habit] = applyStoredHabitIcons([{ key: "supplements", label: "x", color: "#fff", hidden: false, position: 0 }], { supplements: 7 as unknown as string });
    expect(habit.iconKey).toBe("pills");
  });
});
