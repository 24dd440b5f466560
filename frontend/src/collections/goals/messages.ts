// The shell's messages for failed goals work.
export const GOALS_MESSAGES = {
  load: "Non sono riuscito a caricare gli obiettivi.",
  save: "Non sono riuscito a salvare l'obiettivo.",
  delete: "Non sono riuscito a eliminare l'obiettivo.",
} as const;

/** The loader's name; the shell's first script holds it without the store. */
export const RELOAD_GOALS = "reloadGoals";
