// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { LanguageProvider } from "../../../shell/i18n/LanguageProvider";
import { click, render, typeInto, type Rendered } from "../../../testing/render";
import type { NutritionFood } from "../../types";
import { FoodEditorDialog } from "./FoodEditorDialog";

const FOOD: NutritionFood = {
  id: "f1",
  name: "Avena",
  brand: null,
  barcode: null,
  category: "Muesli",
  kcalPer100g: 370,
  carbsPer100g: 60,
  proteinPer100g: 13.5,
  fatsPer100g: 7,
  sugarsPer100g: null,
  saltPer100g: null,
  defaultGrams: 40,
  createdAt: "x",
  updatedAt: "x",
};

let view: Rendered | undefined;
afterEach(async () => {
  await view?.unmount();
  view = undefined;
});

function mount(uses: { diaryEntries: number; plannerEntries: number }) {
  const calls = { onSave: vi.fn(() => Promise.resolve(true)), onDelete: vi.fn(() => Promise.resolve(true)), onClose: vi.fn() };
  const node = (
    <LanguageProvider language="it">
      <FoodEditorDialog food={FOOD} countUses={() => Promise.resolve(uses)} {...calls} />
    </LanguageProvider>
  );
  return { calls, node };
}

const button = (label: string) => [...document.querySelectorAll("button")].find((candidate) => candidate.textContent === label) ?? null;
const field = (label: string) =>
  [...document.querySelectorAll("label")].find((candidate) => candidate.textContent?.startsWith(label))?.querySelector("input") ?? null;

describe("food editor", () => {
  it("says what goes with a food used in the diary and the planner, and deletes only when asked again", async () => {
    const { calls, node } = mount({ diaryEntries: 12, plannerEntries: 3 });
    view = await render(node);
    await click(button("Elimina"));
    expect(calls.onDelete).not.toHaveBeenCalled();
    expect(document.querySelector(".nutrition-confirm")?.textContent).toContain("Voci del diario alimentare: 12");
    expect(document.querySelector(".nutrition-confirm")?.textContent).toContain("Voci del planner settimanale: 3");
    await click(button("Annulla"));
    expect(document.querySelector(".nutrition-confirm")).toBeNull();
    expect(calls.onClose).not.toHaveBeenCalled();
    await click(button("Elimina"));
    await click(button("Elimina tutto"));
    expect(calls.onDelete).toHaveBeenCalledWith(FOOD);
    expect(calls.onClose).toHaveBeenCalled();
  });

  it("deletes a food nothing uses at once", async () => {
    const { calls, node } = mount({ diaryEntries: 0, plannerEntries: 0 });
    view = await render(node);
    await click(button("Elimina"));
    expect(calls.onDelete).toHaveBeenCalledWith(FOOD);
  });

  it("reads numbers in the interface language and saves nothing it cannot read", async () => {
    const { calls, node } = mount({ diaryEntries: 0, plannerEntries: 0 });
    view = await render(node);
    expect(field("Proteine")?.value).toBe("13,5");
    await typeInto(field("Energia per 100 g"), "2.000");
    await typeInto(field("Grammi predefiniti"), "80g");
    expect(document.querySelector(".number-problem")?.textContent).toContain("«80g» non è un numero");
    await click(button("Salva modifiche"));
    expect(calls.onSave).not.toHaveBeenCalled();
    await typeInto(field("Grammi predefiniti"), "80");
    await click(button("Salva modifiche"));
    expect(calls.onSave).toHaveBeenCalledWith(expect.objectContaining({ kcalPer100g: 2000, proteinPer100g: 13.5, defaultGrams: 80 }));
  });
});
