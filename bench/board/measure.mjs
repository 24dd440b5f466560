// Fills the base database with a workspace of 2,000 tasks (three phases, a checklist item
// on every tenth task), then measures in the real window:
//  - choose → interactive: from a click on the board's header entry, with the records
//    already loaded, until every card is drawn and the page has painted and is idle;
//  - page load → interactive: from the start of a page load until the same point;
//  - loadBoardData: the repository's load through the host, timed inside the page.
import { startApp } from "../../e2e/lib/app.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 5);
const TASKS = 2000;
const DB = "sqlite:quorvel.db";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function sql(app, query, values = []) {
  const answer = await app.invoke("plugin:sql|execute", { db: DB, query, values });
  if (answer.err) throw new Error(answer.err);
}

async function fill(app) {
  // The page's start builds the schema; the board's first load seeds it.
  await app.script(`[...document.querySelectorAll(".top-header button")].find((b) => b.textContent.trim() === "Bacheca").click();`);
  await app.waitFor(".board-column", 20000);
  const now = new Date().toISOString();
  await sql(app, "INSERT INTO projects (id, name, description, show_in_all_workspaces, accent, icon, status, created_at) VALUES ('bench', 'Bench', '', 1, '#6d7d63', 'x', 'active', $1)", [now]);
  for (const [index, name] of ["Da fare", "In corso", "Completato"].entries()) {
    await sql(app, "INSERT INTO board_columns (id, project_id, name, color, icon, position, updated_at) VALUES ($1, 'bench', $2, '#5450ff', 'circle-solid', $3, $4)", [`bench-${index}`, name, index, now]);
  }
  await sql(
    app,
    `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < $1)
     INSERT INTO tasks (id, project_id, column_id, title, notes, effort, lane, position, start_date, due_date, timeline_color, created_at, updated_at)
     SELECT 'bench-task-' || i, 'bench', 'bench-' || (i % 3), 'Attività numero ' || i, '<p>nota</p>',
       CASE i % 5 WHEN 0 THEN 'Urgente' WHEN 1 THEN 'Alta' WHEN 2 THEN 'Normale' WHEN 3 THEN 'Bassa' ELSE 'Nessuna' END,
       'general', i / 3, date('2026-01-01', '+' || (i % 90) || ' days'), date('2026-01-03', '+' || (i % 90) || ' days'), NULL, $2, $2
     FROM n`,
    [TASKS, now],
  );
  await sql(
    app,
    `INSERT INTO task_checklist_items (id, task_id, label, completed, due_date, position, created_at, updated_at)
     SELECT 'bench-item-' || id, id, 'Voce', 0, NULL, 0, $1, $1 FROM tasks WHERE project_id = 'bench' AND CAST(substr(id, 12) AS INTEGER) % 10 = 0`,
    [now],
  );
}

// Clicks the board's header entry as soon as it is there; resolves with the times of the
// cards in the document (the page's own work) and of the board painted with the event
// loop idle again (two frames and a task later). Times count from the click, or from the
// page's start when arguments[0] is true.
const chooseBoard = `
  const done = arguments[arguments.length - 1];
  const fromPageStart = arguments[0];
  let start = 0;
  let dom = 0;
  const entry = (name) => [...document.querySelectorAll(".top-header button")].find((b) => b.textContent.trim() === name);
  const idle = () => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() =>
    done({ dom, idle: performance.now() - start, cards: document.querySelectorAll(".task-card").length }))));
  const check = () => {
    const page = document.querySelector(".board-page");
    if (page && page.getAttribute("aria-busy") === "false" && document.querySelector(".task-card")) {
      dom = performance.now() - start;
      idle();
    } else setTimeout(check, 1);
  };
  const click = () => {
    const button = entry("Bacheca");
    if (!button) return setTimeout(click, 1);
    if (!fromPageStart) start = performance.now();
    button.click();
    check();
  };
  click();`;

const goHome = `[...document.querySelectorAll(".top-header button")][0].click();`;

const cold = [];
const warm = [];
const pageLoad = [];
const selects = [];
let app = await startApp();
try {
  await fill(app);
} finally {
  await app.stop();
}
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const text = (m) => `${m.dom.toFixed(0)} ms in the document, ${m.idle.toFixed(0)} ms painted (${m.cards} cards drawn)`;
for (let run = 1; run <= runs; run++) {
  app = await startApp();
  try {
    await pause(2000); // the start's loaders
    const first = await app.driver.executeAsyncScript(chooseBoard, false);
    cold.push(first);
    await app.script(goHome);
    await pause(500);
    const again = await app.driver.executeAsyncScript(chooseBoard, false);
    warm.push(again);
    selects.push(
      await app.driver.executeAsyncScript(`
        const done = arguments[arguments.length - 1];
        const start = performance.now();
        window.__KELVARA__.invoke("plugin:sql|select", { db: "${DB}", query: "SELECT * FROM tasks ORDER BY project_id, column_id, position, created_at, id", values: [] })
          .then(() => done(performance.now() - start));`),
    );
    await app.script(goHome);
    await app.script("location.reload();");
    await pause(200);
    const loaded = await app.driver.executeAsyncScript(chooseBoard, true);
    pageLoad.push(loaded);
    console.log(`run ${run}: first choice ${text(first)}; again ${text(again)}; page load ${text(loaded)}`);
  } finally {
    await app.stop();
  }
}
const med = (list, key) => median(list.map((m) => m[key])).toFixed(0);
console.log(`board of ${TASKS} tasks, median of ${runs} runs in the real window (aim: interactive < 300 ms):`);
console.log(`  choose the board, first time:  ${med(cold, "dom")} ms in the document, ${med(cold, "idle")} ms painted and idle`);
console.log(`  choose the board, again:       ${med(warm, "dom")} ms in the document, ${med(warm, "idle")} ms painted and idle`);
console.log(`  page load to the board:        ${med(pageLoad, "dom")} ms in the document, ${med(pageLoad, "idle")} ms painted and idle`);
console.log(`  select of every task (bridge): ${median(selects).toFixed(0)} ms`);
