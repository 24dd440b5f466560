// @vitest-environment jsdom
import { describeDraftForm, dialogUnderTest, fieldValue, typeText } from "../../../testing/draftTable";
import { click } from "../../../testing/render";
import type { NutritionFood, NutritionFoodInput } from "../../types";
import { FoodEditorDialog } from "./FoodEditorDialog";

const FOOD: NutritionFood = {
  id: "f1",
  name: "Yogurt greco",
  brand: "Fattoria",
  barcode: null,
  category: "Yogurt",
  kcalPer100g: 97,
  carbsPer100g: 3.6,
  proteinPer100g: 9,
  fatsPer100g: 5,
  sugarsPer100g: null,
  saltPer100g: null,
  defaultGrams: 150,
  createdAt: "2026-01-01T00:00:00.000Z",
  updatedAt: "2026-01-01T00:00:00.000Z",
};

describeDraftForm({
  name: "the food editor on a stored food (name and brand)",
  texts: { a: ["Yogurt greco bianco", "Yogurt greco bianco 2%", "Yogurt bianco"], b: ["", "", "Latteria"] },
  closing: "asks",
  create: () => {
    const { stored, saves, ...dialog } = dialogUnderTest<NutritionFood, NutritionFoodInput>(FOOD, (food, save, close) => (
      <FoodEditorDialog food={food} onSave={(input) => save(input).then(() => true)} onDelete={() => Promise.resolve(true)} countUses={() => Promise.resolve({ diaryEntries: 0, plannerEntries: 0 })} onClose={close} />
    ));
    const field = (name: "a" | "b") => document.querySelectorAll(".nutrition-dialog input")[name === "a" ? 0 : 1];
    return {
      ...dialog,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((food) => (name === "a" ? { ...food, name: text } : { ...food, brand: text })),
      save: () => click(document.querySelector(".nutrition-dialog button[type=submit]")),
      finishSaves: () => saves.finish((input) => stored.land((food) => ({ ...food, name: input.name, brand: input.brand || null }))),
      written: (name) => (name === "a" ? saves.last()?.name : (saves.last()?.brand ?? undefined)),
      close: () => click(document.querySelector(".nutrition-dialog .modal-close")),
    };
  },
});
