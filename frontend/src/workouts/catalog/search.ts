// Ranking of exercises against a search text.
import { findCatalogEquipment, findCatalogExercise, findCatalogMuscle } from "./lookup";

/** Words of the generic muscle groups that custom exercises use. */
export const MUSCLE_GROUP_WORDS: Readonly<Record<string, readonly string[]>> = {
  chest: ["petto", "chest", "pectorals"],
  back: ["schiena", "back"],
  shoulders: ["spalle", "shoulders", "delts"],
  biceps: ["bicipiti", "biceps"],
  triceps: ["tricipiti", "triceps"],
  forearms: ["avambracci", "forearms"],
  abs: ["addominali", "addome", "abs", "core"],
  glutes: ["glutei", "glutes"],
  quads: ["quadricipiti", "quads"],
  hamstrings: ["femorali", "hamstrings"],
  calves: ["polpacci", "calves"],
  lats: ["dorsali", "lats"],
};

/** Words of the generic equipment groups that custom exercises use. */
export const EQUIPMENT_GROUP_WORDS: Readonly<Record<string, readonly string[]>> = {
  barbell: ["bilanciere", "barbell", "bb"],
  dumbbell: ["manubrio", "manubri", "dumbbell", "db"],
  kettlebell: ["kettlebell", "kb"],
  cable: ["cavo", "cavi", "cable"],
  machine: ["macchina", "machine"],
  bodyweight: ["corpo libero", "bodyweight", "bw"],
  bands: ["elastico", "elastici", "banda", "bande", "band"],
  smith_machine: ["smith", "multipower"],
  ez_bar: ["barra ez", "bilanciere ez", "ez bar"],
  bench: ["panca", "bench"],
};

/** An exercise as the lists show it. */
export interface CatalogSearchItem {
  key: string;
  displayName: string;
  exerciseTitle: string;
  muscles: readonly string[];
  equipment: readonly string[];
}

export interface ExerciseMatch {
  score: number;
  matchedAlias: string | null;
}

export interface ExerciseSearchResult<T extends CatalogSearchItem> {
  item: T;
  /** Null when the query is empty (every item, unscored). */
  match: ExerciseMatch | null;
}

/** Lower case, accents dropped, every run outside a-z and 0-9 turned into one blank, trimmed. */
export function normalizeCatalogSearchText(text: string): string {
  return text
    .toLocaleLowerCase("en")
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .replace(/[^a-z0-9]+/g, " ")
    .trim();
}

// Normalised forms of the terms seen so far: the catalogue's terms repeat on every search.
const normalizedTerms = new Map<string, string>();

function normalized(text: string): string {
  let value = normalizedTerms.get(text);
  if (value === undefined) {
    if (normalizedTerms.size > 50_000) normalizedTerms.clear();
    value = normalizeCatalogSearchText(text);
    normalizedTerms.set(text, value);
  }
  return value;
}

/** Keeps the first of the terms with the same normalised form; drops terms that normalise to nothing. */
export function dedupeSearchTerms(terms: readonly string[]): string[] {
  const seen = new Set<string>();
  const kept: string[] = [];
  for (const term of terms) {
    const form = normalized(term);
    if (form === "" || seen.has(form)) continue;
    seen.add(form);
    kept.push(term);
  }
  return kept;
}

function scoreNormalized(q: string, text: string, exact: number, prefix: number, contains: number): number {
  if (text === "") return 0;
  if (text === q) return exact;
  if (text.startsWith(q)) return prefix;
  if (text.includes(q)) return contains;
  return 0;
}

export function scoreTextMatch(query: string, text: string, exact: number, prefix: number, contains: number): number {
  return scoreNormalized(normalizeCatalogSearchText(query), normalizeCatalogSearchText(text), exact, prefix, contains);
}

function muscleTerms(key: string): string[] {
  const muscle = findCatalogMuscle(key);
  if (muscle) return [key, muscle.nameIt, muscle.nameEn, muscle.scientificName, ...muscle.searchAliases];
  return [key, ...(MUSCLE_GROUP_WORDS[key.toLowerCase()] ?? [])];
}

function equipmentTerms(key: string): string[] {
  const item = findCatalogEquipment(key);
  if (item) return [key, item.nameIt, item.nameEn, ...item.searchAliases];
  return [key, ...(EQUIPMENT_GROUP_WORDS[key.toLowerCase()] ?? [])];
}

function wordsOf(terms: readonly string[]): string[] {
  return terms.flatMap((term) => normalized(term).split(" ")).filter((word) => word !== "");
}

const nameOrder = new Intl.Collator();

// What the ranking needs of an item, in normalised form; items repeat from search to search.
interface SearchProfile {
  names: string[];
  aliases: { text: string; form: string; words: string[] }[];
  facets: string[];
  ownWords: string[];
  allWords: string[];
}

const profiles = new Map<string, SearchProfile>();

function profileOf(item: CatalogSearchItem): SearchProfile {
  const id = [item.key, item.displayName, item.exerciseTitle, item.muscles.join(","), item.equipment.join(",")].join("\u0000");
  let profile = profiles.get(id);
  if (profile) return profile;
  const record = findCatalogExercise(item.key);
  const names = dedupeSearchTerms(
    [item.displayName, item.exerciseTitle, record?.nameIt, record?.nameEn].filter((name) => name !== undefined),
  );
  const aliases = dedupeSearchTerms(record?.searchAliases ?? []);
  const facets = dedupeSearchTerms([...item.muscles.flatMap(muscleTerms), ...item.equipment.flatMap(equipmentTerms)]);
  const ownWords = [...new Set(wordsOf([...names, ...aliases]))];
  profile = {
    names: names.map(normalized),
    aliases: aliases.map((text) => ({ text, form: normalized(text), words: wordsOf([text]) })),
    facets: facets.map(normalized),
    ownWords,
    allWords: [...new Set([...ownWords, ...wordsOf(facets)])],
  };
  if (profiles.size > 20_000) profiles.clear();
  profiles.set(id, profile);
  return profile;
}

function editDistance(a: string, b: string): number {
  let previous = Array.from({ length: b.length + 1 }, (_, index) => index);
  for (let i = 1; i <= a.length; i++) {
    const current = [i];
    for (let j = 1; j <= b.length; j++) {
      const substitution = previous[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1);
      current.push(Math.min(previous[j] + 1, current[j - 1] + 1, substitution));
    }
    previous = current;
  }
  return previous[b.length];
}

// Distances of one query's tokens to words, shared by all items of a search.
type DistanceCache = Map<string, number>;

function fuzzyScore(tokens: readonly string[], words: readonly string[], cache: DistanceCache): number {
  let total = 0;
  for (const token of tokens) {
    const allowance = token.length >= 7 ? 2 : token.length >= 4 ? 1 : 0;
    if (allowance === 0) return 0;
    let distance = Number.POSITIVE_INFINITY;
    for (const word of words) {
      const id = `${token}\u0000${word}`;
      let d = cache.get(id);
      if (d === undefined) {
        d = Math.abs(token.length - word.length) > allowance ? allowance + 1 : editDistance(token, word);
        cache.set(id, d);
      }
      if (d < distance) distance = d;
    }
    if (distance > allowance) return 0;
    total += distance;
  }
  return Math.max(430, 560 - 45 * total);
}

function scoreProfile(profile: SearchProfile, q: string, cache: DistanceCache): ExerciseMatch | null {
  let score = 0;
  let matchedAlias: string | null = null;
  for (const name of profile.names) {
    const s = scoreNormalized(q, name, 1000, 900, 800);
    if (s > score) [score, matchedAlias] = [s, null];
  }
  for (const alias of profile.aliases) {
    const s = scoreNormalized(q, alias.form, 950, 850, 750);
    if (s > score) [score, matchedAlias] = [s, alias.text];
  }
  for (const facet of profile.facets) {
    const s = scoreNormalized(q, facet, 620, 570, 520);
    if (s > score) [score, matchedAlias] = [s, null];
  }

  const tokens = q.split(" ");
  const begins = (words: readonly string[]) => tokens.every((token) => words.some((word) => word.startsWith(token)));
  if (begins(profile.allWords)) {
    const w = begins(profile.ownWords) ? 700 : 650;
    if (w > score) {
      score = w;
      const alias = profile.aliases.find(({ words }) => words.some((word) => tokens.some((token) => word.startsWith(token))));
      matchedAlias = alias?.text ?? null;
    }
  }
  if (score === 0) score = fuzzyScore(tokens, profile.allWords, cache);
  return score === 0 ? null : { score, matchedAlias };
}

/** The score of an item against a query, or null when it does not match. */
export function scoreExerciseMatch(item: CatalogSearchItem, query: string): ExerciseMatch | null {
  const q = normalizeCatalogSearchText(query);
  return q === "" ? null : scoreProfile(profileOf(item), q, new Map());
}

/**
 * Items matching the query, best first (ties by display name in locale order); for an empty query
 * every item in its given order, unscored.
 */
export function searchExercises<T extends CatalogSearchItem>(items: readonly T[], query: string): ExerciseSearchResult<T>[] {
  const q = normalizeCatalogSearchText(query);
  if (q === "") return items.map((item) => ({ item, match: null }));
  const cache: DistanceCache = new Map();
  const results: { item: T; match: ExerciseMatch }[] = [];
  for (const item of items) {
    const match = scoreProfile(profileOf(item), q, cache);
    if (match) results.push({ item, match });
  }
  return results.sort((a, b) => b.match.score - a.match.score || nameOrder.compare(a.item.displayName, b.item.displayName));
}
