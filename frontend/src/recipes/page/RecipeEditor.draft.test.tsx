// @vitest-environment jsdom
import { describeDraftForm, dialogUnderTest, fieldValue, typeText } from "../../testing/draftTable";
import { click } from "../../testing/render";
import type { Recipe, RecipeInput } from "../types";
import { RecipeEditor } from "./RecipeEditor";

const STORED_RECIPE: Recipe = {
  id: "r1",
  name: "Pasta al pesto",
  description: "Veloce",
  baseServings: 2,
  prepMinutes: 10,
  cookMinutes: 10,
  mealCategory: "lunch",
  tags: [],
  kcalTotal: 1200,
  proteinG: 28.5,
  carbsG: 160,
  fatsG: 40,
  notes: "",
  createdAt: "2026-01-01T00:00:00.000Z",
  updatedAt: "2026-01-01T00:00:00.000Z",
  ingredients: [{ id: "i1", recipeId: "r1", position: 0, name: "Pasta", quantity: 200, unit: "g", category: "", optional: false, notes: "" }],
  steps: [{ id: "s1", recipeId: "r1", position: 0, text: "Cuocere", timerSeconds: 600 }],
  images: [],
};

describeDraftForm({
  name: "the recipe editor (name and description)",
  texts: { a: ["Pasta al pesto genovese", "Pasta al pesto genovese vera", "Trofie al pesto"], b: ["", "", "Dieci minuti"] },
  closing: "asks",
  create: () => {
    const { stored, saves, ...dialog } = dialogUnderTest<Recipe, RecipeInput>(STORED_RECIPE, (recipe, save, close) => (
      <RecipeEditor recipe={recipe} onSave={(input) => save(input).then(() => true)} onDelete={() => Promise.resolve(true)} onRequireAccount={() => {}} onClose={close} />
    ));
    const field = (name: "a" | "b") => document.querySelector(name === "a" ? ".recipes-editor input" : ".recipes-editor textarea");
    return {
      ...dialog,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((recipe) => (name === "a" ? { ...recipe, name: text } : { ...recipe, description: text })),
      save: () => click(document.querySelector(".recipes-editor button[type=submit]")),
      finishSaves: () => saves.finish((input) => stored.land((recipe) => ({ ...recipe, name: input.name, description: input.description ?? "" }))),
      written: (name) => (name === "a" ? saves.last()?.name : saves.last()?.description),
      close: () => click(document.querySelector(".recipes-editor .modal-close")),
    };
  },
});
