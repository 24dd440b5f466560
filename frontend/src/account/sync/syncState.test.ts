// @vitest-environment jsdom
// The sync state's rules that need no service: the token cache, the error codes, the module
// switches and their full uploads, and the two-factor pause.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SYNC_UPDATE_REQUESTED_AT_KEY, isSyncUpdateRequested, markSyncUpdateRequested } from "../../shell/syncRequests";
import { pauseSyncForTwoFactor } from "./deviceTrust";
import { loadEnabledModules, saveEnabledModules } from "./modules";
import { handleSyncServerError, syncErrorMessage } from "./syncErrors";
import { ensureAccessToken, getAccessToken, getSyncState, setAccessToken, setSyncState } from "./syncState";
import { loadModulesNeedingBootstrap } from "./syncStorage";
import { flushRequestedSync } from "./triggers";

beforeEach(() => {
  localStorage.clear();
  setSyncState({ status: "disabled", lastError: null, keyState: null });
});
afterEach(() => vi.useRealTimers());

describe("token cache", () => {
  it("hands out a token for 840 seconds and then asks the account for a fresh one", async () => {
    vi.useFakeTimers();
    setAccessToken("cached-token");
    vi.advanceTimersByTime(839_000);
    expect(getAccessToken()).toBe("cached-token");
    vi.advanceTimersByTime(1_000);
    expect(getAccessToken()).toBeNull();
    localStorage.setItem("kelvara.authState", JSON.stringify({ accessToken: "account-token", userId: "u", accountEmail: "" }));
    expect(await ensureAccessToken()).toBe("account-token");
    expect(getSyncState()).toMatchObject({ accessToken: "account-token", accessTokenExpiresAt: Date.now() + 840_000 });
  });

  it("never hands out an expired token even when its timer has not run", () => {
    vi.useFakeTimers();
    setAccessToken("short", 1_000);
    vi.setSystemTime(Date.now() + 5_000);
    expect(getAccessToken()).toBeNull();
  });
});

describe("service error codes", () => {
  it.each([
    ["SYNC_DEVICE_NOT_TRUSTED", { status: "error", lastError: "dispositivo da verificare: riattiva la sincronizzazione per completare la verifica" }],
    ["SYNC_2FA_VERIFICATION_REQUIRED", { status: "disabled", lastError: null, updateRequested: false }],
    ["SYNC_KEY_NOT_REGISTERED", { status: "error", lastError: "Chiave non allineata: sblocca di nuovo i dati da Impostazioni → Sincronizzazione" }],
    ["SYNC_KEY_MISMATCH", { status: "error", lastError: "Chiave non allineata: sblocca di nuovo i dati da Impostazioni → Sincronizzazione" }],
    ["SYNC_SUSPENDED", { status: "error", lastError: "Sincronizzazione sospesa: apri Impostazioni → Sincronizzazione", keyState: { kind: "suspended", reason: "PASSWORD_DERIVED_KEY_EXPOSED" } }],
    ["CLIENT_UPGRADE_REQUIRED", { status: "error", lastError: "Aggiorna l'app per continuare a sincronizzare" }],
  ])("%s sets the state that tells the person what to do", (code, expected) => {
    expect(handleSyncServerError(Object.assign(new Error(code), { status: 403, code }))).toBe(true);
    expect(getSyncState()).toMatchObject(expected);
  });

  it("leaves other errors to the caller and words them for the person", () => {
    const rateLimited = Object.assign(new Error("TOO_MANY_REQUESTS"), { status: 429, code: "TOO_MANY_REQUESTS" });
    expect(handleSyncServerError(rateLimited)).toBe(false);
    expect(syncErrorMessage(rateLimited)).toBe("Troppe richieste sync: riprova tra qualche minuto");
    expect(syncErrorMessage(Object.assign(new Error("x"), { code: "STORAGE_FAILED" }))).toBe("Impossibile salvare la chiave di sincronizzazione nel portachiavi");
    expect(syncErrorMessage(new Error("Connessione rifiutata"))).toBe("Connessione rifiutata");
    expect(syncErrorMessage("testo")).toBe("testo");
  });
});

describe("module switches", () => {
  it("queues a module switched on for a full upload, again after it was off", () => {
    const none = loadEnabledModules();
    saveEnabledModules({ ...none, wallet: true }, none);
    expect(loadModulesNeedingBootstrap()).toEqual(["wallet"]);
    localStorage.removeItem("kelvara.sync.modulesNeedingBootstrap");
    const on = loadEnabledModules();
    saveEnabledModules({ ...on, wallet: false }, on);
    expect(loadModulesNeedingBootstrap()).toEqual([]);
    const off = loadEnabledModules();
    saveEnabledModules({ ...off, wallet: true, reading: true }, off);
    expect(loadModulesNeedingBootstrap()).toEqual(["reading", "wallet"]);
    expect(getSyncState().modulesEnabled).toMatchObject({ wallet: true, reading: true, kanban: false });
  });

  it("asks nothing while paused for two-factor verification, and a flush clears a stale request", async () => {
    saveEnabledModules({ ...loadEnabledModules(), kanban: true });
    localStorage.setItem(SYNC_UPDATE_REQUESTED_AT_KEY, "2026-01-01T00:00:00.000Z");
    pauseSyncForTwoFactor();
    markSyncUpdateRequested("kanban");
    expect(isSyncUpdateRequested()).toBe(false);
    localStorage.setItem(SYNC_UPDATE_REQUESTED_AT_KEY, "2026-01-01T00:00:00.000Z");
    await flushRequestedSync();
    expect(isSyncUpdateRequested()).toBe(false);
    expect(getSyncState().updateRequested).toBe(false);
  });
});
