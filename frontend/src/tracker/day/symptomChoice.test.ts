import { describe, expect, it } from "vitest";
import { keptSymptoms } from "../repository/symptoms";
import { toggleSymptom } from "./symptomChoice";

describe("symptom choice", () => {
  it("takes the lowest free slot, refuses a fourth and frees a slot when one is removed", () => {
    let chosen = toggleSymptom([], "headache");
    chosen = toggleSymptom(chosen, "cough");
    chosen = toggleSymptom(chosen, "nausea");
    expect(chosen.map((entry) => [entry.slot, entry.symptomKey])).toEqual([
      [0, "headache"],
      [1, "cough"],
      [2, "nausea"],
    ]);
    expect(toggleSymptom(chosen, "fatigue")).toEqual(chosen);
    chosen = toggleSymptom(chosen, "cough");
    chosen = toggleSymptom(chosen, "fatigue");
    expect(chosen.map((entry) => [entry.slot, entry.symptomKey, entry.intensity, entry.note])).toEqual([
      [0, "headache", 1, ""],
      [1, "fatigue", 1, ""],
      [2, "nausea", 1, ""],
    ]);
  });

  it("stores the first three valid entries of four", () => {
    const kept = keptSymptoms([
      { slot: 0, symptomKey: "a", intensity: 1 },
      { slot: 5, symptomKey: "b", intensity: 1 },
      { slot: 1, symptomKey: "c", intensity: 1 },
      { slot: 2, symptomKey: "d", intensity: 1 },
    ]);
    expect(kept.map((entry) => entry.symptomKey)).toEqual(["a", "c", "d"]);
  });
});
