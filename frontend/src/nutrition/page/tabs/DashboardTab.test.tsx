// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { LanguageProvider } from "../../../shell/i18n/LanguageProvider";
import { render, type Rendered } from "../../../testing/render";
import { DEFAULT_MEAL_TIMES } from "../../constants";
import type { NutritionFood, PlannerEntry } from "../../types";
import { DashboardTab, type DashboardProps } from "./DashboardTab";

// Wednesday 14 October 2026, 12:50: lunch at 13:00 is the next meal.
const NOW = new Date(2026, 9, 14, 12, 50);

const rice: NutritionFood = {
  id: "f",
  name: "Riso",
  brand: null,
  barcode: null,
  category: "",
  kcalPer100g: 130,
  carbsPer100g: 28,
  proteinPer100g: 2.7,
  fatsPer100g: 0.3,
  sugarsPer100g: null,
  saltPer100g: null,
  defaultGrams: 100,
  createdAt: "",
  updatedAt: "",
};

const props = (planner: PlannerEntry[]): DashboardProps => ({
  date: "2026-10-14",
  onDateChange: () => {},
  entries: [],
  foodsById: new Map(),
  goals: { kcal: null, carbsG: null, proteinG: null, fatsG: null },
  planner,
  visibleSlots: ["breakfast", "lunch", "dinner"],
  mealTimes: { ...DEFAULT_MEAL_TIMES },
  now: NOW,
  linkEnabled: false,
  weekSyncBusy: false,
  onSyncWeek: () => {},
  onAdd: () => {},
  onEdit: () => {},
  onDelete: () => {},
});

describe("nutrition dashboard: today's plan", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
  });
  const slots = () =>
    [...view!.container.querySelectorAll(".nutrition-plan-slot")].map((slot) => [
      slot.querySelector(".nutrition-plan-slot__time")?.textContent,
      slot.classList.contains("is-current"),
    ]);

  it("with nothing planned, still shows the visible slots with their times and the next meal highlighted", async () => {
    view = await render(
      <LanguageProvider language="it">
        <DashboardTab {...props([])} />
      </LanguageProvider>,
    );
    expect(slots()).toEqual([
      ["07:30", false],
      ["13:00", true],
      ["20:00", false],
    ]);
    expect(view.container.querySelector(".nutrition-today-plan__empty")?.textContent).toBe("Niente di pianificato per oggi.");
  });

  it("with a meal planned today, lists it in its slot and no empty note", async () => {
    const entry: PlannerEntry = { id: "p", weekday: 3, mealSlot: "dinner", foodId: "f", grams: 100, position: 0, createdAt: "", updatedAt: "" };
    view = await render(
      <LanguageProvider language="it">
        <DashboardTab {...props([entry])} foodsById={new Map([[rice.id, rice]])} />
      </LanguageProvider>,
    );
    expect(slots().length).toBe(3);
    expect(view.container.querySelectorAll(".nutrition-plan-slot")[2].textContent).toContain("Riso");
    expect(view.container.querySelector(".nutrition-today-plan__empty")).toBeNull();
  });
});
