export default {
  "account.signInPrompt": "Sign in to sync your data between your devices.",
};
