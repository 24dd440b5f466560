import { describe, expect, it } from "vitest";
import { EXERCISE_CATALOG } from "./catalog";
import {
  dedupeSearchTerms,
  normalizeCatalogSearchText,
  scoreExerciseMatch,
  searchExercises,
  type CatalogSearchItem,
} from "./search";

// The built-in exercises as the exercise list shows them in Italian.
const ITEMS: CatalogSearchItem[] = EXERCISE_CATALOG.exercises.map((exercise) => ({
  key: exercise.key,
  displayName: exercise.nameIt,
  exerciseTitle: exercise.nameIt,
  muscles: [...exercise.primaryMuscles, ...exercise.secondaryMuscles],
  equipment: exercise.equipment,
}));

function scores(query: string): Map<string, { score: number; alias: string | null }> {
  return new Map(
    searchExercises(ITEMS, query).map(({ item, match }) => [item.key, { score: match!.score, alias: match!.matchedAlias }]),
  );
}

describe("normalizeCatalogSearchText and dedupeSearchTerms", () => {
  it.each([
    ["  Puente de Glúteos con Barra ", "puente de gluteos con barra"],
    ["EZ-Bar", "ez bar"],
    ["Bankdrücken!!", "bankdrucken"],
    ["Straße 2x", "stra e 2x"],
    ["--", ""],
  ])("normalises %j to %j", (text, expected) => {
    expect(normalizeCatalogSearchText(text)).toBe(expected);
  });

  it("keeps the first of terms with one normalised form and drops empty ones", () => {
    expect(dedupeSearchTerms(["Bench Press", "bench-press", "", "!!", "Panca"])).toEqual(["Bench Press", "Panca"]);
  });
});

describe("searchExercises over the built-in catalogue", () => {
  it("gives 900 to every exercise whose Italian name begins with Panca", () => {
    const result = scores("panca");
    const panca = ITEMS.filter((item) => item.displayName.startsWith("Panca"));
    expect(panca.length).toBeGreaterThan(1);
    for (const item of panca) expect(result.get(item.key)?.score, item.key).toBe(900);
  });

  it("ranks the barbell bench press first through its alias 'bench press'", () => {
    const ranked = searchExercises(ITEMS, "bench press");
    expect(ranked[0].item.key).toBe("repdb:bench-press");
    expect(ranked[0].match).toEqual({ score: 950, matchedAlias: "bench press" });
    expect(scores("bench press").get("repdb:incline-dumbbell-bench-press")).toEqual({ score: 800, alias: null });
    const values = ranked.map(({ match }) => match!.score);
    expect(values).toEqual([...values].sort((a, b) => b - a));
  });

  it("finds glute bridges by 'gluteo' through a name and through a Spanish alias", () => {
    const result = scores("gluteo");
    expect(result.get("repdb:single-leg-glute-bridge")).toEqual({ score: 800, alias: null });
    expect(result.get("repdb:barbell-glute-bridge")).toEqual({ score: 750, alias: "Puente de Glúteos con Barra" });
  });

  it("matches 'benchh' only by the fuzzy rule, 515 for every exercise with the word bench", () => {
    const result = scores("benchh");
    expect(result.get("repdb:bench-press")?.score).toBe(515);
    expect(result.has("repdb:back-squat")).toBe(false);
    expect(new Set([...result.values()].map((entry) => entry.score))).toEqual(new Set([515]));
  });

  it.each(["benhc", "xq", "qj", "qwe"])("matches nothing for %j", (query) => {
    expect(searchExercises(ITEMS, query)).toEqual([]);
  });

  it("ignores accents, case and punctuation", () => {
    const ezBar = searchExercises(ITEMS, "ez-bar");
    expect(ezBar.length).toBeGreaterThan(0);
    expect(ezBar).toEqual(searchExercises(ITEMS, "EZ  bar"));
    expect(searchExercises(ITEMS, "GLÚTEO")).toEqual(searchExercises(ITEMS, "gluteo"));
  });

  it("returns every item unscored and in order for an empty query", () => {
    const result = searchExercises(ITEMS, "  ¿? ");
    expect(result.map(({ item }) => item)).toEqual(ITEMS);
    expect(result.every(({ match }) => match === null)).toBe(true);
  });
});

describe("scoreExerciseMatch rules", () => {
  const benchPress = ITEMS.find((item) => item.key === "repdb:bench-press")!;
  const inclineDumbbell = ITEMS.find((item) => item.key === "repdb:incline-dumbbell-bench-press")!;
  const custom: CatalogSearchItem = {
    key: "name:squat libero",
    displayName: "Squat libero",
    exerciseTitle: "Squat libero",
    muscles: ["quads", "glutes"],
    equipment: ["barbell", "unknown_rack"],
  };

  it.each([
    ["token rule on own words", inclineDumbbell, "panca manubri", { score: 700, matchedAlias: "spinte inclinate con manubri" }],
    ["token rule reaching a facet", benchPress, "panca tricipiti", { score: 650, matchedAlias: "panca piana" }],
    ["fuzzy, one token, distance 1", benchPress, "bilancere", { score: 515, matchedAlias: null }],
    ["fuzzy, two tokens, distance 2", benchPress, "panka bilancere", { score: 470, matchedAlias: null }],
    ["fuzzy floor of 430", benchPress, "panka bilancer", { score: 430, matchedAlias: null }],
    ["group words of a custom muscle", custom, "quadricipiti", { score: 650, matchedAlias: null }],
    ["words of an equipment group it lacks", custom, "multipower", null],
    ["group words of a custom equipment", custom, "bilanc", { score: 650, matchedAlias: null }],
    ["a custom key without group words", custom, "rack", { score: 650, matchedAlias: null }],
    ["the item's own name", custom, "squat", { score: 900, matchedAlias: null }],
  ] as const)("%s", (_label, item, query, expected) => {
    expect(scoreExerciseMatch(item, query)).toEqual(expected);
  });

  it("reports no match for an empty query", () => {
    expect(scoreExerciseMatch(benchPress, " - ")).toBeNull();
  });
});
