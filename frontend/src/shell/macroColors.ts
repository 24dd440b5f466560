/** Chart colours of the nutrition values (the stylesheet's --macro-* variables hold the same). */
export const MACRO_COLORS = {
  kcal: "#f0a434",
  protein: "#4f97e6",
  carbs: "#34b06a",
  fat: "#cf5f97",
} as const;
