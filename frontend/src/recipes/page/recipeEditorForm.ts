// The recipe editor's form: every field as typed.
export interface IngredientRow {
  name: string;
  quantity: string;
  unit: string;
  category: string;
  optional: boolean;
  notes: string;
}

export interface StepRow {
  text: string;
  timer: string;
}

export interface EditorForm {
  name: string;
  description: string;
  baseServings: string;
  prepMinutes: string;
  cookMinutes: string;
  mealCategory: string;
  tags: string[];
  kcalTotal: string;
  proteinG: string;
  carbsG: string;
  fatsG: string;
  notes: string;
  ingredients: IngredientRow[];
  steps: StepRow[];
}
