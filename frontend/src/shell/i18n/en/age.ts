export default {
  "age.label": "Age range",
  "age.choose": "Choose your age range",
  "age.under16": "Under 16",
  "age.16to17": "16-17 years",
  "age.adult": "18 or older",
  "age.offline": "Continue offline",
  "age.registrationRequired": "To create an account, tell us your age range.",
  "age.updateError": "Could not update the age range. Try again.",
};
