// The board's loader name and its Italian failure messages.
export const RELOAD_BOARDS = "reloadBoards";

export const BOARD_MESSAGES = {
  createProject: "Non sono riuscito a creare il progetto.",
  createTask: "Non sono riuscito a creare il task.",
  moveTask: "Lo spostamento del task non è andato a buon fine.",
  priority: "Non sono riuscito ad aggiornare la priorita.",
  advance: "Non sono riuscito a spostare l'evento alla fase successiva.",
  saveTask: "Non sono riuscito a salvare l'evento.",
  autoSave: "Non sono riuscito a salvare automaticamente l'evento.",
  moveToProject: "Non sono riuscito a spostare l'evento nel workspace selezionato.",
  deleteTask: "Non sono riuscito a eliminare l'evento.",
  addChecklist: "Non sono riuscito ad aggiungere il punto alla checklist.",
  toggleChecklist: "Non sono riuscito ad aggiornare la checklist.",
  dateChecklist: "Non sono riuscito ad aggiornare la data della checklist.",
  deleteChecklist: "Non sono riuscito a eliminare il punto dalla checklist.",
  accent: "Non sono riuscito ad aggiornare il colore del workspace.",
  updateProject: "Non sono riuscito ad aggiornare il workspace.",
  createColumn: "Non sono riuscito a creare la fase della kanban.",
  phaseNameRequired: "Ogni fase deve avere un nome.",
  updateColumn: "Non sono riuscito ad aggiornare la fase.",
  columnIcon: "Non sono riuscito a salvare l'icona della fase.",
  reorderColumns: "Non sono riuscito a riordinare le fasi.",
  lastColumn: "Ogni progetto deve mantenere almeno una fase.",
  deleteColumn: "Non sono riuscito a rimuovere la fase selezionata.",
  deleteProject: "Non sono riuscito a eliminare il workspace.",
  load: "Non sono riuscito a caricare il database locale.",
} as const;
