// A user's work on the boards in the real window: a workspace with its phases and tasks,
// dragging, the task detail, the timeline and to-do views, the archive, and all of it
// still there after the app starts again.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { describe, test } from "node:test";

import { By, clickText, eventually, selectRows as select, startApp } from "./lib/app.mjs";

const DB = "sqlite:quorvel.db";
const workspaceName = `E2E ${randomUUID().slice(0, 8)}`;



async function openBoard(app) {
  await clickText(app, ".top-header button", "Bacheca");
  await app.waitFor(".board-page .board-column", 20000);
}

const cardTitles = (app, columnName) =>
  app.script(
    `const column = [...document.querySelectorAll(".board-column")].find((el) => el.getAttribute("aria-label") === arguments[0]);
     return column ? [...column.querySelectorAll(".task-card__title")].map((el) => el.textContent) : null;`,
    columnName,
  );

const cardElement = (app, title) =>
  app.driver.findElement(By.xpath(`//div[contains(@class,"task-card") and .//p[text()="${title}"]]`));

// Waits until no board reload runs.
const settled = (app) =>
  eventually(async () => (await app.script("return document.querySelector('.board-page')?.getAttribute('aria-busy')")) === "false", {
    message: "the board to settle",
  });

// Presses on the card's centre, moves in small steps to the point, releases, and waits
// for the dropped card to settle.
async function drag(app, title, target) {
  await settled(app);
  const card = await cardElement(app, title);
  const rect = await card.getRect();
  const start = { x: Math.round(rect.x + rect.width / 2), y: Math.round(rect.y + rect.height / 2) };
  let actions = app.driver.actions({ async: true }).move({ x: start.x, y: start.y }).press();
  const steps = 12;
  for (let step = 1; step <= steps; step++) {
    const x = Math.round(start.x + ((target.x - start.x) * step) / steps);
    const y = Math.round(start.y + ((target.y - start.y) * step) / steps);
    actions = actions.move({ x, y, duration: 40 });
  }
  await actions.move({ x: target.x, y: target.y + 1, duration: 60 }).pause(150).release().perform();
  await new Promise((resolve) => setTimeout(resolve, 500));
}

async function columnRect(app, name) {
  return app.script(
    `const column = [...document.querySelectorAll(".board-column")].find((el) => el.getAttribute("aria-label") === arguments[0]);
     const r = column.querySelector(".board-column__cards").getBoundingClientRect();
     return { x: r.x, y: r.y, width: r.width, height: r.height };`,
    name,
  );
}

const noDialog = (app) =>
  eventually(async () => (await app.script("return document.querySelector('[data-modal-root]') === null")), { message: "the dialog to close" });

async function addTask(app, phase, title) {
  await app.script(
    `[...document.querySelectorAll(".board-column__add")].find((el) => el.getAttribute("aria-label").endsWith(arguments[0])).click();`,
    phase,
  );
  const input = await app.waitFor(".modal-card--board input");
  await input.sendKeys(title);
  await clickText(app, ".modal-card--board button[type=submit]", "Aggiungi task");
  await eventually(async () => (await cardTitles(app, phase))?.includes(title), { message: `${title} in ${phase}` });
  await noDialog(app);
}

// Waits until no animation runs (a modal that is still scaling in moves under the pointer).
const still = (app) =>
  eventually(async () => app.script("return document.getAnimations().every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity)"), {
    message: "animations to end",
  });

async function closeDetail(app) {
  await still(app);
  await app.find(".task-detail .modal-close").click();
  await noDialog(app);
}

async function taskRow(app, title) {
  const [row] = await select(
    app,
    `SELECT t.id, t.title, t.notes, t.position, t.start_date, t.due_date, c.name AS phase
     FROM tasks t JOIN board_columns c ON c.id = t.column_id JOIN projects p ON p.id = t.project_id
     WHERE p.name = $1 AND t.title = $2`,
    [workspaceName, title],
  );
  return row;
}

describe("boards", () => {
  test("a workspace, its phases and tasks, dragged, edited, archived, and kept across a restart", async () => {
    let app = await startApp();
    let today;
    try {
      await openBoard(app);
      today = await app.script(
        "const d = new Date(); return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;",
      );

      // A new workspace with two more phases.
      await clickText(app, ".workspace-chip--add", "+ Aggiungi workspace");
      await (await app.waitFor(".modal-card--board input")).sendKeys(workspaceName);
      await clickText(app, ".modal-card--board button[type=submit]", "Crea nuovo Workspace");
      await eventually(async () => (await app.find(".board-page__title").getText()) === workspaceName, { message: "the new workspace" });
      await noDialog(app);
      await app.find(".app-overflow-menu__toggle").click();
      await clickText(app, ".app-overflow-menu__item", "Impostazioni del Workspace");
      for (const phase of ["Revisione", "Archiviato"]) {
        const input = await app.waitFor(".phase-new input:not([type=color])");
        await input.sendKeys(phase);
        await clickText(app, ".phase-new button[type=submit]", "Aggiungi fase");
        await eventually(async () => (await app.script("return document.querySelector('.phase-new input').value")) === "", { message: `${phase} added` });
      }
      await app.find(".modal-card--board .modal-close").click();
      await noDialog(app);
      await eventually(
        async () => (await app.script("return [...document.querySelectorAll('.board-column')].map((el) => el.getAttribute('aria-label'))")).join() ===
          "Da fare,In corso,Completato,Revisione,Archiviato",
        { message: "five phases, the archive last" },
      );

      await addTask(app, "Da fare", "Alpha");
      await addTask(app, "Da fare", "Beta");
      await addTask(app, "In corso", "Gamma");

      // Drag Alpha into "In corso" below Gamma, then above it.
      const doing = await columnRect(app, "In corso");
      await drag(app, "Alpha", { x: Math.round(doing.x + doing.width / 2), y: Math.round(doing.y + doing.height - 40) });
      await eventually(async () => (await cardTitles(app, "In corso")).join() === "Gamma,Alpha", { message: "Alpha after Gamma" });
      await eventually(async () => (await taskRow(app, "Alpha"))?.phase === "In corso", { message: "the move stored" });
      assert.deepEqual(await cardTitles(app, "Da fare"), ["Beta"]);
      await settled(app);
      const gamma = await (await cardElement(app, "Gamma")).getRect();
      await drag(app, "Alpha", { x: Math.round(gamma.x + gamma.width / 2), y: Math.round(gamma.y + 8) });
      await eventually(async () => (await cardTitles(app, "In corso")).join() === "Alpha,Gamma", { message: "Alpha above Gamma" });
      await eventually(async () => (await taskRow(app, "Alpha"))?.position === 0, { message: "the order stored" });
      assert.equal((await taskRow(app, "Gamma")).position, 1);

      // The detail: title, dates, notes, checklist.
      await (await cardElement(app, "Alpha")).click();
      const title = await app.waitFor(".task-detail__title");
      await title.clear();
      await title.sendKeys("Alpha rinominato");
      await eventually(async () => (await taskRow(app, "Alpha rinominato")) !== undefined, { message: "the title saved by itself" });
      for (const label of ["Data inizio", "Data fine"]) {
        await app.script(
          `[...document.querySelectorAll(".task-detail .board-datepicker")].find((el) => el.textContent.startsWith(arguments[0])).querySelector("button").click();`,
          label,
        );
        await (await app.waitFor(`.board-datepicker__popover [data-date="${today}"]`)).click();
      }
      await eventually(async () => (await taskRow(app, "Alpha rinominato"))?.due_date === today, { message: "the dates saved" });
      const surface = await app.find(".task-notes__surface");
      await surface.click();
      await app.find(".task-notes__tool--bold").click();
      await surface.sendKeys("Nota importante");
      const checklist = await app.find(".task-checklist__add input");
      await checklist.sendKeys("Primo punto");
      await clickText(app, ".task-checklist__add button", "Aggiungi");
      await app.waitFor(".task-checklist__item");
      await app.script(`document.querySelector(".task-checklist__item .board-datepicker__button").click();`);
      await (await app.waitFor(`.board-datepicker__popover [data-date="${today}"]`)).click();
      await closeDetail(app);
      await eventually(async () => (await taskRow(app, "Alpha rinominato"))?.notes.includes("Nota importante"), { message: "the notes saved on closing" });
      assert.match((await taskRow(app, "Alpha rinominato")).notes, /<b>Nota importante<\/b>/);

      // The timeline and the to-do list show it.
      await clickText(app, ".view-switcher__tab", "Timeline");
      await eventually(async () => (await app.script("return [...document.querySelectorAll('.timeline-bar__title')].map((el) => el.textContent)")).includes("Alpha rinominato"), {
        message: "the bar on the timeline",
      });
      await clickText(app, ".view-switcher__tab", "ToDo");
      const todo = await eventually(async () => {
        const text = await app.script("return document.querySelector('.board-todo__groups')?.textContent ?? ''");
        return text.includes("Alpha rinominato") && text.includes("Primo punto") && text;
      }, { message: "the checklist item in the to-do list" });
      assert.match(todo, /Oggi/);

      // Archive it from the detail's phase menu.
      await clickText(app, ".view-switcher__tab", "Board");
      await (await app.waitFor(".task-card")).isDisplayed();
      await (await cardElement(app, "Alpha rinominato")).click();
      await still(app);
      await (await app.waitFor(".task-detail__menu-button")).click();
      await app.waitFor(".task-detail__menu-item");
      await clickText(app, ".task-detail__menu-item", "Archiviato");
      await eventually(async () => (await taskRow(app, "Alpha rinominato"))?.phase === "Archiviato", { message: "archived" });
      await closeDetail(app);

      // Notes that arrive with markup that would run are shown without it.
      const beta = await taskRow(app, "Beta");
      const hostile = `<p onclick="window.__pwned = 2">Beta nota</p><img src="x" onerror="window.__pwned = 1"><script>window.__pwned = 3</script>`;
      const written = await app.invoke("plugin:sql|execute", { db: DB, query: "UPDATE tasks SET notes = $1 WHERE id = $2", values: [hostile, beta.id] });
      assert.ok(!written.err, written.err);

      // A long phase, to be drawn as it is scrolled.
      const many = await app.invoke("plugin:sql|execute", {
        db: DB,
        query: `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59)
          INSERT INTO tasks (id, project_id, column_id, title, notes, effort, lane, position, created_at, updated_at)
          SELECT $1 || i, c.project_id, c.id, 'Lunga ' || i, '', 'Nessuna', 'general', i, $2, $2
          FROM n, board_columns c JOIN projects p ON p.id = c.project_id WHERE p.name = $3 AND c.name = 'Revisione'`,
        values: [randomUUID(), new Date().toISOString(), workspaceName],
      });
      assert.ok(!many.err, many.err);
    } finally {
      await app.stop();
    }

    app = await startApp();
    try {
      await openBoard(app);
      assert.equal(await app.find(".board-page__title").getText(), workspaceName);
      assert.deepEqual(await cardTitles(app, "In corso"), ["Gamma"]);
      assert.deepEqual(await cardTitles(app, "Da fare"), ["Beta"]);
      const archived = await taskRow(app, "Alpha rinominato");
      assert.equal(archived.phase, "Archiviato");
      assert.equal(archived.start_date, today);
      const [item] = await select(app, "SELECT label, due_date FROM task_checklist_items WHERE task_id = $1", [archived.id]);
      assert.deepEqual(item, { label: "Primo punto", due_date: today });

      // The long phase draws its first cards and the rest as it is scrolled to its end.
      const drawn = () => cardTitles(app, "Revisione").then((titles) => titles.length);
      const first = await drawn();
      assert.ok(first > 0 && first < 60, `${first} of 60 cards drawn at first`);
      await eventually(
        async () => {
          await app.script(
            `const column = [...document.querySelectorAll(".board-column")].find((el) => el.getAttribute("aria-label") === "Revisione");
             const cards = column.querySelector(".board-column__cards");
             cards.scrollTop = cards.scrollHeight;`,
          );
          return (await drawn()) === 60;
        },
        { message: "every card of the long phase after scrolling" },
      );

      await clickText(app, ".board-column__archive-button", "Mostra elenco");
      await clickText(app, ".archive-list__title", "Alpha rinominato");
      await app.waitFor(".task-detail");
      assert.equal(await app.find(".task-detail__title").getAttribute("value"), "Alpha rinominato");
      assert.match(await app.script("return document.querySelector('.task-notes__surface').innerHTML"), /<b>Nota importante<\/b>/);
      await closeDetail(app);

      await (await cardElement(app, "Beta")).click();
      await app.waitFor(".task-detail");
      await new Promise((resolve) => setTimeout(resolve, 300));
      const shown = await app.script(
        "const s = document.querySelector('.task-notes__surface'); return { html: s.innerHTML, pwned: window.__pwned ?? null };",
      );
      assert.deepEqual(shown, { html: "<p>Beta nota</p>", pwned: null });
      await app.screenshot("boards-detail-after-restart");
    } finally {
      await app.stop();
    }
  });
});
