// @vitest-environment jsdom
// The board page in the shell against the real host: its actions store through the
// repositories, ask for a sync of "kanban", and show the page's message when a write fails.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { SqlDatabase } from "../../src/host";
import { click, interact, type Rendered } from "../../src/testing/render";
import { startHarness, type Harness } from "../harness";
import { $, all, byText, renderShellOnNewProfile, setValue as typeInto, until } from "../shell-page";

let host: Harness;
let view: Rendered | undefined;
let db: SqlDatabase;

beforeAll(async () => {
  host = await startHarness();
});
afterAll(() => host.stop());
afterEach(async () => {
  await view?.unmount();
  view = undefined;
  vi.restoreAllMocks();
});

const banner = () => $('[role="alert"]')?.textContent ?? "";

// A page load on a new profile with the board's sync switched on, showing the board.
beforeEach(async () => {
  ({ view, db } = await renderShellOnNewProfile("Bacheca", { "kelvara.sync.modulePrefs": JSON.stringify({ kanban: true }) }));
  await until(() => all(".top-header button").some((button) => button.textContent === "Bacheca"));
  await click(byText(".top-header button", "Bacheca"));
  await until(() => $(".task-card"));
});

async function createTask(title: string) {
  await click(all(".board-column__add")[0]);
  await interact(() => typeInto($<HTMLInputElement>(".modal-card--board input")!, title));
  await click(byText(".modal-card--board button[type=submit]", "Aggiungi task"));
}

describe("board page", () => {
  it("creates a task with priority Normale in the chosen phase and asks for a sync", async () => {
    expect(localStorage.getItem("kelvara.sync-update-requested-at")).toBeNull();
    await createTask("Nuovo compito");
    await until(() => all(".task-card__title").some((title) => title.textContent === "Nuovo compito"));
    expect($(".modal-card--board")).toBeNull();
    expect(await db.select("SELECT title, effort, lane, column_id FROM tasks WHERE title = 'Nuovo compito'")).toEqual([
      { title: "Nuovo compito", effort: "Normale", lane: "general", column_id: "00000000-0000-4000-8000-000000000102" },
    ]);
    expect(localStorage.getItem("kelvara.sync-update-requested-at")).not.toBeNull();
  });

  it("keeps the dialog open and shows the message when the task cannot be stored", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await db.execute("CREATE TRIGGER no_tasks BEFORE INSERT ON tasks BEGIN SELECT RAISE(ABORT, 'no'); END");
    await createTask("Non entra");
    await until(() => banner().includes("Non sono riuscito a creare il task."));
    expect($(".modal-card--board")).not.toBeNull();
    expect(localStorage.getItem("kelvara.sync-update-requested-at")).toBeNull();
  });

  it("puts the previous priority back when an autosave fails", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await click($(".task-card"));
    await db.execute("CREATE TRIGGER no_updates BEFORE UPDATE ON tasks BEGIN SELECT RAISE(ABORT, 'no'); END");
    await click(all(".task-detail .priority-pill")[0]);
    await click(byText(".task-detail__menu-item", "Urgente"));
    await until(() => banner().includes("Non sono riuscito a salvare automaticamente l'evento."));
    expect(all(".board-column .priority-pill")[0].textContent).toBe("Nessuna");
  });

  it("refuses to remove a workspace's last phase with its own message", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await click($(".app-overflow-menu__toggle"));
    await click(byText(".app-overflow-menu__item", "Impostazioni del Workspace"));
    for (let left = 3; left > 1; left--) {
      await click(all<HTMLButtonElement>(".phase-row .btn-danger")[0]);
      await until(() => all(".phase-row").length === left - 1);
    }
    await click(all<HTMLButtonElement>(".phase-row .btn-danger")[0]);
    await until(() => banner().includes("Ogni progetto deve mantenere almeno una fase."));
    expect(await db.select("SELECT COUNT(*) AS n FROM board_columns")).toEqual([{ n: 1 }]);
  });

  it("deletes a workspace only after its keyword is typed, then shows the newest one left", async () => {
    await click(byText(".workspace-chip--add", "+ Aggiungi workspace"));
    await interact(() => typeInto($<HTMLInputElement>(".modal-card--board input")!, "Da buttare"));
    await click(byText(".modal-card--board button[type=submit]", "Crea nuovo Workspace"));
    await until(() => $(".board-page__title")?.textContent === "Da buttare");
    await click($(".app-overflow-menu__toggle"));
    await click(byText(".app-overflow-menu__item", "Impostazioni del Workspace"));
    await click(byText(".workspace-danger button", "Elimina workspace"));
    const input = $<HTMLInputElement>(".confirm-modal input")!;
    const submit = byText(".confirm-modal button", "Elimina definitivamente") as HTMLButtonElement;
    for (const [typed, enabled] of [["elimina", false], ["ELIMINA ", true]] as const) {
      await interact(() => typeInto(input, typed));
      expect(submit.disabled).toBe(!enabled);
    }
    await click(submit);
    await until(() => $(".board-page__title")?.textContent === "Lavoro");
    expect($("[data-modal-root]")).toBeNull();
    expect(await db.select("SELECT name FROM projects")).toEqual([{ name: "Lavoro" }]);
    expect(await db.select("SELECT COUNT(*) AS n FROM sync_deletions WHERE table_name = 'board_columns'")).toEqual([{ n: 3 }]);
  });

  it("keeps every typed edit of the workspace settings across each of its save buttons", async () => {
    await click($(".app-overflow-menu__toggle"));
    await click(byText(".app-overflow-menu__item", "Impostazioni del Workspace"));
    const row = (index: number) => all(".phase-row")[index];
    const nameOf = (index: number) => row(index).querySelector<HTMLInputElement>(".phase-row__input")!;
    const phases = () => db.select("SELECT name FROM board_columns ORDER BY position");
    await interact(() => typeInto(nameOf(0), "Da iniziare"));
    await interact(() => typeInto(nameOf(1), "In lavorazione"));

    // Saving one row stores it and leaves the other row's rename in place, marked unsaved.
    await click(byText(".phase-row:nth-child(2) button", "Salva modifiche"));
    await until(() => $('.board-column[aria-label="In lavorazione"]'));
    expect(await phases()).toEqual([{ name: "Da fare" }, { name: "In lavorazione" }, { name: "Completato" }]);
    expect([nameOf(0).value, row(0).classList.contains("phase-row--unsaved")]).toEqual(["Da iniziare", true]);
    expect(row(1).classList.contains("phase-row--unsaved")).toBe(false);

    // So does saving the workspace's own settings.
    await interact(() => typeInto($<HTMLInputElement>(".workspace-settings input:not([type=checkbox])")!, "Lavoro mio"));
    await click(byText(".workspace-settings button", "Salva impostazioni"));
    await until(async () => (await db.select("SELECT name FROM projects"))[0]?.name === "Lavoro mio");
    await until(() => $(".board-page__title")?.textContent === "Lavoro mio");
    expect(nameOf(0).value).toBe("Da iniziare");

    // Enter in a phase name saves that row.
    await interact(() => nameOf(0).closest("form")!.requestSubmit());
    await until(async () => (await phases())[0]?.name === "Da iniziare");
    await until(() => $(".phase-row--unsaved") === null);
    expect(await phases()).toEqual([{ name: "Da iniziare" }, { name: "In lavorazione" }, { name: "Completato" }]);
  });
});
