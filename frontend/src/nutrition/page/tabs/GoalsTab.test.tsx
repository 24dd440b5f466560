// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { render, typeInto, type Rendered } from "../../../testing/render";
import { LanguageProvider } from "../../../shell/i18n/LanguageProvider";
import type { NutritionGoals } from "../../types";
import { GoalsTab } from "./GoalsTab";

const EMPTY: NutritionGoals = { kcal: null, carbsG: null, proteinG: null, fatsG: null };
const tab = (goals: NutritionGoals) => (
  <LanguageProvider language="it">
    <GoalsTab goals={goals} onSave={() => Promise.resolve(true)} />
  </LanguageProvider>
);

describe("nutrition goals form", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
  });
  const values = () => [...view!.container.querySelectorAll("input")].map((input) => input.value);

  it("keeps what is being typed across reloads and fills the other fields from other goals", async () => {
    view = await render(tab(EMPTY));
    await typeInto(view.container.querySelector("input"), "2000");
    await view.rerender(tab({ ...EMPTY }));
    expect(values()).toEqual(["2000", "", "", ""]);
    await view.rerender(tab({ kcal: 1800.4, carbsG: 200, proteinG: null, fatsG: 60 }));
    expect(values()).toEqual(["2000", "200", "", "60"]);
  });
});
