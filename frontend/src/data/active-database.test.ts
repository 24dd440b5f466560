import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installMemoryStorage, removeLocalStorage } from "../../tests/memory-storage";
import { installRecordingBridge } from "../../tests/recording-bridge";

describe("loadActiveDatabase", () => {
  beforeEach(() => {
    vi.resetModules();
    installMemoryStorage();
  });
  afterEach(removeLocalStorage);

  it("keeps a failed open failed for the rest of the page load", async () => {
    const host = installRecordingBridge(() => Promise.reject("unable to open database file"));
    const { loadActiveDatabase } = await import("./active-database");
    await expect(loadActiveDatabase()).rejects.toBe("unable to open database file");
    await expect(loadActiveDatabase()).rejects.toBe("unable to open database file");
    expect(host.calls).toEqual([{ cmd: "plugin:sql|load", args: { db: "sqlite:quorvel.db" } }]);
  });

  it("opens the profile made active before the first call, even after a switch", async () => {
    const host = installRecordingBridge((_, args) => args.db);
    const { createDatabaseProfile, setActiveDatabaseProfile } = await import("./profiles");
    const { loadActiveDatabase } = await import("./active-database");
    const profile = createDatabaseProfile("Lavoro");
    expect((await loadActiveDatabase()).path).toBe(profile.url);
    setActiveDatabaseProfile("base");
    expect((await loadActiveDatabase()).path).toBe(profile.url);
    expect(host.calls).toHaveLength(1);
  });
});
