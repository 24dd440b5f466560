// The boards as a keyboard-only user and in both languages at both window sizes: the task
// detail and the date picker as proper modals, drags announced with names, eight
// workspaces with the colour picker open, and a checklist date pill.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { after, before, describe, test } from "node:test";

import { By, Key, eventually, startApp } from "./lib/app.mjs";

const DB = "sqlite:quorvel.db";
const SIZES = [
  [1480, 920],
  [1120, 760],
];
const WORKSPACES = ["Casa", "Studio", "Palestra e salute", "Viaggi 2027", "Finanze di famiglia", "Giardino", "Progetto Orione"];
const TASK = "Preparare il report trimestrale";
const OTHER = "Rivedere il budget";

let app;
let ids;

async function sql(kind, query, values = []) {
  const answer = await app.invoke(`plugin:sql|${kind}`, { db: DB, query, values });
  assert.ok(!answer.err, answer.err);
  return answer.ok;
}

function localDate(offset) {
  const d = new Date();
  d.setDate(d.getDate() + offset);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
}

// Seven workspaces besides the seeded one, the newest holding two tasks, one with a dated checklist item.
async function seed() {
  await eventually(async () => (await sql("select", "SELECT count(*) AS n FROM projects"))[0].n > 0, { message: "the seeded workspace", timeout: 30000 });
  const stamp = (index) => new Date(Date.UTC(2026, 5, 1 + index)).toISOString();
  const columns = {};
  for (const [index, name] of WORKSPACES.entries()) {
    const projectId = randomUUID();
    await sql(
      "execute",
      "INSERT INTO projects (id, name, description, show_in_all_workspaces, accent, icon, status, created_at) VALUES ($1, $2, '', 1, '#42a55b', '🗂️', 'active', $3)",
      [projectId, name, stamp(index)],
    );
    for (const [position, phase] of ["Da fare", "In corso", "Completato"].entries()) {
      const columnId = randomUUID();
      columns[phase] = columnId;
      await sql(
        "execute",
        "INSERT INTO board_columns (id, project_id, name, color, icon, position, updated_at) VALUES ($1, $2, $3, '#5450ff', 'circle-solid', $4, $5)",
        [columnId, projectId, phase, position, stamp(index)],
      );
    }
  }
  const taskId = randomUUID();
  const now = new Date().toISOString();
  for (const [position, [id, title]] of [
    [taskId, TASK],
    [randomUUID(), OTHER],
  ].entries()) {
    await sql(
      "execute",
      "INSERT INTO tasks (id, project_id, column_id, title, notes, effort, lane, position, created_at, updated_at) SELECT $1, project_id, id, $2, '', 'Normale', 'general', $3, $4, $4 FROM board_columns WHERE id = $5",
      [id, title, position, now, columns["Da fare"]],
    );
  }
  await sql(
    "execute",
    "INSERT INTO task_checklist_items (id, task_id, label, completed, due_date, position, created_at, updated_at) VALUES ($1, $2, 'Raccogliere i dati', 0, $3, 0, $4, $4)",
    [randomUUID(), taskId, localDate(3), now],
  );
  return { taskId, columns };
}

// Reloads the page with the language stored, then opens the board.
async function openBoard(language) {
  await app.script(
    `localStorage.setItem("kelvara.app-language", arguments[0]); window.__stale = true; location.reload();`,
    language,
  );
  await eventually(async () => app.script("return !window.__stale && document.querySelector('.top-header__entry[data-section=board]') !== null && !document.querySelector('[data-first-frame]')"), {
    timeout: 20000,
    message: "the page after reloading",
  });
  // The entry may sit beyond the header's visible strip when many sections are built.
  await app.script("document.querySelector('.top-header__entry[data-section=board]').click();");
  await app.waitFor(".task-card", 20000);
}

const press = (...keys) => app.driver.actions({ async: true }).sendKeys(...keys).perform();
const pressBack = () => app.driver.actions({ async: true }).keyDown(Key.SHIFT).sendKeys(Key.TAB).keyUp(Key.SHIFT).perform();

const focused = () =>
  app.script(`const a = document.activeElement;
    return { inModal: Boolean(a.closest("[data-modal-root]")), inPopover: Boolean(a.closest(".board-datepicker__popover")),
             date: a.dataset.date ?? null, task: a.closest(".task-card")?.dataset.taskId ?? null, label: a.getAttribute("aria-label") ?? a.textContent };`);

// Presses Tab until the focused control's name starts with `prefix`.
async function tabTo(prefix) {
  for (let step = 0; step < 60; step++) {
    await press(Key.TAB);
    if ((await focused()).label?.startsWith(prefix)) return;
  }
  assert.fail(`Tab never reached "${prefix}"`);
}

// aria-disabled of the ‹ and › buttons inside `css`.
const arrowsDisabled = (css) =>
  app.script(
    `return [...document.querySelectorAll(arguments[0] + " button[aria-label]")].filter((b) => /^[‹›]$/.test(b.textContent.trim())).map((b) => b.getAttribute("aria-disabled"));`,
    css,
  );

const dialogOpen = () => app.script("return document.querySelector('.task-detail') !== null");
const popoverOpen = () => app.script("return document.querySelector('.board-datepicker__popover') !== null");
const taskRow = async (id) => (await sql("select", "SELECT title, start_date, due_date FROM tasks WHERE id = $1", [id]))[0];

// Every rectangle of the selectors lies fully inside the window.
const outsideWindow = (selectors) =>
  app.script(
    `return arguments[0].flatMap((css) => [...document.querySelectorAll(css)].filter((el) => {
       const r = el.getBoundingClientRect();
       return r.width === 0 || r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight;
     }).map(() => css));`,
    selectors,
  );

before(async () => {
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  ids = await seed();
});
// The next test files share this desktop session: leave the language as found, giving the
// web view time to write its local storage to disk (it does so about once a second).
after(async () => {
  await app?.script('localStorage.removeItem("kelvara.app-language")').catch(() => {});
  await new Promise((resolve) => setTimeout(resolve, 2500));
  await app?.stop();
});

describe("board usability", () => {
  test("the task detail and its date picker work from the keyboard alone", async () => {
    await openBoard("it");
    const card = await app.find(`.task-card[data-task-id="${ids.taskId}"] .task-card__open`);
    await app.script("arguments[0].focus()", card);
    await press(Key.ENTER);
    await eventually(dialogOpen, { message: "the detail to open" });
    assert.deepEqual(await focused(), { inModal: true, inPopover: false, date: null, task: null, label: "Titolo evento" });

    await press(Key.END, " (rivisto)");
    await eventually(async () => (await taskRow(ids.taskId)).title === `${TASK} (rivisto)`, { message: "the title saved" });

    // Shift+Tab from the first field wraps to the last button, Tab comes back.
    await pressBack();
    assert.equal((await focused()).label, "Chiudi");
    await press(Key.TAB);
    assert.equal((await focused()).label, "Titolo evento");

    // A full round of Tab and Shift+Tab never leaves the dialog.
    for (const backwards of [false, true]) {
      for (let step = 0; step < 45; step++) {
        await (backwards ? pressBack() : press(Key.TAB));
        assert.equal((await focused()).inModal, true, `focus left the dialog after ${step + 1} presses`);
      }
    }

    // The start date: open with Enter, move with the arrows, Escape closes only the picker.
    await tabTo("Data inizio");
    await press(Key.ENTER);
    await eventually(popoverOpen, { message: "the date picker" });
    assert.deepEqual(await focused().then(({ inPopover, date }) => [inPopover, date]), [true, localDate(0)]);
    await press(Key.ARROW_RIGHT);
    assert.equal((await focused()).date, localDate(1));
    for (let step = 0; step < 6; step++) {
      await press(Key.TAB);
      assert.equal((await focused()).inPopover, true, "focus left the date picker");
    }
    await press(Key.ESCAPE);
    assert.equal(await popoverOpen(), false);
    assert.equal(await dialogOpen(), true);
    assert.match((await focused()).label, /^Data inizio/);
    await app.screenshot("board-usability-detail-keyboard");

    await press(Key.ENTER);
    await eventually(popoverOpen, { message: "the date picker again" });
    await press(Key.ARROW_RIGHT, Key.ARROW_RIGHT, Key.ENTER);
    await eventually(async () => (await taskRow(ids.taskId)).start_date === localDate(2), { message: "the start date saved" });
    assert.match((await focused()).label, /^Data inizio/);

    // An end date before the start cannot be chosen.
    await tabTo("Data fine");
    await press(Key.ENTER);
    await eventually(popoverOpen, { message: "the end date picker" });
    assert.equal((await focused()).date, localDate(2));
    assert.deepEqual(
      await app.script(
        `const day = (d) => document.querySelector('.board-datepicker__popover [data-date="' + d + '"]');
         return [day(arguments[0]).disabled, day(arguments[1]).disabled];`,
        localDate(1),
        localDate(2),
      ),
      [true, false],
    );
    await press(Key.ARROW_LEFT, Key.ESCAPE);
    await eventually(async () => !(await popoverOpen()), { message: "the end date picker to close" });

    // Escape closes the detail and gives focus back to the card it came from.
    await press(Key.ESCAPE);
    await eventually(async () => !(await dialogOpen()), { message: "the detail to close" });
    assert.equal((await focused()).task, ids.taskId);
    assert.equal(await app.script("return document.activeElement.matches(':focus-visible')"), true, "the card shows where focus is");
    assert.equal((await taskRow(ids.taskId)).due_date, null);
    await app.screenshot("board-usability-card-focus");

    // A timeline with nothing to scroll offers no scrolling.
    await app.find(".view-switcher__tab:nth-child(2)").click();
    await app.waitFor(".timeline-bar");
    assert.deepEqual(await arrowsDisabled(".timeline-view__actions"), ["true", "true"]);
    await app.find(".view-switcher__tab:nth-child(1)").click();
    await app.waitFor(".task-card");
  });

  test("a drag is announced in the interface language, with the names of the task and the phase", async () => {
    const card = await app.find(`.task-card:not([data-task-id="${ids.taskId}"])`);
    assert.match(
      await app.script("return document.getElementById(arguments[0].querySelector('.task-card__open').getAttribute('aria-describedby')).textContent", card),
      /aprilo con Invio e scegli la sua fase/,
    );
    const from = await card.getRect();
    const target = await app.script(
      `const r = document.querySelector('.board-column[data-column-id="' + arguments[0] + '"] .board-column__cards').getBoundingClientRect();
       return { x: Math.round(r.x + r.width / 2), y: Math.round(r.y + 60) };`,
      ids.columns["In corso"],
    );
    const start = { x: Math.round(from.x + from.width / 2), y: Math.round(from.y + from.height / 2) };
    let actions = app.driver.actions({ async: true }).move(start).press();
    for (let step = 1; step <= 12; step++) {
      actions = actions.move({ x: Math.round(start.x + ((target.x - start.x) * step) / 12), y: Math.round(start.y + ((target.y - start.y) * step) / 12), duration: 40 });
    }
    await actions.pause(150).release().perform();
    const said = await eventually(
      async () => {
        const text = await app.script("return document.querySelector('[id^=DndLiveRegion]')?.textContent ?? ''");
        return text.includes("lasciato") && text;
      },
      { message: "the drop announced" },
    );
    assert.equal(said, `Evento ${OTHER} lasciato nella fase In corso.`);
  });

  test("eight workspaces, the colour picker and a checklist date pill, in both languages at both sizes", async () => {
    for (const language of ["it", "en"]) {
      for (const [width, height] of SIZES) {
        await app.driver.manage().window().setRect({ width, height });
        await openBoard(language);
        assert.equal(await app.script("return document.querySelectorAll('.workspace-chip[data-project-id]').length"), 8);
        assert.deepEqual(await outsideWindow([".workspace-chip--active", ".workspace-chip--add", ".workspace-chip--all"]), []);
        assert.deepEqual(await arrowsDisabled(".board-view"), ["true", "true"]);

        const dot = await app.find(".workspace-chip--active .workspace-chip__dot");
        await dot.click();
        await app.waitFor(".workspace-colors");
        assert.deepEqual(await outsideWindow([".workspace-colors", ".workspace-colors__swatch"]), []);
        const swatch = await app.script("return document.activeElement.getAttribute('aria-label')");
        assert.equal(swatch, language === "it" ? "Imposta colore verde per Progetto Orione" : "Set color green for Progetto Orione");
        await app.screenshot(`board-usability-palette-${language}-${width}x${height}`);
        await press(Key.ESCAPE);
        await eventually(async () => app.script("return document.querySelector('.workspace-colors') === null"), { message: "the picker to close" });

        // A new task's end date: its picker leaves the dialog's buttons in view.
        await app.find(".board-column__add").click();
        await app.waitFor(".modal-card--board .board-datepicker");
        await app.script("document.querySelectorAll('.modal-card--board .board-datepicker__button')[1].click()");
        await app.waitFor(".board-datepicker__popover");
        // Opened while the dialog scales in, the picker moves beside the field once it has.
        await app.still();
        await eventually(
          async () =>
            !(await app.script(
              `const p = document.querySelector(".board-datepicker__popover").getBoundingClientRect();
               return [...document.querySelectorAll(".modal-card--board .modal-actions button")].some((button) => {
                 const b = button.getBoundingClientRect();
                 return b.left < p.right && p.left < b.right && b.top < p.bottom && p.top < b.bottom;
               });`,
            )),
          { message: "the date picker to leave the dialog's buttons in view" },
        );
        assert.deepEqual(await outsideWindow([".board-datepicker__popover"]), []);
        await press(Key.ESCAPE);
        await eventually(async () => !(await popoverOpen()), { message: "the picker to close" });
        await press(Key.ESCAPE);
        await eventually(async () => app.script("return document.querySelector('[data-modal-root]') === null"), { message: "the dialog to close" });

        await app.find(`.task-card[data-task-id="${ids.taskId}"]`).click();
        const pill = await app.waitFor(".task-checklist__item .board-datepicker__button");
        assert.deepEqual(await outsideWindow([".task-detail .modal-close"]), []);
        await app.script("arguments[0].scrollIntoView({ block: 'center' })", pill);
        await app.screenshot(`board-usability-checklist-${language}-${width}x${height}`);
        await press(Key.ESCAPE);
        await eventually(async () => !(await dialogOpen()), { message: "the detail to close" });
      }
    }
  });
});
