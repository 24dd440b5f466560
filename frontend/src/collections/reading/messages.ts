// The shell's messages for failed reading-list work.
export const READING_MESSAGES = {
  load: "Non sono riuscito a caricare i libri.",
  save: "Non sono riuscito a salvare il libro.",
  delete: "Non sono riuscito a eliminare il libro.",
} as const;
