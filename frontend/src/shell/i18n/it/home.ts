export default {
  "home.greeting.night": "Buonanotte",
  "home.greeting.morning": "Buongiorno",
  "home.greeting.afternoon": "Buon pomeriggio",
  "home.greeting.evening": "Buonasera",
  "home.tracker.workoutDone": "Allenamento fatto",
  "home.tracker.workoutSkip": "Nessun allenamento",
  "home.tracker.imagesTitle": "Foto del giorno",
  "home.tracker.protein": "proteine",
};
