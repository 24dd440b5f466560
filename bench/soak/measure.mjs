// Cycles the real window for a set time and prints the memory growth per 1,000 cycles of
// each process (least squares over the samples after the first 200 cycles, and over the
// last third of the run, to see whether it levels off; over the whole run as well, for
// runs too short to pass 200 cycles).
//   --minutes M            how long to cycle (default 15)
//   --cycle full|detail    full: home → board → task detail → close → home (default);
//                          detail: on the board, open and close the task detail only
//   --driver page|webdriver
//                          page: a script in the page clicks and waits (default);
//                          webdriver: every click and wait through WebDriver commands
//   --page app|minimal     app: the application (default); minimal: the bare window of the
//                          start-up benchmark with a page of the task detail's shape and no
//                          framework (minimal/), opened and closed the same way
// Memory: resident (RSS) and anonymous (heap) memory, which other programs sharing the
// libraries do not move as they do proportional or private figures.
import os from "node:os";
import { readFileSync } from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";

import { By, binary, startApp, until } from "../../e2e/lib/app.mjs";

const { values: options } = parseArgs({
  options: {
    minutes: { type: "string", default: "15" },
    cycle: { type: "string", default: "full" },
    driver: { type: "string", default: "page" },
    page: { type: "string", default: "app" },
  },
});
const minutes = Number(options.minutes);
const minimal = options.page === "minimal";
const full = options.cycle === "full" && !minimal;
const BATCH = 20;
const WARM_UP_CYCLES = 200;
const DB = "sqlite:quorvel.db";

// ---- memory of the app's processes ----

function memoryKb(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(rollup)?.[1] ?? 0);
  return { rss: field("Rss"), anon: field("Anonymous") };
}

function sample(app) {
  const byName = {};
  for (const pid of app.processes()) {
    try {
      const name = readFileSync(`/proc/${pid}/comm`, "utf8").trim();
      const memory = memoryKb(pid);
      const sum = (byName[name] ??= { rss: 0, anon: 0 });
      for (const key of Object.keys(memory)) sum[key] += memory[key];
    } catch {
      // ended meanwhile
    }
  }
  return byName;
}

/** The web view's process (its name is cut to 15 characters by the kernel). */
const webProcess = (memory) => Object.entries(memory).find(([name]) => name.startsWith("WebKitWebProc"))?.[1] ?? { rss: 0, anon: 0 };

// ---- the data the cycles open ----

async function sql(app, query, values = []) {
  const answer = await app.invoke("plugin:sql|execute", { db: DB, query, values });
  if (answer.err) throw new Error(answer.err);
}

/** A task with notes and a checklist item in every phase of every workspace the board seeds. */
async function prepare(app) {
  await app.find('.top-header__entry[data-section="board"]').click();
  await app.waitFor(".board-column", 20000);
  const now = new Date().toISOString();
  await sql(
    app,
    `INSERT INTO tasks (id, project_id, column_id, title, notes, effort, lane, position, created_at, updated_at)
     SELECT 'soak-' || id, project_id, id, 'Attività di prova', '<p>Una <b>nota</b> con <i>formattazione</i></p><ul><li>punto</li></ul>',
       'Normale', 'general', 0, $1, $1 FROM board_columns WHERE name <> 'Archiviato'`,
    [now],
  );
  await sql(
    app,
    `INSERT INTO task_checklist_items (id, task_id, label, completed, due_date, position, created_at, updated_at)
     SELECT 'soak-item-' || id, id, 'Voce', 0, NULL, 0, $1, $1 FROM tasks WHERE id LIKE 'soak-%'`,
    [now],
  );
  await app.script("location.reload();");
  await app.waitFor(".top-header__entry", 20000);
  await app.find('.top-header__entry[data-section="board"]').click();
  await app.waitFor(".task-card", 20000);
  if (full) await app.find(".top-header__brand").click();
}

// ---- one batch of cycles ----

const PAGE_CYCLES = `
  const [count, full, done] = arguments;
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  const until = async (test, what) => {
    const end = performance.now() + 10000;
    while (!test()) {
      if (performance.now() > end) throw new Error("timed out waiting for " + what);
      await new Promise((resolve) => setTimeout(resolve, 4));
    }
    await frame();
  };
  const q = (css) => document.querySelector(css);
  (async () => {
    for (let i = 0; i < count; i++) {
      if (full) {
        q('.top-header__entry[data-section="board"]').click();
        await until(() => q(".task-card"), "the board");
      }
      q(".task-card").click();
      await until(() => q(".task-detail"), "the task detail");
      q(".task-detail .modal-close").click();
      await until(() => !q("[data-modal-root]"), "the task detail to close");
      if (full) {
        q(".top-header__brand").click();
        await until(() => q(".home-hero"), "home");
      }
    }
    done({ nodes: document.getElementsByTagName("*").length });
  })().catch((error) => done({ error: String(error) }));`;

async function webdriverCycles(app, count) {
  const { driver } = app;
  const click = async (css) => (await driver.wait(until.elementLocated(By.css(css)), 10000)).click();
  for (let i = 0; i < count; i++) {
    if (full) await click('.top-header__entry[data-section="board"]');
    await click(".task-card");
    await click(".task-detail .modal-close");
    await driver.wait(async () => (await driver.findElements(By.css("[data-modal-root]"))).length === 0, 10000);
    if (full) {
      await click(".top-header__brand");
      await driver.wait(until.elementLocated(By.css(".home-hero")), 10000);
    }
  }
  return { nodes: await app.script("return document.getElementsByTagName('*').length") };
}

// ---- growth ----

/** Least-squares slope of value over cycle, in MB per 1,000 cycles. */
function slope(points) {
  if (points.length < 3) return NaN;
  const n = points.length;
  const mx = points.reduce((s, p) => s + p.x, 0) / n;
  const my = points.reduce((s, p) => s + p.y, 0) / n;
  const sxx = points.reduce((s, p) => s + (p.x - mx) ** 2, 0);
  const sxy = points.reduce((s, p) => s + (p.x - mx) * (p.y - my), 0);
  return ((sxy / sxx) * 1000) / 1024;
}

// ---- run ----

const app = minimal
  ? await startApp({
      args: [path.join(import.meta.dirname, "minimal")],
      program: {
        binary: path.join(path.dirname(binary), "bench-startup-bare-window"),
        browserName: "bare-window",
        ready: ".task-card",
      },
    })
  : await startApp();
const samples = [];
let cycles = 0;
let failure = null;
try {
  await app.driver.manage().setTimeouts({ script: 120000 });
  if (!minimal) await prepare(app);
  const start = Date.now();
  samples.push({ cycle: 0, seconds: 0, nodes: null, memory: sample(app) });
  let nextReport = 60;
  while (Date.now() - start < minutes * 60000) {
    const result =
      options.driver === "webdriver"
        ? await webdriverCycles(app, BATCH)
        : await app.driver.executeAsyncScript(PAGE_CYCLES, BATCH, full);
    if (result.error) throw new Error(result.error);
    cycles += BATCH;
    const seconds = (Date.now() - start) / 1000;
    samples.push({ cycle: cycles, seconds, nodes: result.nodes, memory: sample(app) });
    if (seconds >= nextReport) {
      const web = webProcess(samples.at(-1).memory);
      console.log(
        `${(seconds / 60).toFixed(1)} min, ${cycles} cycles: web process RSS ${(web.rss / 1024).toFixed(1)} MB, ` +
          `anonymous ${(web.anon / 1024).toFixed(1)} MB; ${result.nodes} elements in the document`,
      );
      nextReport += 60;
    }
  }
} catch (error) {
  failure = error;
} finally {
  await app.stop();
}

const last = samples.at(-1);
console.log(
  `\nsoak of the ${minimal ? "minimal page" : "application"}: ${cycles} cycles (${full ? "full" : "detail"}, ` +
    `driven by ${options.driver === "webdriver" ? "WebDriver" : "a page script"}` +
    `) ` +
    `in ${last ? (last.seconds / 60).toFixed(1) : 0} min on ${os.cpus().length} cores`,
);
if (failure) console.log(`stopped early: ${failure.message}`);
const after = samples.filter((s) => s.cycle >= WARM_UP_CYCLES);
const lastThird = samples.filter((s) => s.cycle >= (cycles * 2) / 3);
const mbText = (value) => (Number.isNaN(value) ? "n/a" : value.toFixed(1));
console.log(`growth per 1,000 cycles after the first ${WARM_UP_CYCLES} (over the last third; over the whole run), MB:`);
for (const name of Object.keys(samples[0]?.memory ?? {})) {
  const line = ["rss", "anon"].map((key) => {
    const points = (list) => list.filter((s) => s.memory[name]).map((s) => ({ x: s.cycle, y: s.memory[name][key] }));
    return `${key} ${mbText(slope(points(after)))} (${mbText(slope(points(lastThird)))}; ${mbText(slope(points(samples)))})`;
  });
  const end = last.memory[name];
  console.log(
    `  ${name.padEnd(16)} ${line.join("   ")}   at the end: RSS ${(end ? end.rss / 1024 : 0).toFixed(1)}, anonymous ${(end ? end.anon / 1024 : 0).toFixed(1)}`,
  );
}
{
  const [first, end] = [webProcess(samples[0]?.memory ?? {}), webProcess(last?.memory ?? {})];
  console.log(
    `web process anonymous memory: ${(first.anon / 1024).toFixed(1)} MB before the cycles, ${(end.anon / 1024).toFixed(1)} MB after them`,
  );
}
console.log("aim: the web process levels off, < 5 MB per 1,000 cycles after the first 200");
if (failure) process.exitCode = 1;
