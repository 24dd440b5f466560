// @vitest-environment jsdom
// The shell's start against the real host: the active database is opened and its schema
// built before anything else; a database that cannot be opened reaches the error banner.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { createElement } from "react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { render, type Rendered } from "../../src/testing/render";
import { startHarness, type Harness } from "../harness";

let host: Harness;
let view: Rendered | undefined;
beforeAll(async () => {
  host = await startHarness();
});
afterAll(() => host.stop());
beforeEach(() => {
  vi.resetModules();
  localStorage.clear();
});
afterEach(async () => {
  await view?.unmount();
  view = undefined;
  vi.restoreAllMocks();
});

async function startPage(): Promise<Rendered> {
  const { AppShell } = await import("../../src/app/AppShell");
  return render(createElement(AppShell));
}

function useProfile(id: string): void {
  const profile = { id, name: "Prova", url: `sqlite:kelvara-profile-${id}.db`, createdAt: new Date().toISOString() };
  localStorage.setItem("kelvara.databaseProfiles", JSON.stringify([profile]));
  localStorage.setItem("kelvara.activeDatabaseProfile", id);
}

describe("shell start", () => {
  it("opens the active profile's database and builds its schema, with no error shown", async () => {
    useProfile("shellstart");
    view = await startPage();
    const { SqlDatabase } = await import("../../src/host");
    const database = await SqlDatabase.load("sqlite:kelvara-profile-shellstart.db");
    await vi.waitFor(async () => {
      const rows = await database.select<{ name: string }[]>(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'sync_history'",
      );
      expect(rows).toHaveLength(1);
    }, { timeout: 50_000, interval: 100 });
    expect(view.container.querySelector('[role="alert"]')).toBeNull();
    expect(view.container.querySelector(".page-shell")?.getAttribute("data-section")).toBe("home");
  }, 60_000);

  it("shows the database failure in the banner", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    mkdirSync(join(host.configDir, "kelvara-profile-unopenable.db"), { recursive: true });
    useProfile("unopenable");
    view = await startPage();
    await vi.waitFor(() => {
      // Above the first start's onboarding, which is a modal layer.
      expect(document.querySelector('[role="alert"]')?.textContent).toContain(
        "Non sono riuscito a caricare il database locale.",
      );
    }, { timeout: 15_000, interval: 100 });
  });
});
