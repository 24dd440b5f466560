// The public recipe library the stand-in answers from, in the service's bilingual form.
export interface LibraryRecipe {
  slug: string;
  nameIt: string;
  nameEn: string;
  descriptionIt: string;
  descriptionEn: string;
  mealCategory: string;
  tags: string[];
  baseServings: number;
  prepMinutes: number;
  cookMinutes: number | null;
  kcalTotal: number;
  proteinG: number;
  carbsG: number;
  fatsG: number;
  imageFile: string;
  notesIt: string;
  notesEn: string;
  ingredients: Array<{ nameIt: string; nameEn: string; quantity: number; unit: string; category: string; optional?: boolean }>;
  steps: Array<{ textIt: string; textEn: string; timerMinutes?: number }>;
}

export const LIBRARY_RECIPES: readonly LibraryRecipe[] = [
  {
    slug: "porridge-proteico",
    nameIt: "Porridge proteico",
    nameEn: "Protein porridge",
    descriptionIt: "Avena cotta nel latte con yogurt greco.",
    descriptionEn: "Oats cooked in milk with Greek yogurt.",
    mealCategory: "COLAZIONE",
    tags: ["ALTA_PROTEINA", "VELOCE", "COLAZIONE"],
    baseServings: 1,
    prepMinutes: 5,
    cookMinutes: 5,
    kcalTotal: 420,
    proteinG: 28,
    carbsG: 52,
    fatsG: 10,
    imageFile: "porridge.webp",
    notesIt: "",
    notesEn: "",
    ingredients: [
      { nameIt: "Fiocchi d'avena", nameEn: "Oat flakes", quantity: 50, unit: "g", category: "Dispensa" },
      { nameIt: "Latte", nameEn: "Milk", quantity: 200, unit: "ml", category: "Latticini" },
      { nameIt: "Yogurt greco", nameEn: "Greek yogurt", quantity: 100, unit: "g", category: "Latticini" },
      { nameIt: "Miele", nameEn: "Honey", quantity: 1, unit: "tsp", category: "Dispensa", optional: true },
    ],
    steps: [
      { textIt: "Scalda il latte con l'avena mescolando.", textEn: "Heat the milk with the oats, stirring.", timerMinutes: 5 },
      { textIt: "Aggiungi lo yogurt fuori dal fuoco.", textEn: "Stir in the yogurt off the heat." },
    ],
  },
  {
    slug: "pasta-al-pesto",
    nameIt: "Pasta al pesto",
    nameEn: "Pasta with pesto",
    descriptionIt: "Un classico veloce per due.",
    descriptionEn: "A quick classic for two.",
    mealCategory: "PRANZO",
    tags: ["VELOCE", "VEGETARIANA"],
    baseServings: 2,
    prepMinutes: 10,
    cookMinutes: 10,
    kcalTotal: 1240,
    proteinG: 36,
    carbsG: 150,
    fatsG: 52,
    imageFile: "pasta.webp",
    notesIt: "Tieni da parte un po' d'acqua di cottura.",
    notesEn: "Keep some of the cooking water.",
    ingredients: [
      { nameIt: "Spaghetti", nameEn: "Spaghetti", quantity: 180, unit: "g", category: "Dispensa" },
      { nameIt: "Pesto", nameEn: "Pesto", quantity: 4, unit: "tbsp", category: "Dispensa" },
      { nameIt: "Parmigiano", nameEn: "Parmesan", quantity: 20, unit: "g", category: "Latticini", optional: true },
    ],
    steps: [
      { textIt: "Cuoci la pasta in acqua salata.", textEn: "Cook the pasta in salted water.", timerMinutes: 9 },
      { textIt: "Condisci con il pesto e il formaggio.", textEn: "Toss with the pesto and cheese." },
    ],
  },
  {
    slug: "salmone-al-forno",
    nameIt: "Salmone al forno",
    nameEn: "Baked salmon",
    descriptionIt: "Salmone con patate al forno.",
    descriptionEn: "Salmon with roast potatoes.",
    mealCategory: "CENA",
    tags: ["ALTA_PROTEINA", "SENZA_GLUTINE", "CENA"],
    baseServings: 2,
    prepMinutes: 15,
    cookMinutes: 25,
    kcalTotal: 1100,
    proteinG: 80,
    carbsG: 70,
    fatsG: 50,
    imageFile: "salmone.webp",
    notesIt: "",
    notesEn: "",
    ingredients: [
      { nameIt: "Filetto di salmone", nameEn: "Salmon fillet", quantity: 0.4, unit: "kg", category: "Pesce" },
      { nameIt: "Patate", nameEn: "Potatoes", quantity: 400, unit: "g", category: "Verdura" },
      { nameIt: "Olio d'oliva", nameEn: "Olive oil", quantity: 1, unit: "tbsp", category: "Dispensa" },
    ],
    steps: [{ textIt: "Inforna tutto a 200 gradi.", textEn: "Bake everything at 200 degrees.", timerMinutes: 25 }],
  },
  {
    slug: "barrette-di-frutta-secca",
    nameIt: "Barrette di frutta secca",
    nameEn: "Nut bars",
    descriptionIt: "Da preparare la domenica per tutta la settimana.",
    descriptionEn: "Make them on Sunday for the whole week.",
    mealCategory: "SNACK",
    tags: ["MEAL_PREP", "ECONOMICA"],
    baseServings: 8,
    prepMinutes: 20,
    cookMinutes: null,
    kcalTotal: 1600,
    proteinG: 48,
    carbsG: 120,
    fatsG: 100,
    imageFile: "barrette.webp",
    notesIt: "",
    notesEn: "",
    ingredients: [
      { nameIt: "Mandorle", nameEn: "Almonds", quantity: 150, unit: "g", category: "Frutta secca" },
      { nameIt: "Datteri", nameEn: "Dates", quantity: 12, unit: "pz", category: "Frutta" },
    ],
    steps: [{ textIt: "Frulla, pressa in una teglia e taglia.", textEn: "Blend, press into a tin and cut." }],
  },
];
