// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { SYNC_APPLIED_EVENT } from "../../shell/syncRequests";
import { interact, render, type Rendered } from "../../testing/render";
import { useNutritionData } from "./useNutritionData";

const foodNames = vi.hoisted(() => ({ current: ["Mela"] }));
vi.mock("../repository", () => ({
  loadNutritionFoods: () => Promise.resolve(foodNames.current.map((name, index) => ({ id: `f${index}`, name }))),
  loadFavoriteFoodIds: () => Promise.resolve([]),
  loadRecentFoodIds: () => Promise.resolve([]),
  loadMealEntries: () => Promise.resolve([]),
  loadPlannerEntries: () => Promise.resolve([]),
  loadNutritionGoals: () => Promise.resolve({ kcal: null, carbsG: null, proteinG: null, fatsG: null }),
  loadRecipeChoices: () => Promise.resolve([]),
}));


const reportError = () => {};
function Foods() {
  const { data } = useNutritionData("2026-03-10", reportError, "");
  return <output>{data.foods.map((food) => food.name).join(",")}</output>;
}

let view: Rendered | undefined;
afterEach(() => view?.unmount());

describe("the nutrition page's records", () => {
  it("are loaded again when a pull brings nutrition changes, and not for other modules", async () => {
    view = await render(<Foods />);
    expect(view.container.textContent).toBe("Mela");
    foodNames.current = ["Mela rossa"];
    const pull = (modules: string[]) => interact(() => void window.dispatchEvent(new CustomEvent(SYNC_APPLIED_EVENT, { detail: { modules } })));
    await pull(["wallet"]);
    expect(view.container.textContent).toBe("Mela");
    await pull(["nutrition"]);
    expect(view.container.textContent).toBe("Mela rossa");
  });
});
