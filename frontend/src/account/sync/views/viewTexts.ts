// How the sync views word states and errors for the person.
import type { Translate } from "../../../shell/i18n/translator";
import type { SyncState } from "../syncState";

export const KEY_ERROR_MESSAGES: Record<string, string> = {
  WRONG_PASSWORD: "sync.key.error.wrongPassword",
  NO_PASSWORD_WRAP: "sync.key.error.noPasswordWrap",
  WRONG_RECOVERY_CODE: "sync.key.error.wrongRecoveryCode",
  NO_RECOVERY: "sync.key.error.noRecovery",
  KEY_ID_MISMATCH: "sync.key.error.keyIdMismatch",
  STORAGE_FAILED: "sync.key.error.storageFailed",
  LOCAL_KEY_UNAVAILABLE: "sync.key.error.localKeyUnavailable",
  SERVER_LEGACY: "sync.key.error.serverLegacy",
  NOT_KEYED: "sync.key.error.notKeyed",
  APPROVAL_ALREADY_PENDING: "sync.approval.wait.alreadyPending",
  NO_KEYED_DEVICE: "sync.key.error.noKeyedDevice",
};

const messageOf = (error: unknown): string =>
  error instanceof Error ? error.message : typeof error === "string" ? error : typeof (error as { message?: unknown })?.message === "string" ? (error as { message: string }).message : "";
const codeOf = (error: unknown) => {
  const code = (error as { code?: unknown } | null)?.code;
  return typeof code === "string" ? code : "";
};

export function keyErrorText(t: Translate, error: unknown): string {
  const key = KEY_ERROR_MESSAGES[codeOf(error)];
  return key ? t(key) : messageOf(error) || t("sync.approval.prompt.failed");
}

export type FooterStatus = SyncState["status"] | "pending";

export function footerStatus(state: Pick<SyncState, "status" | "updateRequested">): FooterStatus {
  return state.status === "ok" && state.updateRequested ? "pending" : state.status;
}

export function syncFooterErrorText(t: Translate, message: string): string {
  const text = message.trim().toLowerCase();
  if (text === "attiva autenticazione a due fattori" || text === "sync_2fa_required") return t("sync.error.enable2fa");
  if (text === "verifica autenticazione a due fattori" || text === "sync_2fa_verification_required") return t("sync.error.verify2fa");
  if (text.includes("sessione scaduta") || text.includes("session expired")) return t("sync.error.sessionExpired");
  if (text === "sync not configured") return t("sync.error.notConfigured");
  return message;
}

/** "Synced n minutes ago" and the like, whole units rounded down. */
export function lastSyncText(t: Translate, lastSyncAt: string | null, now: number): string {
  const at = lastSyncAt ? Date.parse(lastSyncAt) : Number.NaN;
  if (Number.isNaN(at)) return t("sync.footer.active");
  const minutes = Math.floor(Math.max(0, now - at) / 60_000);
  if (minutes < 1) return t("sync.footer.doneNow");
  if (minutes < 60) return t("sync.footer.doneMinutes", { count: minutes });
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return t("sync.footer.doneHours", { count: hours });
  return t("sync.footer.doneDays", { count: Math.floor(hours / 24) });
}

export function syncSettingsErrorText(t: Translate, message: string): string {
  const text = message.toLowerCase();
  if (text.includes("dispositivo da verificare") || text.includes("sync_device_not_trusted")) return `${t("sync.footer.error")} - ${t("sync.settings.deviceNotTrusted")}`;
  if (text.includes("verifica autenticazione a due fattori") || text.includes("sync_2fa_verification_required")) return `${t("sync.footer.error")} - ${t("sync.error.verify2fa")}`;
  if (text.includes("chiave non allineata")) return t("sync.key.error.mismatch");
  if (text.includes("sincronizzazione sospesa")) return t("sync.key.error.suspended");
  if (text.includes("sblocca i dati sincronizzati")) return t("sync.key.error.unlockRequired");
  if (text.includes("sessione scaduta") || text.includes("session expired")) return t("sync.settings.sessionExpired");
  if (text.includes("sync non configurato") || text.includes("not configured")) return t("sync.error.notConfigured");
  return message;
}

export function isTwoFactorError(error: unknown): boolean {
  const message = messageOf(error).toLowerCase();
  return codeOf(error) === "TOTP_REQUIRED" || message.includes("totp") || message.includes("two-factor") || message.includes("due fattori");
}

export function activationErrorText(t: Translate, error: unknown, step: "password" | "totp"): string {
  const message = messageOf(error);
  const lower = message.toLowerCase();
  const status = (error as { status?: unknown } | null)?.status;
  if (step === "totp" && (isTwoFactorError(error) || status === 400 || status === 401)) return t("sync.activation.totpInvalid");
  if (step === "password" && (["invalid_credentials", "invalid credentials", "unauthorized", "password", "credenzial"].some((part) => lower.includes(part)) || status === 400 || status === 401))
    return t("sync.activation.passwordInvalid");
  if (lower.includes("attivazione sync non riuscita")) return t("sync.activation.failed");
  return message || t("sync.activation.failed");
}

/** "table (count)" joined by ", ". */
export function formatTableCounts(counts: Record<string, number>): string {
  return Object.entries(counts)
    .map(([table, count]) => `${table} (${count})`)
    .join(", ");
}

/** Nobody, one name, two joined by " + ", or the first name and how many others. */
export function deviceListText(names: readonly string[]): string {
  if (names.length <= 2) return names.join(" + ");
  return `${names[0]} +${names.length - 1}`;
}
