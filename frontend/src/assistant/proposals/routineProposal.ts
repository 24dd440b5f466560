// Workout routine proposals: the first "workout-routine-proposal" block, normalised, and
// its exercises resolved against the exercise catalogue with their sets checked.
import { normalizeCatalogName } from "../context/catalogText";
import { catalogDisplayName, type AiCatalogItem } from "../context/workoutTypes";
import { findProposalBlock, parseBlock, withoutBlock } from "./blocks";
import { isPlainObject } from "../../shell/isPlainObject";
import { hexColorOr, hexColorOrNull } from "../../data/color";

export const DEFAULT_ROUTINE_COLOR = "#4fd37b";
const DEFAULT_REST_SECONDS = 90;

export interface AiRoutineSetProposal {
  targetReps: number | null;
  targetWeightKg: number | null;
  targetDurationSeconds: number | null;
  restSeconds: number;
}

export interface AiRoutineProposal {
  name: string;
  color?: string;
  exercises: Array<{ exerciseTitle: string; catalogKey: string | null; sets: AiRoutineSetProposal[] }>;
}

/** A routine ready to be stored: every exercise a catalogue entry, every set within bounds. */
export interface ResolvedAiRoutine {
  name: string;
  color: string;
  exercises: Array<{ catalogKey: string; exerciseTitle: string; sets: AiRoutineSetProposal[] }>;
}

const isMissing = (value: unknown) => value === undefined || value === null;
const numeric = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const trimmed = (value: unknown): string => (typeof value === "string" ? value.trim() : "");

function normalizeSet(set: Record<string, unknown>): AiRoutineSetProposal | null {
  const whole = (value: unknown) => (isMissing(value) ? null : Math.max(0, Math.round(numeric(value))));
  const normalized = {
    targetReps: whole(set.targetReps),
    targetWeightKg: isMissing(set.targetWeightKg) ? null : Math.max(0, numeric(set.targetWeightKg)),
    targetDurationSeconds: whole(set.targetDurationSeconds),
    restSeconds: isMissing(set.restSeconds) ? DEFAULT_REST_SECONDS : Math.max(0, Math.round(numeric(set.restSeconds))),
  };
  return normalized.targetReps === null && normalized.targetWeightKg === null && normalized.targetDurationSeconds === null ? null : normalized;
}

export function extractWorkoutRoutineProposal(text: string): { cleanText: string; proposal: AiRoutineProposal | null } {
  const found = findProposalBlock(text, "workout-routine-proposal");
  const value = found ? parseBlock(found.body) : undefined;
  if (!found || !isPlainObject(value) || typeof value.name !== "string" || value.name.trim() === "" || !Array.isArray(value.exercises))
    return { cleanText: text, proposal: null };
  const exercises = value.exercises
    .map((exercise) => {
      const record = isPlainObject(exercise) ? exercise : {};
      const sets = Array.isArray(record.sets) ? record.sets.map((set) => normalizeSet(isPlainObject(set) ? set : {})) : [];
      return {
        exerciseTitle: trimmed(record.exerciseTitle),
        catalogKey: trimmed(record.catalogKey) || null,
        sets: sets.filter((set): set is AiRoutineSetProposal => set !== null),
      };
    })
    .filter((exercise) => exercise.exerciseTitle !== "" && exercise.sets.length > 0);
  if (exercises.length === 0) return { cleanText: text, proposal: null };
  const proposal: AiRoutineProposal = { name: value.name.trim().slice(0, 80), exercises };
  // Only a hex colour: the card and the routine put it in a style.
  const color = hexColorOrNull(value.color);
  if (color !== null) proposal.color = color;
  return { cleanText: withoutBlock(text, found.block), proposal };
}

/** The set's targets kept when within bounds; null when none is. */
function checkedSet(set: AiRoutineSetProposal): AiRoutineSetProposal | null {
  const reps = set.targetReps !== null && set.targetReps > 0 && set.targetReps <= 1000 ? Math.round(set.targetReps) : null;
  const weight = set.targetWeightKg !== null && set.targetWeightKg >= 0 && set.targetWeightKg <= 2000 ? set.targetWeightKg : null;
  const duration =
    set.targetDurationSeconds !== null && set.targetDurationSeconds > 0 && set.targetDurationSeconds <= 86400 ? Math.round(set.targetDurationSeconds) : null;
  if (reps === null && weight === null && duration === null) return null;
  return { targetReps: reps, targetWeightKg: weight, targetDurationSeconds: duration, restSeconds: Math.min(3600, Math.max(0, Math.round(set.restSeconds))) };
}

/**
 * Finds each exercise in the catalogue (by key, else by a name only one entry carries) and
 * checks its sets; any exercise that stays unresolved refuses the whole routine.
 */
export function resolveAiRoutine(proposal: AiRoutineProposal, catalog: readonly AiCatalogItem[], language: string): ResolvedAiRoutine {
  const name = proposal.name.trim();
  if (name === "") throw new Error("AI workout routine proposal has no name.");
  const byKey = new Map(catalog.map((item) => [item.key, item]));
  const byName = new Map<string, AiCatalogItem[]>();
  for (const item of catalog) {
    const names = new Set([catalogDisplayName(item, language), item.exerciseTitle, item.nameIt, item.nameEn].map(normalizeCatalogName).filter(Boolean));
    for (const normalized of names) byName.set(normalized, [...(byName.get(normalized) ?? []), item]);
  }
  const unresolved: string[] = [];
  const exercises: ResolvedAiRoutine["exercises"] = [];
  for (const exercise of proposal.exercises) {
    const key = exercise.catalogKey?.trim() ?? "";
    const named = byName.get(normalizeCatalogName(exercise.exerciseTitle)) ?? [];
    const item = byKey.get(key) ?? (named.length === 1 ? named[0] : undefined);
    const sets = exercise.sets.map(checkedSet).filter((set): set is AiRoutineSetProposal => set !== null);
    if (!item || sets.length === 0) {
      unresolved.push(exercise.exerciseTitle || key);
      continue;
    }
    exercises.push({ catalogKey: item.key, exerciseTitle: catalogDisplayName(item, language), sets });
  }
  if (unresolved.length > 0 || exercises.length === 0)
    throw new Error(`AI workout routine contains exercises outside the local catalog: ${unresolved.join(", ")}`);
  return { name, color: hexColorOr(proposal.color, DEFAULT_ROUTINE_COLOR), exercises };
}
