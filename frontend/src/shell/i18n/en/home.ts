export default {
  "home.greeting.night": "Good night",
  "home.greeting.morning": "Good morning",
  "home.greeting.afternoon": "Good afternoon",
  "home.greeting.evening": "Good evening",
  "home.tracker.workoutDone": "Workout done",
  "home.tracker.workoutSkip": "No workout",
  "home.tracker.imagesTitle": "Photos of the day",
  "home.tracker.protein": "protein",
};
