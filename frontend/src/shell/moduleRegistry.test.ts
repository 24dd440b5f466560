import { describe, expect, it } from "vitest";
import { buildModuleRegistry } from "./moduleRegistry";
import { defineShellModule, type ModuleLoader, type SettingsSectionId } from "./moduleTypes";

const View = () => null;
const loader = (name: string, order: number): ModuleLoader => ({ name, order, load: async () => {} });

describe("module registry", () => {
  it("indexes sections, header entries and loaders in start order", () => {
    const registry = buildModuleRegistry(
      [
        defineShellModule({ id: "wallet", sections: ["wallet"], headerEntry: "wallet", View, loaders: [loader("reloadWallet", 12)] }),
        defineShellModule({ id: "boards", sections: ["board", "todo"], headerEntry: "board", View, loaders: [loader("reloadBoards", 2)] }),
      ],
      [loader("openDatabase", 0)],
    );
    expect(registry.moduleForSection("todo")?.id).toBe("boards");
    expect(registry.moduleForSection("files")).toBeUndefined();
    expect([...registry.builtHeaderEntries].sort()).toEqual(["board", "wallet"]);
    expect(registry.loaders.map((entry) => entry.name)).toEqual(["openDatabase", "reloadBoards", "reloadWallet"]);
  });

  it.each([
    ["a section claimed twice", [{ sections: ["board"] }, { sections: ["board"] }]],
    ["a loader name used twice", [{ sections: ["board"], loaders: [loader("x", 1)] }, { sections: ["todo"], loaders: [loader("x", 2)] }]],
  ] as const)("refuses %s", (_case, parts) => {
    const modules = parts.map((part, index) => defineShellModule({ id: `m${index}`, View, ...part, sections: [...part.sections] }));
    expect(() => buildModuleRegistry(modules)).toThrow();
  });

  it("orders settings sections by the sidebar and leaves out those nobody registered", () => {
    const section = (id: SettingsSectionId) => ({ id, View });
    const registry = buildModuleRegistry(
      [
        defineShellModule({ id: "wallet", sections: ["wallet"], View, settingsSections: [section("subscriptions"), section("wallet")] }),
        defineShellModule({ id: "sync", sections: [], View, dialogs: [{ id: "syncSettings", View }] }),
      ],
      [],
      [section("general"), section("customize")],
    );
    expect(registry.settingsSections.map((entry) => entry.id)).toEqual(["general", "customize", "wallet", "subscriptions"]);
    expect(registry.dialog("syncSettings")).toBeDefined();
    expect(registry.dialog("syncActivation")).toBeUndefined();
  });

  it.each([
    ["a settings section", { settingsSections: [{ id: "general" as const, View }] }],
    ["a dialog", { dialogs: [{ id: "syncSettings" as const, View }, { id: "syncSettings" as const, View }] }],
    ["a layer", { layers: [{ id: "liveWorkout", View }, { id: "liveWorkout", View }] }],
  ])("refuses %s registered twice", (_case, part) => {
    const modules = [defineShellModule({ id: "m", sections: [], View, ...part })];
    expect(() => buildModuleRegistry(modules, [], [{ id: "general", View }])).toThrow(/registered twice/);
  });
});
