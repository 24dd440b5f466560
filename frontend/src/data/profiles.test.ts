import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installMemoryStorage, removeLocalStorage, type MemoryStorage } from "../../tests/memory-storage";
import {
  ACTIVE_DATABASE_PROFILE_STORAGE_KEY as ACTIVE_KEY,
  BASE_DATABASE_PROFILE as BASE,
  createDatabaseProfile,
  DATABASE_PROFILES_STORAGE_KEY as LIST_KEY,
  getActiveDatabaseProfile,
  getActiveDatabaseProfileId,
  loadDatabaseProfiles,
  normalizeDatabaseProfiles,
  parseDatabaseProfile,
  setActiveDatabaseProfile,
} from "./profiles";
import { createAndSwitchDatabaseProfile, switchDatabaseProfile } from "./profile-switch";

const work = { id: "a1b2", name: "Lavoro", url: "sqlite:kelvara-profile-a1b2.db", createdAt: "2026-02-01T00:00:00.000Z" };

describe("parseDatabaseProfile", () => {
  const now = new Date("2026-05-05T12:00:00.000Z");
  beforeEach(() => {
    vi.useFakeTimers({ now });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it.each([
    { name: "a base-file URL", value: { id: " x ", name: " Casa ", url: "sqlite:quorvel.db", createdAt: " t " }, expected: { id: "x", name: "Casa", url: "sqlite:quorvel.db", createdAt: " t " } },
    { name: "a profile-file URL without time", value: { id: "p", name: "P", url: "sqlite:kelvara-profile-Ab9.db" }, expected: { id: "p", name: "P", url: "sqlite:kelvara-profile-Ab9.db", createdAt: now.toISOString() } },
    { name: "not an object", value: "sqlite:quorvel.db", expected: null },
    { name: "null", value: null, expected: null },
    { name: "a blank id", value: { id: "  ", name: "P", url: "sqlite:quorvel.db" }, expected: null },
    { name: "a name that is not text", value: { id: "p", name: 5, url: "sqlite:quorvel.db" }, expected: null },
    { name: "a URL without the sqlite scheme", value: { id: "p", name: "P", url: "file:quorvel.db" }, expected: null },
    { name: "a URL leaving the folder", value: { id: "p", name: "P", url: "sqlite:../../.ssh/keys.db" }, expected: null },
    { name: "an absolute path", value: { id: "p", name: "P", url: "sqlite:/etc/app.db" }, expected: null },
    { name: "another file of the folder", value: { id: "p", name: "P", url: "sqlite:other.db" }, expected: null },
    { name: "a profile file with a hyphen", value: { id: "p", name: "P", url: "sqlite:kelvara-profile-a-b.db" }, expected: null },
  ])("$name", ({ value, expected }) => {
    expect(parseDatabaseProfile(value)).toEqual(expected);
  });
});

describe("normalizeDatabaseProfiles", () => {
  it("puts the built-in base first, trims names and keeps times", () => {
    const list = normalizeDatabaseProfiles([
      { ...work, name: "  Lavoro  " },
      { id: "base", name: "Altro", url: "sqlite:kelvara-profile-zz.db", createdAt: "x" },
    ]);
    expect(list).toEqual([BASE, work]);
  });

  it("lets a repeated id replace the earlier values at the earlier place", () => {
    const second = { id: "b", name: "B", url: "sqlite:kelvara-profile-b.db", createdAt: "t" };
    const list = normalizeDatabaseProfiles([work, second, { ...work, name: "Nuovo" }]);
    expect(list.map((p) => [p.id, p.name])).toEqual([["base", "Base"], ["a1b2", "Nuovo"], ["b", "B"]]);
  });

  it.each([null, {}, "text", 3])("reads %j as the base profile alone", (value) => {
    expect(normalizeDatabaseProfiles(value)).toEqual([BASE]);
  });
});

describe("stored profiles", () => {
  let storage: MemoryStorage;
  beforeEach(() => {
    storage = installMemoryStorage();
  });
  afterEach(removeLocalStorage);

  it("stores the base profile on first start and opens it", () => {
    expect(loadDatabaseProfiles()).toEqual([BASE]);
    expect(JSON.parse(storage.getItem(LIST_KEY)!)).toEqual([BASE]);
    expect(getActiveDatabaseProfileId()).toBe("base");
    expect(getActiveDatabaseProfile().url).toBe("sqlite:quorvel.db");
  });

  it("falls back to the base profile alone when the stored text is not JSON", () => {
    storage.setItem(LIST_KEY, "[{broken");
    storage.setItem(ACTIVE_KEY, work.id);
    expect(loadDatabaseProfiles()).toEqual([BASE]);
    expect(storage.getItem(LIST_KEY)).toBe(JSON.stringify([BASE]));
    expect(getActiveDatabaseProfileId()).toBe("base");
  });

  it("drops a stored profile that points the bridge at another file", () => {
    storage.setItem(LIST_KEY, JSON.stringify([work, { id: "evil", name: "E", url: "sqlite:../x.db", createdAt: "t" }]));
    storage.setItem(ACTIVE_KEY, "evil");
    expect(loadDatabaseProfiles()).toEqual([BASE, work]);
    expect(getActiveDatabaseProfile()).toEqual(BASE);
  });

  it("activates a listed profile and falls back to base for an unknown id", () => {
    storage.setItem(LIST_KEY, JSON.stringify([work]));
    expect(setActiveDatabaseProfile(work.id)).toEqual(work);
    expect(storage.getItem(ACTIVE_KEY)).toBe(work.id);
    expect(getActiveDatabaseProfile()).toEqual(work);
    expect(setActiveDatabaseProfile("missing")).toEqual(BASE);
    expect(storage.getItem(ACTIVE_KEY)).toBe("base");
  });

  it("creates profiles with derived URLs and counted default names", () => {
    const first = createDatabaseProfile("  ");
    expect(first.name).toBe("Profilo 1");
    expect(first.url).toBe(`sqlite:kelvara-profile-${first.id.replace(/-/g, "")}.db`);
    expect(first.url).toMatch(/^sqlite:kelvara-profile-[0-9a-f]{32}\.db$/);
    expect(getActiveDatabaseProfileId()).toBe(first.id);
    const second = createDatabaseProfile("");
    expect(second.name).toBe("Profilo 2");
    expect(createDatabaseProfile(" Test ").name).toBe("Test");
    expect(loadDatabaseProfiles().map((p) => p.name)).toEqual(["Base", "Profilo 1", "Profilo 2", "Test"]);
  });

  it("uses the time and a random fraction for the id where UUIDs are missing", () => {
    Object.defineProperty(globalThis.crypto, "randomUUID", { value: undefined, configurable: true });
    try {
      const profile = createDatabaseProfile("X");
      expect(profile.id).toMatch(/^\d+-[0-9a-f]+$/);
      expect(profile.url).toBe(`sqlite:kelvara-profile-${profile.id.replace("-", "")}.db`);
    } finally {
      Reflect.deleteProperty(globalThis.crypto, "randomUUID");
    }
  });

  it.each([
    { name: "switching to a profile", change: (reload: () => void) => switchDatabaseProfile(work.id, reload), note: 'Database "Lavoro" selezionato. Ricarico l\'app...' },
    { name: "creating a profile", change: (reload: () => void) => createAndSwitchDatabaseProfile(" Test ", reload), note: 'Database "Test" creato. Ricarico l\'app...' },
  ])("$name activates it and reloads 450 ms later", ({ change, note }) => {
    vi.useFakeTimers();
    try {
      storage.setItem(LIST_KEY, JSON.stringify([work]));
      const reload = vi.fn();
      const result = change(reload);
      expect(result.note).toBe(note);
      expect(getActiveDatabaseProfileId()).toBe(result.profile.id);
      vi.advanceTimersByTime(449);
      expect(reload).not.toHaveBeenCalled();
      vi.advanceTimersByTime(1);
      expect(reload).toHaveBeenCalledOnce();
    } finally {
      vi.useRealTimers();
    }
  });
});

describe("without local storage", () => {
  it("answers the base profile and stores nothing", () => {
    removeLocalStorage();
    expect(loadDatabaseProfiles()).toEqual([BASE]);
    expect(getActiveDatabaseProfileId()).toBe("base");
    expect(createDatabaseProfile("X").name).toBe("X");
    expect(getActiveDatabaseProfileId()).toBe("base");
  });
});
