export default {
  "sync.settings.securityOptional": "Autenticazione a due fattori",
  "sync.settings.securityActive": "L'autenticazione a due fattori è attiva: all'accesso ti chiederemo il codice della tua app authenticator.",
  "sync.settings.securityOptionalHint": "Facoltativa: aggiungi un codice dalla tua app authenticator a ogni accesso.",
};
