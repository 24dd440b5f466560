export default {
  "age.label": "Fascia d'età",
  "age.choose": "Scegli la tua fascia d'età",
  "age.under16": "Meno di 16 anni",
  "age.16to17": "16-17 anni",
  "age.adult": "18 anni o più",
  "age.offline": "Continua offline",
  "age.registrationRequired": "Per creare un account indica la tua fascia d'età.",
  "age.updateError": "Non sono riuscito ad aggiornare la fascia d'età. Riprova.",
};
