// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { AI_PROFILE_STORAGE_KEY, EMPTY_AI_PROFILE, loadAiProfile, requestProfile } from "./profile";

afterEach(() => localStorage.clear());

describe("personal profile", () => {
  it.each([
    ["nothing stored", null, EMPTY_AI_PROFILE],
    ["text that is not JSON", "{nome: Ada", EMPTY_AI_PROFILE],
    ["a list", "[1,2]", EMPTY_AI_PROFILE],
    ["fields of other types", JSON.stringify({ preferredName: 7, goals: null, passions: "corsa", extra: "x" }), { ...EMPTY_AI_PROFILE, preferredName: "7", passions: "corsa" }],
  ])("loads %s", (_case, stored, profile) => {
    if (stored !== null) localStorage.setItem(AI_PROFILE_STORAGE_KEY, stored);
    expect(loadAiProfile()).toEqual(profile);
  });

  it("sends the trimmed fields cut to their limits, and nothing when all are blank", () => {
    expect(requestProfile({ ...EMPTY_AI_PROFILE, preferredName: "   ", extraNotes: "\n" })).toBeNull();
    expect(requestProfile({ ...EMPTY_AI_PROFILE, preferredName: `  ${"A".repeat(100)}`, tonePreference: " diretto ", goals: "g".repeat(300) })).toEqual({
      preferredName: "A".repeat(80),
      goals: "g".repeat(240),
      tonePreference: "diretto",
    });
  });
});
