export default {
  "sync.settings.securityOptional": "Two-factor authentication",
  "sync.settings.securityActive": "Two-factor authentication is on: signing in asks for the code from your authenticator app.",
  "sync.settings.securityOptionalHint": "Optional: add a code from your authenticator app to every sign-in.",
};
