// The tracker's messages for failed loads and writes (the shell's banner shows them).
export const TRACKER_MESSAGES = {
  loadMonth: "Non sono riuscito a caricare i dati del tracker.",
  loadHabits: "Non sono riuscito a caricare le preferenze abitudini.",
  loadTags: "Non sono riuscito a caricare i tag delle immagini.",
  saveDay: "Non sono riuscito a salvare il giorno del tracker.",
  saveSport: "Non sono riuscito a salvare lo sport del giorno.",
  saveSymptoms: "Non sono riuscito a salvare i sintomi.",
  saveSleep: "Non sono riuscito a salvare il sonno.",
  createTag: "Non sono riuscito a creare il tag immagine.",
  updateTag: "Non sono riuscito ad aggiornare il tag immagine.",
  deleteTag: "Non sono riuscito a eliminare il tag immagine.",
  assignTag: "Non sono riuscito ad aggiornare il tag dell'immagine.",
  addPhoto: "Non sono riuscito ad aggiungere la foto.",
  deletePhoto: "Non sono riuscito a eliminare la foto.",
  saveTimeBlock: "Non sono riuscito a salvare il blocco di tempo.",
  deleteTimeBlock: "Non sono riuscito a eliminare il blocco di tempo.",
  saveTimeActivity: "Non sono riuscito a salvare la categoria.",
  loadTime: "Non sono riuscito a caricare il Time Durnix.",
} as const;

export const RELOAD_TRACKER_ACTIVITIES = "reloadTrackerActivities";
export const RELOAD_HABIT_PREFERENCES = "reloadHabitPreferences";
export const RELOAD_IMAGE_TAGS = "reloadImageTags";
export const RELOAD_TIME_DURNIX = "reloadTimeDurnix";
export const RELOAD_RECENT_DAYS = "reloadRecentTrackerDays";
