// What a person types is never overwritten: a task title typed while another device changes the
// task's priority, and measurements typed while a slow save runs (the database busy, as during a
// long pull), in the real window.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { after, before, describe, test } from "node:test";

import { eventually, startApp } from "./lib/app.mjs";
import { DB, openSection, select, typeOver } from "./lib/page.mjs";

const TITLE = "Preparare la riunione";
const TYPED = " con il cliente";
let app;

const sql = async (query, values = []) => {
  const answer = await app.invoke("plugin:sql|execute", { db: DB, query, values });
  assert.ok(!answer.err, answer.err);
};
// The shell's reaction to a pull that brought these modules' rows.
const pulled = (modules) => app.script("window.dispatchEvent(new CustomEvent('kelvara:sync-applied', { detail: { modules: arguments[0] } }))", modules);
const value = (css) => app.script("return document.querySelector(arguments[0])?.value ?? null", css);
const text = (css) => app.script("return document.querySelector(arguments[0])?.textContent.trim() ?? null", css);

function localToday() {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
}

before(async () => {
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  await eventually(async () => (await select(app, "SELECT count(*) AS n FROM board_columns"))[0].n > 0, { message: "the seeded board", timeout: 30000 });
});
after(async () => {
  await app?.stop();
});

describe("typed input", () => {
  test("a task title typed while another device changes the priority keeps both", async () => {
    const taskId = randomUUID();
    const now = new Date().toISOString();
    await sql(
      "INSERT INTO tasks (id, project_id, column_id, title, notes, effort, lane, position, created_at, updated_at) SELECT $1, project_id, id, $2, '', 'Normale', 'general', 0, $3, $3 FROM board_columns ORDER BY position LIMIT 1",
      [taskId, TITLE, now],
    );
    await pulled(["kanban"]);
    // The board opens on the workspace an earlier test left chosen: the task's own is chosen here.
    const [{ projectId }] = await select(app, "SELECT project_id AS projectId FROM tasks WHERE id = $1", [taskId]);
    await openSection(app, "Bacheca", `.workspace-chip[data-project-id="${projectId}"] .workspace-chip__name`);
    await app.find(`.workspace-chip[data-project-id="${projectId}"] .workspace-chip__name`).click();
    await app.waitFor(`.task-card[data-task-id="${taskId}"]`);
    await app.find(`.task-card[data-task-id="${taskId}"]`).click();
    await app.waitFor(".task-detail__title");
    await app.still();

    // Another device raises the priority; its pull lands while the title is being typed.
    await sql("UPDATE tasks SET effort = 'Alta', updated_at = $2 WHERE id = $1", [taskId, new Date().toISOString()]);
    await pulled(["kanban"]);
    const title = await app.find(".task-detail__title");
    await title.sendKeys(TYPED);
    await eventually(async () => (await text(".task-detail .priority-pill")) === "Alta", { message: "the pulled priority in the detail" });
    assert.equal(await value(".task-detail__title"), TITLE + TYPED);
    await eventually(async () => (await select(app, "SELECT title, effort FROM tasks WHERE id = $1", [taskId]))[0].title === TITLE + TYPED, {
      message: "the typed title saved",
    });
    assert.deepEqual(await select(app, "SELECT title, effort FROM tasks WHERE id = $1", [taskId]), [{ title: TITLE + TYPED, effort: "Alta" }]);
    await app.screenshot("form-drafts-task-detail");
    await app.script("document.querySelector('.task-detail .modal-close').click()");
  });

  test("measurements typed while a slow save runs stay, marked unsaved, and are saved next", async () => {
    const today = localToday();
    await sql("DELETE FROM measurement_entries WHERE date = $1", [today]);
    await pulled(["measurements"]);
    await openSection(app, "Misurazioni", ".measurements-entry");
    await typeOver(app, 'fieldset[data-metric="chest"] input', "91");

    // A long statement holds the database, so the save waits behind it.
    await app.script(
      `window.__busy = window.__KELVARA__.invoke("plugin:sql|select", { db: arguments[0],
         query: "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 40000000) SELECT count(*) AS n FROM c", values: [] })
         .then(() => (window.__busy = "done"), () => (window.__busy = "done"));`,
      DB,
    );
    await app.find(".measurements-entry__save").click();
    await eventually(async () => (await text(".measurements-entry__save")) === "Salvataggio...", { message: "the save under way" });
    await typeOver(app, 'fieldset[data-metric="waist"] input', "80");
    await eventually(async () => (await text(".measurements-entry__save")) === "Salva misurazioni", { message: "the save to end", timeout: 60000 });

    assert.equal(await value('fieldset[data-metric="waist"] input'), "80");
    assert.equal(await text(".measurements-page__status"), "Modifiche non salvate");
    assert.deepEqual(await select(app, "SELECT chest, waist FROM measurement_entries WHERE date = $1", [today]), [{ chest: 91, waist: null }]);
    await app.screenshot("form-drafts-measurements-after-slow-save");

    await app.find(".measurements-entry__save").click();
    await eventually(async () => (await select(app, "SELECT waist FROM measurement_entries WHERE date = $1", [today]))[0]?.waist === 80, {
      message: "the waist saved next",
    });
    await eventually(async () => (await text(".measurements-page__status"))?.startsWith("Ultimo salvataggio"), { message: "the page saved" });
    // Later files share this database and fill today themselves.
    await sql("DELETE FROM measurement_entries WHERE date = $1", [today]);
    await pulled(["measurements"]);
  });
});
