import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createTranslator } from "./i18n/translator";
import { loadersForSyncedModules, runLoader, syncAppliedModules } from "./loaders";
import type { ModuleLoader } from "./moduleTypes";

const t = () => Promise.resolve(createTranslator("en"));
const loader = (name: string, extra: Partial<ModuleLoader> = {}): ModuleLoader => ({
  name,
  order: 1,
  load: async () => {},
  ...extra,
});

describe("runLoader", () => {
  beforeEach(() => void vi.spyOn(console, "error").mockImplementation(() => {}));
  afterEach(() => vi.restoreAllMocks());

  it.each<[string, ModuleLoader["failureMessage"], string | undefined]>([
    ["a fixed message", "Non sono riuscito a caricare i libri.", "Non sono riuscito a caricare i libri."],
    ["a translated message", (tr) => tr("nav.board"), "Board"],
    ["no message (console only)", undefined, undefined],
  ])("a failure with %s", async (_case, failureMessage, shown) => {
    const setError = vi.fn();
    await runLoader(loader("x", { load: () => Promise.reject(new Error("no db")), failureMessage }), t, setError);
    expect(setError.mock.calls).toEqual(shown === undefined ? [] : [[shown]]);
    expect(console.error).toHaveBeenCalled();
  });

  it("clears the message when it starts, if it is the clearing loader", async () => {
    const setError = vi.fn();
    await runLoader(loader("reloadBoards", { clearsError: true }), t, setError);
    expect(setError.mock.calls).toEqual([[null]]);
  });
});

describe("sync-applied reloads", () => {
  const boards = loader("reloadBoards", { reloadOnSync: ["kanban"] });
  const subscriptions = loader("reloadSubscriptions", { reloadOnSync: ["subscriptions", "wallet"] });
  const wallet = loader("reloadWallet", { reloadOnSync: ["wallet"] });
  const all = [boards, subscriptions, wallet, loader("reloadIntegrationSettings")];

  it.each<[string, unknown, string[]]>([
    ["only kanban", { modules: ["kanban"] }, ["reloadBoards"]],
    ["wallet", { modules: ["wallet"] }, ["reloadSubscriptions", "reloadWallet"]],
    ["subscriptions and wallet, each once", { modules: ["subscriptions", "wallet"] }, ["reloadSubscriptions", "reloadWallet"]],
    ["no modules", { modules: [] }, []],
    ["no detail", null, []],
    ["a malformed detail", { modules: "kanban" }, []],
  ])("%s", (_case, detail, expected) => {
    expect(loadersForSyncedModules(all, syncAppliedModules(detail)).map((entry) => entry.name)).toEqual(expected);
  });
});
