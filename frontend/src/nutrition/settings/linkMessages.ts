// The settings section's own texts (notes and the shell's error notices).
export const LINK_MESSAGES = {
  toggleFailed: "Non sono riuscito a salvare il collegamento FatSecret.",
  saveFailedNote: "Salvataggio non riuscito.",
  credentialsSaved: "Consumer key e consumer secret di FatSecret salvati.",
  credentialsFailed: "Non sono riuscito a salvare le credenziali di FatSecret.",
  credentialsMissing: "Inserisci prima consumer key e consumer secret di FatSecret.",
  browserOpened: "Browser aperto. Autorizza Kelvara su FatSecret e poi inserisci il verifier code.",
  startFailed: "Non sono riuscito ad avviare il collegamento con FatSecret.",
  startFailedNote: "Connessione FatSecret non avviata: ",
  verifierMissing: "Inserisci il verifier code mostrato da FatSecret.",
  linked: "Account FatSecret collegato con successo.",
  finishFailed: "Non sono riuscito a completare il collegamento con FatSecret.",
  finishFailedNote: "Collegamento FatSecret non riuscito: ",
  plannerMealsSaved: "Pasti del planner aggiornati.",
  plannerMealsFailed: "Non sono riuscito a salvare i pasti visibili del planner.",
  mealTimesSaved: "Orari dei pasti aggiornati.",
  mealTimesFailed: "Non sono riuscito a salvare gli orari del planner.",
} as const;

export const LINK_DIALOG_TEXTS = {
  eyebrow: "Alimentazione",
  title: "Collega account FatSecret",
  body: "Abbiamo aperto FatSecret nel browser. Accedi con il tuo account, autorizza Kelvara e poi copia qui il verifier code mostrato da FatSecret.",
  verifier: "Verifier code",
  verifierPlaceholder: "Incolla qui il verifier code",
  reopen: "Riapri FatSecret",
  complete: "Completa collegamento",
  completing: "Collegamento...",
} as const;

export const PLANNER_DIALOG_TEXTS = {
  shown: "Mostrato nel planner settimanale",
  hidden: "Nascosto nel planner",
  show: "Mostra",
  timeTitle: "Orario stimato di ",
  timeVisibleHint: "Usato per evidenziare pasto attuale o prossimo nel planner.",
  timeHiddenHint: "Questo pasto e nascosto, ma l'orario resta salvato.",
} as const;
