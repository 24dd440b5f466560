// The structure of every catalogue exercise, written one row per exercise in the slice files of
// ./plan/. A row holds these columns, separated by "|":
//
//   sourceId | category forceType mechanic difficulty bodyPart
//            | primary muscles > secondary muscles | equipment > alternatives
//            | exerciseType | pictures [| old: legacy keys] [| hevy: template ids]
//
// Lists are separated by blanks; "-" stands for an empty list. Pictures: "pair" names
// "<sourceId>-start.webp" and "<sourceId>-peak.webp", "main" names "<sourceId>-main.webp", and
// "pair=<sister>" reuses the start and peak pictures of the sister exercise. The key of an exercise
// is "repdb:" + sourceId. Rows are validated by the catalogue checker (catalogCheck.test.ts).
import { PLAN_ROWS as armsRows } from "./plan/arms";
import { PLAN_ROWS as backRows } from "./plan/back";
import { PLAN_ROWS as chestRows } from "./plan/chest";
import { PLAN_ROWS as coreRows } from "./plan/core";
import { PLAN_ROWS as fullBodyRows } from "./plan/full-body";
import { PLAN_ROWS as hipsRows } from "./plan/hips";
import { PLAN_ROWS as legsRows } from "./plan/legs";
import { PLAN_ROWS as shouldersRows } from "./plan/shoulders";
import type {
  BodyPart,
  Difficulty,
  EquipmentKey,
  ExerciseCategory,
  ExerciseStructure,
  ExerciseType,
  ForceType,
  Mechanic,
  MuscleKey,
} from "./types";

export const CATALOG_KEY_PREFIX = "repdb:";

/** The slices the catalogue is written in; each has a plan file and a text file of the same name. */
export const CATALOG_SLICES = ["chest", "shoulders", "back", "arms", "core", "legs", "hips", "full-body"] as const;
export type CatalogSlice = (typeof CATALOG_SLICES)[number];

const SLICE_ROWS: Record<CatalogSlice, string> = {
  chest: chestRows,
  shoulders: shouldersRows,
  back: backRows,
  arms: armsRows,
  core: coreRows,
  legs: legsRows,
  hips: hipsRows,
  "full-body": fullBodyRows,
};

export interface PlannedExercise extends ExerciseStructure {
  slice: CatalogSlice;
}

function words(text: string | undefined): string[] {
  return (text ?? "").split(/\s+/).filter((word) => word !== "" && word !== "-");
}

function split(column: string | undefined): [string[], string[]] {
  const [left, right] = (column ?? "").split(">");
  return [words(left), words(right)];
}

function pictures(sourceId: string, column: string): string[] {
  if (column === "main") return [`${sourceId}-main.webp`];
  const slug = column.startsWith("pair=") ? column.slice("pair=".length) : sourceId;
  return [`${slug}-start.webp`, `${slug}-peak.webp`];
}

function tagged(columns: string[], tag: string): string[] {
  const column = columns.find((text) => text.startsWith(`${tag}:`));
  return column === undefined ? [] : words(column.slice(tag.length + 1));
}

/** Parses one plan row; values are checked by the catalogue checker, not here. */
export function parsePlanRow(row: string, slice: CatalogSlice): PlannedExercise {
  const columns = row.split("|").map((column) => column.trim());
  const sourceId = columns[0] ?? "";
  const [category, forceType, mechanic, difficulty, bodyPart] = words(columns[1]);
  const [primaryMuscles, secondaryMuscles] = split(columns[2]);
  const [equipment, equipmentAlternatives] = split(columns[3]);
  return {
    slice,
    key: CATALOG_KEY_PREFIX + sourceId,
    sourceId,
    category: category as ExerciseCategory,
    forceType: forceType as ForceType,
    mechanic: mechanic as Mechanic,
    difficulty: difficulty as Difficulty,
    bodyPart: bodyPart as BodyPart,
    primaryMuscles: primaryMuscles as MuscleKey[],
    secondaryMuscles: secondaryMuscles as MuscleKey[],
    equipment: equipment as EquipmentKey[],
    equipmentAlternatives: equipmentAlternatives as EquipmentKey[],
    exerciseType: (columns[4] ?? "") as ExerciseType,
    images: pictures(sourceId, columns[5] ?? ""),
    legacyKeys: tagged(columns, "old"),
    hevyIds: tagged(columns, "hevy"),
  };
}

function byKey(a: { key: string }, b: { key: string }): number {
  return a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
}

/** Every planned exercise, ordered by key. */
export const CATALOG_PLAN: readonly PlannedExercise[] = CATALOG_SLICES.flatMap((slice) =>
  SLICE_ROWS[slice]
    .split("\n")
    .filter((row) => row.trim() !== "")
    .map((row) => parsePlanRow(row, slice)),
).sort(byKey);
