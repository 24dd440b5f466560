// The measurements' loader name and messages; the shell's first script holds them without the store.
export const RELOAD_MEASUREMENTS = "reloadMeasurements";

export const MEASUREMENT_MESSAGES = {
  load: "Non sono riuscito a caricare le misurazioni corporee.",
  save: "Non sono riuscito a salvare le misurazioni corporee.",
  delete: "Non sono riuscito a eliminare la misurazione.",
} as const;
