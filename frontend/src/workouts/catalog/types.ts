// Record types of the built-in exercise catalogue.

export const MUSCLE_KEYS = [
  "abductors",
  "adductors",
  "anterior_deltoid",
  "biceps_brachii",
  "brachialis",
  "brachioradialis",
  "erector_spinae",
  "forearms",
  "forearm_extensors",
  "forearm_flexors",
  "gastrocnemius",
  "gluteus_maximus",
  "gluteus_medius",
  "hamstrings",
  "hip_flexors",
  "lateral_deltoid",
  "latissimus_dorsi",
  "quadratus_lumborum",
  "obliques",
  "pectoralis_major",
  "posterior_deltoid",
  "quadriceps",
  "rectus_abdominis",
  "rhomboids",
  "serratus_anterior",
  "supraspinatus",
  "soleus",
  "transverse_abdominis",
  "trapezius",
  "triceps_brachii",
] as const;
export type MuscleKey = (typeof MUSCLE_KEYS)[number];

export const EQUIPMENT_KEYS = [
  "ab_crunch_machine",
  "ab_wheel",
  "air_bike",
  "assisted_pullup_machine",
  "back_extension_machine",
  "barbell",
  "battle_rope",
  "bicep_curl_machine",
  "cable",
  "chest_fly_machine",
  "chest_press_machine",
  "climbing_rope",
  "decline_bench",
  "dip_machine",
  "dip_station",
  "donkey_calf_raise_machine",
  "dumbbell",
  "elliptical",
  "ez_bar",
  "flat_bench",
  "glute_ham_developer",
  "hack_squat",
  "hip_abduction_machine",
  "hip_adduction_machine",
  "hip_thrust_machine",
  "incline_bench",
  "jump_rope",
  "kettlebell",
  "landmine",
  "lat_pulldown_machine",
  "lateral_raise_machine",
  "leg_curl",
  "leg_extension",
  "leg_press",
  "loop_band",
  "medicine_ball",
  "pec_deck",
  "plate_loaded_lateral_raise_machine",
  "plates",
  "plyo_box",
  "preacher_curl_machine",
  "pull_up_bar",
  "resistance_band",
  "rings",
  "rower",
  "seated_calf_raise_machine",
  "shoulder_press_machine",
  "shrug_machine",
  "slam_ball",
  "sled",
  "smith_machine",
  "stability_ball",
  "stair_climber",
  "standing_calf_raise_machine",
  "stationary_bike",
  "suspension_trainer",
  "trap_bar",
  "treadmill",
  "tricep_extension_machine",
  "wrist_roller",
] as const;
export type EquipmentKey = (typeof EQUIPMENT_KEYS)[number];

export const EXERCISE_CATEGORIES = ["strength", "stretching", "cardio", "olympic", "plyometrics"] as const;
export type ExerciseCategory = (typeof EXERCISE_CATEGORIES)[number];

export const FORCE_TYPES = ["push", "pull", "static", "dynamic"] as const;
export type ForceType = (typeof FORCE_TYPES)[number];

export const MECHANICS = ["compound", "isolation"] as const;
export type Mechanic = (typeof MECHANICS)[number];

export const DIFFICULTIES = ["beginner", "intermediate", "advanced"] as const;
export type Difficulty = (typeof DIFFICULTIES)[number];

export const BODY_PARTS = [
  "upper_legs",
  "back",
  "shoulders",
  "core",
  "upper_arms",
  "chest",
  "full_body",
  "lower_legs",
  "lower_arms",
] as const;
export type BodyPart = (typeof BODY_PARTS)[number];

/** Regions of the muscle table (a subset of the body parts). */
export type MuscleRegion = Exclude<BodyPart, "full_body">;

/** The values a set of the exercise records. */
export const EXERCISE_TYPES = ["weight_reps", "reps_only", "duration", "distance_duration", "weight_duration"] as const;
export type ExerciseType = (typeof EXERCISE_TYPES)[number];

export interface CatalogMuscle {
  nameIt: string;
  nameEn: string;
  scientificName: string;
  region: MuscleRegion;
  /** 3 to 7 search words in several languages. */
  searchAliases: readonly string[];
  /** File name under "/repdb/muscles/". */
  image: string;
}

export interface CatalogEquipment {
  nameIt: string;
  nameEn: string;
  searchAliases: readonly string[];
  /** File name under "/repdb/equipment/": the key with "_" turned into "-", plus ".webp". */
  image: string;
}

/** The written texts of one exercise, in Italian and English. */
export interface ExerciseTexts {
  nameIt: string;
  nameEn: string;
  /** Alternative names in English, Italian, German and Spanish. */
  searchAliases: readonly string[];
  descriptionIt: string;
  descriptionEn: string;
  /** 4 to 7 steps each. */
  instructionsIt: readonly string[];
  instructionsEn: readonly string[];
  /** 2 to 4 tips each. */
  tipsIt: readonly string[];
  tipsEn: readonly string[];
}

/** The structural fields of one exercise (everything but its texts). */
export interface ExerciseStructure {
  key: string;
  sourceId: string;
  category: ExerciseCategory;
  forceType: ForceType;
  mechanic: Mechanic;
  difficulty: Difficulty;
  bodyPart: BodyPart;
  /** 1 to 4 keys, the first being the main muscle. */
  primaryMuscles: readonly MuscleKey[];
  secondaryMuscles: readonly MuscleKey[];
  /** 0 to 2 keys; none for body-weight exercises. */
  equipment: readonly EquipmentKey[];
  /** 0 to 4 keys. */
  equipmentAlternatives: readonly EquipmentKey[];
  exerciseType: ExerciseType;
  /** "<slug>-start.webp" and "<slug>-peak.webp", or "<slug>-main.webp"; served under "/repdb/flat/". */
  images: readonly string[];
  /** 0 to 2 keys of earlier catalogue versions. */
  legacyKeys: readonly string[];
  /** 0 to 2 Hevy exercise-template ids. */
  hevyIds: readonly string[];
}

export type CatalogExercise = ExerciseStructure & ExerciseTexts;

export interface CatalogAttribution {
  label: string;
  url: string;
}

export interface ExerciseCatalog {
  /** Compared numerically with the version stored in the settings. */
  catalogVersion: number;
  /** Also the updated_at of every built-in row. */
  generatedAt: string;
  source: string;
  attribution: CatalogAttribution;
  muscles: Readonly<Record<MuscleKey, CatalogMuscle>>;
  equipment: Readonly<Record<EquipmentKey, CatalogEquipment>>;
  /** Ordered by key. */
  exercises: readonly CatalogExercise[];
  /** Old key or Hevy template id to current exercise key, in catalogue order. */
  legacyMappings: ReadonlyMap<string, string>;
}
