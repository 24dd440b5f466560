// The fixed Italian messages of the sync state.
export const SYNC_DEVICE_NOT_TRUSTED_MESSAGE = "dispositivo da verificare: riattiva la sincronizzazione per completare la verifica";
export const SYNC_2FA_VERIFY_REQUIRED_MESSAGE = "verifica autenticazione a due fattori";
export const SYNC_KEY_MISMATCH_MESSAGE = "Chiave non allineata: sblocca di nuovo i dati da Impostazioni → Sincronizzazione";
export const SYNC_SUSPENDED_MESSAGE = "Sincronizzazione sospesa: apri Impostazioni → Sincronizzazione";
export const SYNC_UNLOCK_REQUIRED_MESSAGE = "Sblocca i dati sincronizzati: apri Impostazioni → Sincronizzazione";
export const CLIENT_UPGRADE_MESSAGE = "Aggiorna l'app per continuare a sincronizzare";
export const KEYCHAIN_UNAVAILABLE_MESSAGE = "Portachiavi non disponibile: riprova tra poco";
export const KEY_STORE_FAILED_MESSAGE = "Impossibile salvare la chiave di sincronizzazione nel portachiavi";
export const RATE_LIMITED_MESSAGE = "Troppe richieste sync: riprova tra qualche minuto";
export const SESSION_EXPIRED_MESSAGE = "Sessione scaduta";
export const NOT_CONFIGURED_MESSAGE = "Sync not configured";
export const PUSH_INCOMPLETE_MESSAGE = "Sincronizzazione incompleta: il server non ha confermato tutti i dati. Riprova.";
