// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  SYNC_MODULE_PREFS_KEY,
  SYNC_TWO_FACTOR_PAUSED_KEY,
  SYNC_UPDATE_REQUESTED_AT_KEY,
  isSyncUpdateRequested,
  loadEnabledModules,
  markSyncUpdateRequested,
  onSyncUpdateRequested,
  type SyncModuleId,
} from "./syncRequests";

describe("markSyncUpdateRequested", () => {
  afterEach(() => {
    localStorage.clear();
    vi.restoreAllMocks();
  });

  it.each<[string, Record<string, unknown> | string | null, SyncModuleId | undefined, boolean]>([
    ["a switched-on module", { kanban: true }, "kanban", true],
    ["a switched-off module", { kanban: false, wallet: true }, "reading", false],
    ["subscriptions while only wallet is on (shared tables)", { wallet: true }, "subscriptions", true],
    ["wallet while only subscriptions is on (shared tables)", { subscriptions: true }, "wallet", true],
    ["tracker while only wallet is on", { wallet: true }, "tracker", false],
    ["no stored switches", null, "kanban", false],
    ["unreadable switches", "{", "kanban", false],
    ["a value that is not exactly true", { kanban: "true" }, "kanban", false],
    ["a change of the switches themselves", null, undefined, true],
  ])("%s", (_case, prefs, module, requested) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    if (prefs !== null) localStorage.setItem(SYNC_MODULE_PREFS_KEY, typeof prefs === "string" ? prefs : JSON.stringify(prefs));
    markSyncUpdateRequested(module);
    expect(isSyncUpdateRequested()).toBe(requested);
  });

  it("records the time of the request and tells the listeners", () => {
    localStorage.setItem(SYNC_MODULE_PREFS_KEY, JSON.stringify({ goals: true }));
    let told = 0;
    const stop = onSyncUpdateRequested(() => told++);
    const before = Date.now();
    markSyncUpdateRequested("goals");
    stop();
    markSyncUpdateRequested("goals");
    const at = Date.parse(localStorage.getItem(SYNC_UPDATE_REQUESTED_AT_KEY) ?? "");
    expect(at).toBeGreaterThanOrEqual(before - 1);
    expect(told).toBe(1);
  });

  it("requests nothing while sync waits for two-factor verification", () => {
    localStorage.setItem(SYNC_MODULE_PREFS_KEY, JSON.stringify({ kanban: true }));
    localStorage.setItem(SYNC_TWO_FACTOR_PAUSED_KEY, "true");
    markSyncUpdateRequested("kanban");
    markSyncUpdateRequested();
    expect(isSyncUpdateRequested()).toBe(false);
  });

  it("reads every module off unless stored true", () => {
    localStorage.setItem(SYNC_MODULE_PREFS_KEY, JSON.stringify({ wallet: true, nope: true }));
    const switches = loadEnabledModules();
    expect(Object.entries(switches).filter(([, on]) => on)).toEqual([["wallet", true]]);
    expect(Object.keys(switches)).toHaveLength(11);
  });
});
