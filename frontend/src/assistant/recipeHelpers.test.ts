import { describe, expect, it } from "vitest";
import { estimatePrompt, readEstimate, readOutline } from "./recipeHelpers";

describe("recipe helper answers", () => {
  it.each([
    ["a sentence before the object", 'Ecco la stima: {"kcalTotal": 512.6, "proteinG": 30.4, "carbsG": "41", "fatsG": -2} spero aiuti', { kcalTotal: 513, proteinG: 30, carbsG: 41, fatsG: 0 }],
    ["values that are not numbers", '{"kcalTotal": "tanti", "proteinG": null, "carbsG": [], "fatsG": {}}', { kcalTotal: 0, proteinG: 0, carbsG: 0, fatsG: 0 }],
  ])("read an estimate from %s", (_case, answer, macros) => {
    expect(readEstimate(answer)).toEqual(macros);
  });

  it("refuse an answer without a brace pair, and pass the parser's error on", () => {
    expect(() => readEstimate("Non saprei.")).toThrow("Nessun JSON nella risposta AI");
    expect(() => readEstimate("} prima {")).toThrow("Nessun JSON nella risposta AI");
    expect(() => readEstimate("{kcalTotal: 5}")).toThrow(SyntaxError);
  });

  it("read an outline, dropping steps and ingredients without text", () => {
    const outline = readOutline(
      JSON.stringify({
        description: "  Cremoso ",
        ingredients: [{ name: " Riso ", quantity: "300", unit: " ", category: " Dispensa " }, { name: "", quantity: 2 }, { name: "Sale", quantity: "q.b." }],
        steps: [{ text: " Tosta ", timerMinutes: 0 }, { text: "Cuoci", timerMinutes: "tanto" }, { text: "Manteca", timerMinutes: 2.5 }, { text: "  " }],
        kcalTotal: 900,
      }),
    );
    expect(outline).toEqual({
      description: "Cremoso",
      ingredients: [
        { name: "Riso", quantity: 300, unit: "g", category: "Dispensa", notes: "" },
        { name: "Sale", quantity: 0, unit: "g", category: "", notes: "" },
      ],
      steps: [
        { text: "Tosta", timerMinutes: null },
        { text: "Cuoci", timerMinutes: null },
        { text: "Manteca", timerMinutes: 3 },
      ],
      kcalTotal: 900,
      proteinG: 0,
      carbsG: 0,
      fatsG: 0,
    });
  });

  it("write the estimate prompt with the named ingredients only", () => {
    const prompt = estimatePrompt({ name: "", servings: 3, ingredients: [{ name: "Pasta", quantity: 300, unit: "g" }, { name: " ", quantity: 1, unit: "pz" }] }).split("\n");
    expect(prompt.slice(0, 6)).toEqual(["Stima i macronutrienti TOTALI di questa ricetta.", "Nome: (senza nome)", "Porzioni base: 3", "Ingredienti:", "- 300 g Pasta", ""]);
    expect(prompt.at(-1)).toContain("(somma di tutte le 3 porzioni)");
    expect(estimatePrompt({ name: "X", servings: 1, ingredients: [] })).toContain("Ingredienti:\n(nessuno)\n");
  });
});
