// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SYNC_MODULE_PREFS_KEY, isSyncUpdateRequested } from "./syncRequests";
import { performWrite } from "./writeHandler";

describe("performWrite", () => {
  beforeEach(() => {
    localStorage.setItem(SYNC_MODULE_PREFS_KEY, JSON.stringify({ kanban: true }));
    vi.spyOn(console, "error").mockImplementation(() => {});
  });
  afterEach(() => {
    localStorage.clear();
    vi.restoreAllMocks();
  });

  it("writes, then requests sync, then reloads with the result", async () => {
    const steps: string[] = [];
    const setError = vi.fn();
    const result = await performWrite(
      {
        write: async () => {
          steps.push("write");
          return 7;
        },
        syncModule: "kanban",
        after: (value) => {
          steps.push(`reload ${value} requested=${isSyncUpdateRequested()}`);
        },
        failureMessage: "Non sono riuscito a salvare l'attività.",
      },
      setError,
    );
    expect(result).toBe(7);
    expect(steps).toEqual(["write", "reload 7 requested=true"]);
    expect(setError).not.toHaveBeenCalled();
  });

  it("on failure shows the module's message, requests nothing and skips the reload", async () => {
    const setError = vi.fn();
    const after = vi.fn();
    const result = await performWrite(
      { write: () => Promise.reject(new Error("disk")), syncModule: "kanban", after, failureMessage: "Non sono riuscito a X." },
      setError,
    );
    expect(result).toBeUndefined();
    expect(setError).toHaveBeenCalledWith("Non sono riuscito a X.");
    expect(after).not.toHaveBeenCalled();
    expect(isSyncUpdateRequested()).toBe(false);
  });

  it("passes the failure on to a waiting caller", async () => {
    const failure = new Error("constraint");
    await expect(
      performWrite({ write: () => Promise.reject(failure), failureMessage: "Non sono riuscito a Y.", rethrow: true }, vi.fn()),
    ).rejects.toBe(failure);
  });

  it("requests no sync for a module without a sync name", async () => {
    await performWrite({ write: async () => undefined, failureMessage: "Non sono riuscito a Z." }, vi.fn());
    expect(isSyncUpdateRequested()).toBe(false);
  });
});
