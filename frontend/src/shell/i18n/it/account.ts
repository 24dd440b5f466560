export default {
  "account.signInPrompt": "Accedi per sincronizzare i tuoi dati tra i dispositivi.",
};
