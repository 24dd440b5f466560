// The shell's messages for failed reading-list work.
export const READING_MESSAGES = {
  load: "Non sono riuscito a caricare i libri.",
  save: "Non sono riuscito a salvare il libro.",
  delete: "Non sono riuscito a eliminare il libro.",
} as const;

/** The loader's name; the shell's first script holds it without the store. */
export const RELOAD_READING = "reloadReadingItems";
