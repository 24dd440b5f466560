// The analysis: which body groups the sessions of a range trained, against the range before.
import type { BodyZone } from "../../shell/body/bodyShapes";
import { exerciseCatalogKey } from "../catalog/lookup";
import { muscleGroupOf, type MuscleGroup } from "../catalog/muscleGroups";
import type { CatalogRow, WorkoutData } from "../types";
import { inRange, type DateRange } from "./ranges";
import { sessionDate, workoutIndex } from "./sessionFacts";

export const ANALYSIS_ZONES: readonly { group: MuscleGroup; labelKey: string; zones: readonly BodyZone[] }[] = [
  { group: "petto", labelKey: "desktop.chest", zones: ["chest"] },
  { group: "schiena", labelKey: "desktop.back", zones: ["chest", "waist"] },
  { group: "spalle", labelKey: "desktop.shoulders", zones: ["bicep", "chest"] },
  { group: "braccia", labelKey: "desktop.arms", zones: ["bicep", "forearm"] },
  { group: "addome", labelKey: "desktop.core", zones: ["waist", "hips"] },
  { group: "gambe", labelKey: "desktop.legs", zones: ["quadriceps", "calf", "hips"] },
];

export interface RangeCount {
  groups: Record<MuscleGroup, number>;
  workouts: number;
  sets: number;
}

const emptyGroups = (): Record<MuscleGroup, number> => ({ petto: 0, schiena: 0, spalle: 0, braccia: 0, addome: 0, gambe: 0 });

/** Counts each session exercise of the range once per body group its muscles reach. */
export function countRange(data: WorkoutData, catalog: readonly CatalogRow[], range: DateRange): RangeCount {
  const byKey = new Map(catalog.map((row) => [row.key, row]));
  const byTitle = new Map<string, CatalogRow>();
  for (const row of catalog) {
    const title = row.exerciseTitle.trim().toLowerCase();
    if (!byTitle.has(title)) byTitle.set(title, row);
  }
  const index = workoutIndex(data);
  const count: RangeCount = { groups: emptyGroups(), workouts: 0, sets: 0 };
  const sessions = new Set<string>();
  for (const session of data.sessions) {
    if (session.ignored || !inRange(sessionDate(session), range)) continue;
    for (const exercise of index.exercisesOf.get(session.id) ?? []) {
      const row =
        byKey.get(exerciseCatalogKey(exercise.exerciseTitle, exercise.exerciseTemplateId)) ??
        byTitle.get(exercise.exerciseTitle.trim().toLowerCase());
      const groups = new Set((row?.muscles ?? []).map(muscleGroupOf).filter((group) => group !== undefined));
      for (const group of groups) count.groups[group] += 1;
      sessions.add(session.id);
      count.sets += index.setsOf.get(exercise.id)?.length ?? 0;
    }
  }
  count.workouts = sessions.size;
  return count;
}

/** Each group's share of the largest count, and each zone at the highest share among its groups. */
export function bodyHeat(groups: Record<MuscleGroup, number>): { groups: Record<MuscleGroup, number>; zones: Partial<Record<BodyZone, number>> } {
  const largest = Math.max(...Object.values(groups));
  const shares = emptyGroups();
  const zones: Partial<Record<BodyZone, number>> = {};
  for (const { group, zones: lit } of ANALYSIS_ZONES) {
    shares[group] = largest > 0 ? groups[group] / largest : 0;
    for (const zone of lit) zones[zone] = Math.max(zones[zone] ?? 0, shares[group]);
  }
  return { groups: shares, zones };
}

export const RADAR = { size: 320, center: 160, radius: 104, labelRadius: 128 } as const;

/** The point of axis `index` at `fraction` of the radius: the first axis up, the rest clockwise. */
export function radarPoint(index: number, fraction: number, radius: number = RADAR.radius): [number, number] {
  const angle = (2 * Math.PI * index) / ANALYSIS_ZONES.length - Math.PI / 2;
  return [RADAR.center + Math.cos(angle) * radius * fraction, RADAR.center + Math.sin(angle) * radius * fraction];
}

/** The polygons of both ranges, scaled to the largest value of either (at least 1). */
export function radarShapes(current: Record<MuscleGroup, number>, previous: Record<MuscleGroup, number>): { current: string; previous: string } {
  const scale = Math.max(1, ...Object.values(current), ...Object.values(previous));
  const polygon = (values: Record<MuscleGroup, number>) =>
    ANALYSIS_ZONES.map(({ group }, index) => radarPoint(index, values[group] / scale).map((v) => v.toFixed(2)).join(",")).join(" ");
  return { current: polygon(current), previous: polygon(previous) };
}
