// @vitest-environment jsdom
// The sync state's rules that need no service: the token cache, the error codes, the module
// switches and their full uploads, and the two-factor pause.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearDiagnosticEvents, getDiagnosticEvents } from "../../shell/diagnostics";
import { SYNC_MODULES, SYNC_UPDATE_REQUESTED_AT_KEY, isSyncUpdateRequested, markSyncUpdateRequested } from "../../shell/syncRequests";
import { pauseSyncForTwoFactor } from "./deviceTrust";
import { loadEnabledModules, saveEnabledModules } from "./modules";
import { handleSyncServerError, syncErrorMessage } from "./syncErrors";
import type { KeyState } from "./keys/keyState";
import {
  currentAccessToken,
  ensureAccessToken,
  getAccessToken,
  getSyncState,
  onSyncStateChange,
  primeSyncWithAccountToken,
  setAccessToken,
  setKeyState,
  setSyncState,
} from "./syncState";
import { loadModulesNeedingBootstrap } from "./syncStorage";
import { flushRequestedSync } from "./triggers";

beforeEach(() => {
  localStorage.clear();
  // The diagnostics log records only in debug mode (read once, on the first event).
  localStorage.setItem("kelvara.debugMode", "true");
  setAccessToken(null);
  setSyncState({ status: "disabled", lastError: null, keyState: null, updateRequested: false });
  clearDiagnosticEvents();
});
afterEach(() => vi.useRealTimers());

const ACCOUNT_TOKEN_KEY = "kelvara.authState";
const signIn = (accessToken: string) => localStorage.setItem(ACCOUNT_TOKEN_KEY, JSON.stringify({ accessToken, userId: "u", accountEmail: "" }));
/** An unsigned token whose `exp` claim is `expSeconds`. */
const tokenExpiringAt = (expSeconds: number) => `h.${btoa(JSON.stringify({ exp: expSeconds })).replace(/=+$/, "")}.s`;
const events = () => getDiagnosticEvents().map(({ level, title, detail }) => [level, title, detail]);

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

describe("token lifetime", () => {
  it.each([
    ["a token expiring in a minute: until then", 60, 60_000],
    ["a token expiring in an hour: the cache's own 840 seconds", 3_600, 840_000],
    ["a token without a readable expiry: 840 seconds", null, 840_000],
  ])("caches %s", (_case, expiresIn, lifetime) => {
    vi.useFakeTimers();
    const now = Date.now();
    const token = expiresIn === null ? "opaque-token" : tokenExpiringAt(Math.floor(now / 1000) + expiresIn);
    vi.setSystemTime(Math.floor(now / 1000) * 1000);
    setAccessToken(token);
    expect(getSyncState().accessTokenExpiresAt).toBe(Date.now() + lifetime);
    vi.advanceTimersByTime(lifetime - 1);
    expect(getAccessToken()).toBe(token);
    vi.advanceTimersByTime(1);
    expect(getSyncState().accessToken).toBeNull();
  });

  it.each([
    ["expired a minute ago", -60],
    ["expiring this very second", 0],
  ])("never caches a token %s", (_case, expiresIn) => {
    vi.useFakeTimers({ now: 1_800_000_000_000 });
    setAccessToken(tokenExpiringAt(1_800_000_000 + expiresIn));
    expect(getSyncState()).toMatchObject({ accessToken: null, accessTokenExpiresAt: null });
    expect(getAccessToken()).toBeNull();
  });

  it("treats a token as gone at its expiry instant, and forgets it when told to", () => {
    vi.useFakeTimers({ now: 1_800_000_000_000 });
    setAccessToken("short", 1_000);
    vi.setSystemTime(1_800_000_000_999);
    expect(getAccessToken()).toBe("short");
    vi.setSystemTime(1_800_000_001_000);
    expect(getAccessToken()).toBeNull();
    expect(getSyncState().accessToken).toBeNull();
    setAccessToken("again", 1_000);
    setAccessToken(null);
    expect(getAccessToken()).toBeNull();
  });

  it.each([
    ["a newer token", "older", "newer"],
    ["the same token set again (primed once more)", "same", "same"],
  ])("keeps %s for its own lifetime when the first one's would have ended", (_case, first, second) => {
    vi.useFakeTimers();
    setAccessToken(first, 1_000);
    setAccessToken(second, 5_000);
    vi.advanceTimersByTime(1_000);
    expect(getAccessToken()).toBe(second);
    vi.advanceTimersByTime(4_000);
    expect(getAccessToken()).toBeNull();
  });

  it("leaves in the diagnostics when a token was cached, when it ran out and when an expired one was asked for", () => {
    vi.useFakeTimers({ now: 1_800_000_000_000 });
    setAccessToken("long");
    setAccessToken("brief", 30_000);
    vi.advanceTimersByTime(30_000);
    setAccessToken("unchecked", 90_000);
    vi.setSystemTime(1_800_000_200_000);
    expect(getAccessToken()).toBeNull();
    // The dropped token's timer still runs out later: it says nothing more.
    vi.advanceTimersByTime(90_000);
    expect(events().reverse()).toEqual([
      ["info", "Token sync aggiornato", "Scadenza tra 14 minuti."],
      ["info", "Token sync aggiornato", "Scadenza tra 1 minuti."],
      ["warning", "Token sync scaduto", "Il token in memoria e stato azzerato alla scadenza prevista."],
      ["info", "Token sync aggiornato", "Scadenza tra 1 minuti."],
      ["warning", "Token sync non valido", "Il token in memoria era scaduto quando e stato richiesto."],
    ]);
  });

  it("gives a view the account's token first, else the sync's own (primed at sign-in); with neither, nothing", async () => {
    primeSyncWithAccountToken("sync-token");
    signIn("account-token");
    expect(await currentAccessToken()).toBe("account-token");
    expect(await ensureAccessToken()).toBe("sync-token");
    localStorage.removeItem(ACCOUNT_TOKEN_KEY);
    expect(await currentAccessToken()).toBe("sync-token");
    setAccessToken(null);
    expect(await currentAccessToken()).toBeNull();
    expect(getSyncState().accessToken).toBeNull();
  });
});

describe("sync state", () => {
  it("starts a page with the sync off, every module off, no token and nothing asked", async () => {
    vi.resetModules();
    const fresh = await import("./syncState");
    const { modulesEnabled, ...rest } = fresh.getSyncState();
    expect(rest).toEqual({
      status: "disabled",
      lastSyncAt: null,
      lastError: null,
      updateRequested: false,
      accessToken: null,
      accessTokenExpiresAt: null,
      keyState: null,
      unreadableLegacyRows: null,
      legacyMigrationBlocked: null,
    });
    expect(modulesEnabled).toEqual(Object.fromEntries(SYNC_MODULES.map((id) => [id, false])));
  });

  it("tells each listener of every change until it stops listening", () => {
    const seen: string[] = [];
    const stop = onSyncStateChange((state) => seen.push(state.status));
    setSyncState({ status: "syncing" });
    setSyncState({ status: "ok" });
    stop();
    setSyncState({ status: "error" });
    expect(seen).toEqual(["syncing", "ok"]);
    expect(getSyncState().status).toBe("error");
  });

  it("logs an error only when the state becomes an error with its text", () => {
    setSyncState({ status: "ok", lastError: "ancora da mostrare" });
    setSyncState({ status: "error" });
    setSyncState({ status: "error", lastError: "Connessione rifiutata" });
    expect(events()).toEqual([["error", "Errore sync", "Connessione rifiutata"]]);
    expect(getDiagnosticEvents()[0].area).toBe("sync");
  });

  it.each<[string, KeyState | null, Record<string, unknown>]>([
    ["a usable key keeps the status and its text", { kind: "keyed", keyId: "k", needsDeviceRegistration: false }, { status: "ok", lastError: null }],
    ["no key state keeps them too", null, { status: "ok", lastError: null, keyState: null }],
    [
      "a device to confirm is an error saying so",
      { kind: "untrusted" },
      { status: "error", lastError: "dispositivo da verificare: riattiva la sincronizzazione per completare la verifica" },
    ],
  ])("key state: %s", (_case, keyState, expected) => {
    setSyncState({ status: "ok", lastError: null });
    setKeyState(keyState);
    expect(getSyncState()).toMatchObject({ keyState, ...expected });
  });

  it("shows that a change waits to be synced as soon as one is made", () => {
    markSyncUpdateRequested();
    expect(getSyncState().updateRequested).toBe(true);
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
