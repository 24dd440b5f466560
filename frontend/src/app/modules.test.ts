import { describe, expect, it } from "vitest";
import { BACKUP_SECTIONS } from "../data/backupSections";
import { loadersForImportedSections } from "../shell/loaders";
import { MODULE_REGISTRY } from "./modules";

describe("module registry", () => {
  it("finds the modules of this build, home among them, and opens the database first", () => {
    expect(MODULE_REGISTRY.moduleForSection("home")).toBeDefined();
    expect(MODULE_REGISTRY.loaders[0]?.name).toBe("openDatabase");
    expect(MODULE_REGISTRY.moduleForSection("terms")?.headerEntry).toBeUndefined();
    expect(MODULE_REGISTRY.settingsSections.slice(0, 2).map((entry) => entry.id)).toEqual(["general", "security"]);
    expect(MODULE_REGISTRY.layers.map((layer) => layer.id)).toContain("liveWorkout");
  });
});

describe("loaders after a backup import", () => {
  const names = (sections: Parameters<typeof loadersForImportedSections>[1]) =>
    loadersForImportedSections(MODULE_REGISTRY.loaders, sections).map((entry) => entry.name);

  it.each([
    ["wardrobe", ["reloadWardrobe"]],
    ["files", ["reloadFiles"]],
    ["investments", ["reloadWallet"]],
    ["workout", ["reloadWorkoutData", "reloadWorkoutCatalog", "reloadTrackerMonth", "reloadRecentTrackerDays"]],
    ["tracker", ["reloadTrackerActivities", "reloadHabitPreferences", "reloadImageTags", "reloadTrackerMonth", "reloadRecentTrackerDays", "reloadTimeDurnix"]],
    ["board", ["reloadBoards"]],
  ] as const)("an import of %s reloads what keeps its rows in memory", (section, expected) => {
    expect(new Set(names([section]))).toEqual(new Set(expected));
  });

  it("every section reloads something, and never the start-only work (the Hevy import)", () => {
    for (const section of BACKUP_SECTIONS) expect(names([section]), section).not.toEqual([]);
    expect(names([...BACKUP_SECTIONS])).not.toContain("syncHevyAtStart");
  });
});
