// The six body groups that muscles fall into.
import { findCatalogMuscle } from "./lookup";

export type MuscleGroup = "petto" | "schiena" | "spalle" | "braccia" | "addome" | "gambe";

const GROUP_MEMBERS: Readonly<Record<MuscleGroup, readonly string[]>> = {
  petto: ["chest", "petto", "pectoralis_major", "serratus_anterior"],
  schiena: [
    "back", "schiena", "lats", "dorsali", "traps", "trapezi", "latissimus_dorsi", "erector_spinae",
    "quadratus_lumborum", "rhomboids", "trapezius",
  ],
  spalle: ["shoulders", "spalle", "anterior_deltoid", "lateral_deltoid", "posterior_deltoid", "supraspinatus"],
  braccia: [
    "biceps", "bicipiti", "triceps", "tricipiti", "forearms", "avambracci", "biceps_brachii", "triceps_brachii",
    "brachialis", "brachioradialis", "forearm_extensors", "forearm_flexors",
  ],
  addome: ["abs", "addome", "core", "rectus_abdominis", "transverse_abdominis", "obliques", "hip_flexors"],
  gambe: [
    "glutes", "glutei", "quads", "quadricipiti", "hamstrings", "femorali", "calves", "polpacci", "abductors",
    "adductors", "gluteus_maximus", "gluteus_medius", "quadriceps", "gastrocnemius", "soleus",
  ],
};

const GROUP_OF = new Map<string, MuscleGroup>(
  (Object.entries(GROUP_MEMBERS) as [MuscleGroup, readonly string[]][]).flatMap(([group, members]) =>
    members.map((member) => [member, group] as const),
  ),
);

const REGION_GROUP: Readonly<Record<string, MuscleGroup>> = {
  chest: "petto",
  back: "schiena",
  shoulders: "spalle",
  upper_arms: "braccia",
  lower_arms: "braccia",
  core: "addome",
  upper_legs: "gambe",
  lower_legs: "gambe",
};

export function muscleGroupOf(muscle: string): MuscleGroup | undefined {
  const key = muscle.trim().toLowerCase();
  if (key === "") return undefined;
  const region = findCatalogMuscle(key)?.region;
  return GROUP_OF.get(key) ?? (region === undefined ? undefined : REGION_GROUP[region]);
}
