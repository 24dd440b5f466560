// The food catalogue the stand-in answers from: a handful of products, values per 100 g.
export interface CatalogFood {
  name: { it: string; en: string };
  brand: string | null;
  barcode: string;
  kcal_100g: number | null;
  fat_100g: number | null;
  carbs_100g: number | null;
  protein_100g: number | null;
  sugars_100g: number | null;
  salt_100g: number | null;
  serving_size: string | null;
}

export const CATALOG_FOODS: readonly CatalogFood[] = [
  { name: { it: "Yogurt greco bianco", en: "Plain Greek yogurt" }, brand: "Latteria Alta", barcode: "8001234567890", kcal_100g: 97, fat_100g: 5, carbs_100g: 3.9, protein_100g: 9, sugars_100g: 3.9, salt_100g: 0.1, serving_size: "1 vasetto (170 g)" },
  { name: { it: "Yogurt magro alla fragola", en: "Low-fat strawberry yogurt" }, brand: "Latteria Alta", barcode: "8001234567906", kcal_100g: 72, fat_100g: 0.1, carbs_100g: 12.5, protein_100g: 4.8, sugars_100g: 12, salt_100g: 0.12, serving_size: "125 g" },
  { name: { it: "Fiocchi d'avena integrali", en: "Wholegrain oat flakes" }, brand: "Campi Nord", barcode: "4012345678901", kcal_100g: 372, fat_100g: 7, carbs_100g: 58.7, protein_100g: 13.5, sugars_100g: 0.7, salt_100g: 0.01, serving_size: "40 g" },
  { name: { it: "Spaghetti di semola", en: "Durum wheat spaghetti" }, brand: "Pastificio Sole", barcode: "8009876543210", kcal_100g: 359, fat_100g: 2, carbs_100g: 70.9, protein_100g: 12.5, sugars_100g: 3.5, salt_100g: 0.01, serving_size: "80 g" },
  { name: { it: "Petto di pollo", en: "Chicken breast" }, brand: null, barcode: "2000000012345", kcal_100g: 110, fat_100g: 1.2, carbs_100g: 0, protein_100g: 23.3, sugars_100g: 0, salt_100g: 0.15, serving_size: null },
  { name: { it: "Mandorle sgusciate", en: "Shelled almonds" }, brand: "Frutteto", barcode: "12345670", kcal_100g: 603, fat_100g: 55.3, carbs_100g: 4.6, protein_100g: 22, sugars_100g: 3.9, salt_100g: 0, serving_size: "1 serving (25.5g)" },
  { name: { it: "Latte parzialmente scremato", en: "Semi-skimmed milk" }, brand: "Latteria Alta", barcode: "8001234500019", kcal_100g: 46, fat_100g: 1.6, carbs_100g: 4.9, protein_100g: 3.3, sugars_100g: 4.9, salt_100g: 0.1, serving_size: "250 ml" },
  { name: { it: "Crema spalmabile", en: "Hazelnut spread" }, brand: null, barcode: "3017620422003", kcal_100g: 539, fat_100g: 30.9, carbs_100g: 57.5, protein_100g: 6.3, sugars_100g: 56.3, salt_100g: 0.107, serving_size: "15 g" },
  { name: { it: "Prodotto senza valori", en: "Product without values" }, brand: null, barcode: "0000000000017", kcal_100g: null, fat_100g: null, carbs_100g: null, protein_100g: null, sugars_100g: null, salt_100g: null, serving_size: null },
];
