export default {
  "debug.label": "DEBUG",
  "debug.title": "Monitor server",
  "debug.clear": "Pulisci",
  "debug.aria": "Modalita debug",
  "debug.empty": "Nessun evento account, sync o server per ora.",
  "debug.level.error": "Errore",
  "debug.level.warning": "Avviso",
  "debug.level.info": "Info",
};
