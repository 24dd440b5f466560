// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { LanguageProvider } from "../../../shell/i18n/LanguageProvider";
import { render, type Rendered } from "../../../testing/render";
import { history } from "../../stats/testData";
import { workoutStore } from "../../store";
import type { CatalogRow } from "../../types";
import { catalogStore } from "../catalogStore";
import { AnalysisTab } from "./AnalysisTab";

const bench: CatalogRow = {
  key: "repdb:bench-press",
  exerciseTitle: "Bench",
  exerciseTemplateId: null,
  nameIt: "Panca",
  nameEn: "Bench",
  descriptionIt: "",
  descriptionEn: "",
  instructionsIt: "",
  instructionsEn: "",
  primaryMuscle: "pectoralis_major",
  secondaryMuscles: [],
  muscles: ["pectoralis_major"],
  equipment: [],
  exerciseType: "weight_reps",
  imageUrls: [],
  isDefault: true,
  updatedAt: "",
};

const session = (id: string, date: string) => ({ id, date, exercises: [{ title: "Bench", templateId: bench.key, sets: [[80, 5]] as [number, number][] }] });

describe("workout analysis", () => {
  let view: Rendered | undefined;
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2026, 3, 15, 12));
    // The default range is the last 90 days: 16 January to 15 April 2026, the one before from 18 October.
    workoutStore.update({ data: history([session("a", "2026-03-10"), session("b", "2025-12-20"), session("c", "2026-01-05")]), loaded: true });
    catalogStore.update({ rows: [bench], loaded: true, loading: false });
  });
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
    vi.useRealTimers();
  });

  it("lists each group's count in both ranges and names the ranges as dates of the language", async () => {
    view = await render(
      <LanguageProvider language="it">
        <AnalysisTab />
      </LanguageProvider>,
    );
    const chest = view.container.querySelector(".workout-group");
    expect(chest?.querySelector(".workout-group__current")?.textContent).toBe("Periodo attuale: 1");
    expect(chest?.querySelector(".workout-group__previous")?.textContent).toBe("Periodo precedente: 2");
    const head = view.container.querySelector(".workout-analysis__head p")?.textContent ?? "";
    expect(head).toContain("16 gen 2026 → 15 apr 2026");
    expect(head).not.toMatch(/\d{4}-\d{2}-\d{2}/);
  });
});
