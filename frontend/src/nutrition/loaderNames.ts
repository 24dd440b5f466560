// The nutrition module's loader names and messages, which its shellModule names without loading the store.
export const RELOAD_NUTRITION_PREFERENCES = "reloadNutritionPreferences";

/** The page's messages for failed loads and writes (the shell's banner shows them). */
export const NUTRITION_MESSAGES = {
  load: "Non sono riuscito a caricare l'alimentazione.",
  save: "Non sono riuscito a salvare i dati dell'alimentazione.",
} as const;
