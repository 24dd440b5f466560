export default {
  "home.greeting.night": "Buonanotte",
  "home.greeting.morning": "Buongiorno",
  "home.greeting.afternoon": "Buon pomeriggio",
  "home.greeting.evening": "Buonasera",
};
