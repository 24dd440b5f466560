// The texts the sign-in views show for the service's and the providers' error codes.
import type { Translate } from "../shell/i18n/translator";

const TEXTS: Record<string, string> = {
  DEVICE_LIMIT_REACHED: "Hai raggiunto il limite di dispositivi o account associabili.",
  DEVICE_ACCOUNT_LIMIT_REACHED: "Hai raggiunto il limite di dispositivi o account associabili.",
  GOOGLE_PROVIDER_NOT_CONFIGURED: "L'accesso Google non è ancora configurato sul server.",
  GOOGLE_CLIENT_NOT_CONFIGURED: "L'accesso Google non è ancora configurato per l'app desktop.",
  GOOGLE_AUTH_TIMEOUT: "La richiesta Google è scaduta. Riprova.",
  APPLE_PROVIDER_NOT_CONFIGURED: "L'accesso Apple non è ancora configurato sul server.",
  APPLE_WEB_PROVIDER_NOT_CONFIGURED: "La configurazione Apple Web sul server è incompleta.",
  APPLE_PRIVATE_KEY_INVALID: "La chiave privata Apple configurata sul server non è valida.",
  APPLE_CODE_EXCHANGE_FAILED: "Apple ha rifiutato il codice di accesso. Controlla chiave e redirect configurati.",
  APPLE_AUTH_FLOW_EXPIRED: "La richiesta Apple è scaduta. Riprova.",
  APPLE_AUTH_TIMEOUT: "La richiesta Apple è scaduta. Riprova.",
  APPLE_AUTHORIZATION_FAILED: "Apple non ha completato l'autorizzazione. Riprova.",
  APPLE_AUTH_FLOW_INVALID: "Apple non ha completato l'autorizzazione. Riprova.",
  TOO_MANY_REQUESTS: "Troppi tentativi ravvicinati. Attendi qualche minuto e riprova.",
  GOOGLE_INVALID_TOKEN: "Accesso Google non riuscito. Riprova.",
  GOOGLE_INVALID_AUDIENCE: "Accesso Google non riuscito. Riprova.",
  GOOGLE_INVALID_AUTHORIZED_PARTY: "Accesso Google non riuscito. Riprova.",
  APPLE_INVALID_TOKEN: "Accesso Apple non riuscito. Riprova.",
  APPLE_INVALID_NONCE: "Accesso Apple non riuscito. Riprova.",
  APPLE_INVALID_AUDIENCE: "Accesso Apple non riuscito. Riprova.",
  INVALID_CREDENTIALS: "Email o password non corretti.",
};

/** The error's code (or the error itself when it is a text) and its message. */
export function errorCodeAndMessage(error: unknown): { code: string; message: string } {
  if (typeof error === "string") return { code: error, message: error };
  const record = (typeof error === "object" && error !== null ? error : {}) as { code?: unknown; message?: unknown };
  return {
    code: typeof record.code === "string" ? record.code : "",
    message: typeof record.message === "string" ? record.message : "",
  };
}

export function signInErrorMessage(error: unknown, fallback: string, t: Translate): string {
  const { code, message } = errorCodeAndMessage(error);
  const key = code || message;
  if (key === "AGE_DECLARATION_REQUIRED") return t("age.registrationRequired");
  return TEXTS[key] ?? (message.trim() || fallback);
}

/** A failure that asks for the authenticator code. */
export function isTwoFactorFailure(error: unknown): boolean {
  const { code, message } = errorCodeAndMessage(error);
  return code === "TOTP_REQUIRED" || message.includes("TOTP");
}
