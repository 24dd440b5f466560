export default {
  "update.eyebrow": "Aggiornamento",
  "update.title": "Nuova versione disponibile",
  "update.available":
    "E disponibile la versione {version} di Kelvara. Puoi aggiornare adesso oppure rimandare e usare il tasto dedicato vicino al footer.",
  "update.installed": "L'aggiornamento alla versione {version} è stato completato. Chiudi e riapri l'app per applicarlo correttamente.",
  "update.later": "Non ora",
  "update.installNow": "Aggiorna adesso",
  "update.installing": "Aggiornamento...",
  "update.banner": "Nuova versione v{version}",
  "update.bannerInstall": "Aggiorna",
  "update.bannerWait": "Attendi...",
};
