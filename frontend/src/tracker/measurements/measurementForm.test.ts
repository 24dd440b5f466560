import { describe, expect, it } from "vitest";
import { changeText, formFromEntry, unreadableColumns, valuesFromForm } from "./measurementForm";
import { MEASUREMENT_COLUMNS, type MeasurementEntry } from "./metrics";

const entry = (values: Partial<MeasurementEntry["values"]>): MeasurementEntry => ({
  date: "2026-03-01",
  values: { ...(Object.fromEntries(MEASUREMENT_COLUMNS.map((column) => [column, null])) as MeasurementEntry["values"]), ...values },
  updatedAt: "x",
});

describe("measurement form", () => {
  it("shows a right side that follows the left one with the value it will be stored with", () => {
    const form = formFromEntry(entry({ bicep_left: 35.5, bicep_right: null, forearm_left: 28, forearm_right: 29 }), "it");
    expect([form.linked.bicep, form.texts.bicep_left, form.texts.bicep_right]).toEqual([true, "35,5", "35,5"]);
    expect([form.linked.forearm, form.texts.forearm_right]).toEqual([false, "29"]);
    expect(valuesFromForm(form, "it")).toMatchObject({ bicep_left: 35.5, bicep_right: 35.5, forearm_right: 29 });
    const typed = changeText(form, "bicep_left", "36");
    expect([typed.texts.bicep_right, valuesFromForm(typed, "it").bicep_right]).toEqual(["36", 36]);
  });

  it("reads the values in the interface language and names the ones it cannot read", () => {
    const form = changeText(changeText(formFromEntry(null, "en"), "waist", "82.5"), "chest", "1,05");
    expect(valuesFromForm(form, "en")).toMatchObject({ waist: 82.5, chest: 1.05 });
    expect(unreadableColumns(changeText(form, "hips", "90cm"), "en")).toEqual(["hips"]);
  });
});
