// One-shot requests of the recipes page: the assistant answers with JSON (macros of a
// recipe, or an outline of a new one). Each uses a temporary conversation that is deleted
// when the exchange ends, so nothing is left in the chat history.
import { sendAiMessage } from "./aiClient";
import { deleteAiSession } from "./chatStore";
import { isPlainObject } from "../shell/isPlainObject";

export interface RecipeIngredientInput {
  name: string;
  quantity: number | string;
  unit: string;
}

export interface RecipeMacros {
  kcalTotal: number;
  proteinG: number;
  carbsG: number;
  fatsG: number;
}

export interface RecipeOutline extends RecipeMacros {
  description: string;
  ingredients: Array<{ name: string; quantity: number; unit: string; category: string; notes: string }>;
  steps: Array<{ text: string; timerMinutes: number | null }>;
}

const MEAL_NAMES: Readonly<Record<string, string>> = {
  breakfast: "Colazione",
  lunch: "Pranzo",
  dinner: "Cena",
  snack: "Snack",
  dessert: "Dessert",
};

export function estimatePrompt(recipe: { name: string; servings: number; ingredients: readonly RecipeIngredientInput[] }): string {
  const named = recipe.ingredients.filter((ingredient) => ingredient.name.trim() !== "");
  return [
    "Stima i macronutrienti TOTALI di questa ricetta.",
    `Nome: ${recipe.name.trim() === "" ? "(senza nome)" : recipe.name}`,
    `Porzioni base: ${recipe.servings}`,
    "Ingredienti:",
    ...(named.length === 0 ? ["(nessuno)"] : named.map((ingredient) => `- ${ingredient.quantity} ${ingredient.unit} ${ingredient.name}`)),
    "",
    "Rispondi SOLO con un oggetto JSON valido, senza altro testo, nel formato esatto:",
    '{"kcalTotal": NUMERO, "proteinG": NUMERO, "carbsG": NUMERO, "fatsG": NUMERO}',
    "",
    `I valori devono essere i totali per l'INTERA ricetta (somma di tutte le ${recipe.servings} porzioni), kcal arrotondate all'intero, macro in grammi arrotondati all'intero.`,
  ].join("\n");
}

export function outlinePrompt(recipe: { name: string; servings: number; mealCategory: string }): string {
  return [
    "Genera una bozza pratica e realistica per questa ricetta.",
    `Nome ricetta: ${recipe.name}`,
    `Porzioni: ${recipe.servings}`,
    `Categoria pasto: ${MEAL_NAMES[recipe.mealCategory] ?? recipe.mealCategory}`,
    "",
    "Rispondi SOLO con un oggetto JSON valido, senza altro testo, nel formato esatto:",
    "{",
    '  "description": "breve descrizione appetitosa in italiano",',
    '  "ingredients": [',
    '    {"name": "nome ingrediente", "quantity": NUMERO, "unit": "g|kg|ml|l|pz|tbsp|tsp|cup", "category": "categoria spesa", "notes": ""}',
    "  ],",
    '  "steps": [',
    '    {"text": "passaggio chiaro", "timerMinutes": NUMERO_O_NULL}',
    "  ],",
    '  "kcalTotal": NUMERO,',
    '  "proteinG": NUMERO,',
    '  "carbsG": NUMERO,',
    '  "fatsG": NUMERO',
    "}",
    "",
    "Regole:",
    "- Usa unità tra: g, kg, ml, l, pz, tbsp, tsp, cup.",
    `- Le quantità devono essere per ${recipe.servings} porzioni.`,
    "- Crea 5-10 ingredienti e 4-8 passaggi.",
    "- I timer servono solo dove ha senso, per cottura/riposo/attesa.",
    `- Stima kcalTotal, proteinG, carbsG e fatsG come totali per l'INTERA ricetta, cioè la somma di tutte le ${recipe.servings} porzioni.`,
    "- Arrotonda calorie e grammi dei macro all'intero.",
  ].join("\n");
}

/** A JSON number, or a text holding one; NaN for anything else. */
const numberFrom = (value: unknown): number =>
  typeof value === "number" ? value : typeof value === "string" && value.trim() !== "" ? Number(value) : Number.NaN;

const wholeNonNegative = (value: unknown): number => {
  const number = numberFrom(value);
  return Number.isFinite(number) ? Math.max(0, Math.round(number)) : 0;
};

const trimmedText = (value: unknown): string => (typeof value === "string" ? value.trim() : "");

function macrosOf(value: Record<string, unknown>): RecipeMacros {
  return {
    kcalTotal: wholeNonNegative(value.kcalTotal),
    proteinG: wholeNonNegative(value.proteinG),
    carbsG: wholeNonNegative(value.carbsG),
    fatsG: wholeNonNegative(value.fatsG),
  };
}

const records = (value: unknown): Record<string, unknown>[] =>
  Array.isArray(value) ? value.map((item) => (typeof item === "object" && item !== null ? (item as Record<string, unknown>) : {})) : [];

/** The JSON object between the answer's first "{" and last "}". */
export function answerJson(answer: string): Record<string, unknown> {
  const start = answer.indexOf("{");
  const end = answer.lastIndexOf("}");
  if (start < 0 || end < start) throw new Error("Nessun JSON nella risposta AI");
  const value: unknown = JSON.parse(answer.slice(start, end + 1));
  return isPlainObject(value) ? value : {};
}

export function readEstimate(answer: string): RecipeMacros {
  return macrosOf(answerJson(answer));
}

export function readOutline(answer: string): RecipeOutline {
  const value = answerJson(answer);
  return {
    description: trimmedText(value.description),
    ingredients: records(value.ingredients)
      .map((ingredient) => {
        const quantity = numberFrom(ingredient.quantity);
        return {
          name: trimmedText(ingredient.name),
          quantity: Number.isFinite(quantity) ? Math.max(0, quantity) : 0,
          unit: trimmedText(ingredient.unit) || "g",
          category: trimmedText(ingredient.category),
          notes: trimmedText(ingredient.notes),
        };
      })
      .filter((ingredient) => ingredient.name !== ""),
    steps: records(value.steps)
      .map((step) => {
        const minutes = numberFrom(step.timerMinutes);
        return { text: trimmedText(step.text), timerMinutes: Number.isFinite(minutes) && minutes > 0 ? Math.round(minutes) : null };
      })
      .filter((step) => step.text !== ""),
    ...macrosOf(value),
  };
}

/** Asks for a JSON answer in a temporary conversation; the first outcome settles it. */
function askForJson<T>(accessToken: string, prompt: string, recipeRequest: unknown, read: (answer: string) => T): Promise<T> {
  const sessionId = crypto.randomUUID();
  return new Promise<T>((resolve, reject) => {
    let answer = "";
    let settled = false;
    const settle = (outcome: () => void) => {
      if (settled) return;
      settled = true;
      void deleteAiSession(sessionId).catch(() => {});
      outcome();
    };
    sendAiMessage(
      { sessionId, accessToken, message: prompt, context: { recipeRequest }, scope: "recipes", contextType: "recipes", outputFormat: "json" },
      {
        onToken: (text) => {
          answer += text;
        },
        onDone: () =>
          settle(() => {
            try {
              resolve(read(answer));
            } catch (error) {
              reject(error instanceof Error ? error : new Error(String(error)));
            }
          }),
        onError: (text) => settle(() => reject(new Error(text))),
      },
    ).catch((error: unknown) => settle(() => reject(error instanceof Error ? error : new Error(String(error)))));
  });
}

export function estimateRecipeMacrosWithAi(
  accessToken: string,
  recipe: { name: string; servings: number; ingredients: readonly RecipeIngredientInput[] },
): Promise<RecipeMacros> {
  return askForJson(accessToken, estimatePrompt(recipe), recipe, readEstimate);
}

export function draftRecipeWithAi(accessToken: string, recipe: { name: string; servings: number; mealCategory: string }): Promise<RecipeOutline> {
  return askForJson(accessToken, outlinePrompt(recipe), recipe, readOutline);
}
