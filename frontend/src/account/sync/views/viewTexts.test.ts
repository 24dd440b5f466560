import { describe, expect, it } from "vitest";
import { createTranslator } from "../../../shell/i18n/translator";
import { loadTexts } from "../../../shell/i18n/dictionaries";
import { activationErrorText, deviceListText, footerStatus, formatTableCounts, keyErrorText, lastSyncText, syncFooterErrorText, syncSettingsErrorText } from "./viewTexts";
import { footerRoute } from "./footerRoute";
import {
  SYNC_2FA_VERIFY_REQUIRED_MESSAGE,
  SYNC_DEVICE_NOT_TRUSTED_MESSAGE,
  SYNC_KEY_MISMATCH_MESSAGE,
  SYNC_SUSPENDED_MESSAGE,
  SYNC_UNLOCK_REQUIRED_MESSAGE,
} from "../syncMessages";

await loadTexts("it");
await loadTexts("en");
const it_ = createTranslator("it");
const en = createTranslator("en");

describe("sync view texts", () => {
  it("tells the time since the last sync in whole units", () => {
    const now = Date.parse("2026-05-01T12:00:00.000Z");
    const ago = (minutes: number) => new Date(now - minutes * 60_000).toISOString();
    expect(lastSyncText(en, ago(0.5), now)).toBe("Synced just now");
    expect(lastSyncText(en, ago(59), now)).toBe("Synced 59 min ago");
    expect(lastSyncText(en, ago(61), now)).toBe("Synced 1 h ago");
    expect(lastSyncText(it_, ago(60 * 49), now)).toBe("Sincronizzato 2 g fa");
    expect(lastSyncText(en, null, now)).toBe("Sync on");
  });

  it("shows pending when a sync is asked for while all is well", () => {
    expect(footerStatus({ status: "ok", updateRequested: true })).toBe("pending");
    expect(footerStatus({ status: "error", updateRequested: true })).toBe("error");
  });

  it.each([
    ["verifica autenticazione a due fattori", "verify two-factor authentication"],
    [" SYNC_2FA_REQUIRED ", "turn on two-factor authentication"],
    ["Sessione scaduta", "session expired, sign in again"],
    ["Sync not configured", "sync is not set up"],
    ["Connessione rifiutata", "Connessione rifiutata"],
  ])("words the footer's error %s", (message, expected) => {
    expect(syncFooterErrorText(en, message)).toBe(expected);
  });

  it("words the settings dialog's errors and the key manager's codes", () => {
    expect(syncSettingsErrorText(en, "dispositivo da verificare: riattiva")).toBe("Sync error - this device must be confirmed again");
    expect(syncSettingsErrorText(en, "Chiave non allineata: sblocca")).toBe("This device's key is no longer the account's: unlock your data again.");
    expect(keyErrorText(en, Object.assign(new Error("x"), { code: "WRONG_RECOVERY_CODE" }))).toBe("The recovery code is not valid. Check it and try again.");
    expect(keyErrorText(en, new Error("Connessione rifiutata"))).toBe("Connessione rifiutata");
  });

  it("tells a wrong password from a wrong code", () => {
    const unauthorized = Object.assign(new Error("INVALID_CREDENTIALS"), { status: 401 });
    expect(activationErrorText(en, unauthorized, "password")).toBe("The password is not correct.");
    expect(activationErrorText(en, unauthorized, "totp")).toBe("The code is wrong or has expired. Try again.");
    expect(activationErrorText(en, new Error("Attivazione sync non riuscita"), "password")).toBe("Turning on sync failed. Try again.");
  });

  it("lists devices and table counts", () => {
    expect([deviceListText([]), deviceListText(["A"]), deviceListText(["A", "B"]), deviceListText(["A", "B", "C"])]).toEqual(["", "A", "A + B", "A +2"]);
    expect(formatTableCounts({ tasks: 2, recipes: 1 })).toBe("tasks (2), recipes (1)");
  });
});

describe("the footer's destination", () => {
  it.each([
    ["signed out", false, null, true, { kind: "signIn" }],
    ["an untrusted device", true, SYNC_DEVICE_NOT_TRUSTED_MESSAGE, true, { kind: "securitySettings" }],
    ["a key to unlock", true, SYNC_UNLOCK_REQUIRED_MESSAGE, false, { kind: "syncSettings", section: "key" }],
    ["a suspended account", true, SYNC_SUSPENDED_MESSAGE, true, { kind: "syncSettings", section: "key" }],
    ["a key mismatch", true, SYNC_KEY_MISMATCH_MESSAGE, true, { kind: "syncSettings", section: "key" }],
    ["a two-factor check on an activated device", true, SYNC_2FA_VERIFY_REQUIRED_MESSAGE, true, { kind: "activation" }],
    ["another error on an activated device", true, "Sessione scaduta", true, { kind: "syncSettings" }],
    ["a device not activated", true, null, false, { kind: "activation" }],
  ] as const)("%s", (_case, signedIn, lastError, activated, route) => {
    expect(footerRoute(signedIn, lastError, activated)).toEqual(route);
  });
});
