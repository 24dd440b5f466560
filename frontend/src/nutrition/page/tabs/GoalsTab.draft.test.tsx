// @vitest-environment jsdom
import { LanguageProvider } from "../../../shell/i18n/LanguageProvider";
import { describeDraftForm, fieldValue, heldSaves, mounted, storedRecord, typeText } from "../../../testing/draftTable";
import { click } from "../../../testing/render";
import type { NutritionGoals } from "../../types";
import { GoalsTab } from "./GoalsTab";

const FIELD = { a: "kcal", b: "proteinG" } as const;

describeDraftForm({
  name: "the nutrition goals (energy and protein)",
  texts: { a: ["2100", "2150", "1900"], b: ["", "", "150"] },
  closing: "holdsLeaving",
  create: () => {
    const stored = storedRecord<NutritionGoals>({ kcal: 2000, carbsG: 250, proteinG: 140, fatsG: 70 });
    const saves = heldSaves<NutritionGoals>();
    const field = (name: "a" | "b") => document.querySelectorAll(".nutrition-goals input")[name === "a" ? 0 : 2];
    return {
      ...mounted(() => (
        <LanguageProvider language="it">
          <stored.Holder>{(goals) => <GoalsTab goals={goals} onSave={(next) => saves.write(next).then(() => true)} />}</stored.Holder>
        </LanguageProvider>
      )),
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((goals) => ({ ...goals, [FIELD[name]]: Number(text) })),
      save: () => click(document.querySelector(".nutrition-goals button[type=submit]")),
      finishSaves: () => saves.finish((goals) => stored.land(() => goals)),
      written: (name) => String(saves.last()?.[FIELD[name]] ?? ""),
      close: () => Promise.resolve(),
      closed: () => false,
    };
  },
});
