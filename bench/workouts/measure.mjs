// Fills the base database with 3,000 workouts, then measures in the real window, with the
// records loaded at start: the dashboard from a click on the header entry and the records tab
// from a click on its tab, each until drawn and until painted and idle; beside them the
// bridge's time for the selects that load the workout records.
import { startApp } from "../../e2e/lib/app.mjs";
import { cpuText, settle, withCpu } from "../lib/cpu.mjs";
import { DB, median, pause, sql, waitForTable } from "../lib/window.mjs";
import { fillWorkouts, SESSIONS, WORKOUT_SELECTS } from "./fill.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 5);

// Clicks a button (by its text, inside `scope`) and waits until `ready` holds, then for two
// frames and a task: {dom, idle} in ms from the click.
const clickAndWait = `
  const [scope, label, ready, done] = arguments;
  let start = 0;
  let dom = 0;
  const idle = () => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => done({ dom, idle: performance.now() - start }))));
  const check = () => {
    const figure = document.querySelector(".workout-cards [data-figure=workouts]");
    const drawn =
      ready === "dashboard"
        ? document.querySelector(".workout-page")?.getAttribute("aria-busy") === "false" && figure !== null && figure.textContent !== "0" && document.querySelectorAll(".heat-cell").length > 300
        : document.querySelectorAll(".workout-record").length > 5;
    if (drawn) {
      dom = performance.now() - start;
      idle();
    } else setTimeout(check, 1);
  };
  const click = () => {
    const button = [...document.querySelectorAll(scope)].find((b) => b.textContent.trim() === label);
    if (!button) return setTimeout(click, 5);
    start = performance.now();
    button.click();
    check();
  };
  click();`;

const DASHBOARD_READY = "dashboard";
const RECORDS_READY = "records";

const goHome = `[...document.querySelectorAll(".top-header button")][0].click();`;

const bridgeSelects = `
  const [db, queries, done] = arguments;
  const start = performance.now();
  Promise.all(queries.map((query) => window.__KELVARA__.invoke("plugin:sql|select", { db, query, values: [] })))
    .then((answers) => done({ ms: performance.now() - start, rows: answers.reduce((sum, rows) => sum + rows.length, 0) }), (error) => done({ error: String(error) }));`;

// The first start builds the schema; the history goes in through the bridge.
let app = await startApp();
try {
  await waitForTable(app, "workout_set_entries");
  await fillWorkouts((query, values) => sql(app, query, values));
} finally {
  await app.stop();
}

const dashboards = [];
const records = [];
const dashboardsAgain = [];
const selects = [];
let rows = 0;
for (let run = 1; run <= runs; run++) {
  app = await startApp();
  try {
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
    await settle(app); // the start's loaders read the history
    const bridge = await app.driver.executeAsyncScript(bridgeSelects, DB, WORKOUT_SELECTS);
    if (bridge.error) throw new Error(bridge.error);
    selects.push(bridge.ms);
    rows = bridge.rows;
    const dashboard = await withCpu(app, () => app.driver.executeAsyncScript(clickAndWait, ".top-header button", "Workout", DASHBOARD_READY));
    dashboards.push(dashboard);
    await app.script(goHome);
    await pause(500);
    await settle(app);
    const again = await withCpu(app, () => app.driver.executeAsyncScript(clickAndWait, ".top-header button", "Workout", DASHBOARD_READY));
    dashboardsAgain.push(again);
    await settle(app);
    const record = await withCpu(app, () => app.driver.executeAsyncScript(clickAndWait, ".workout-tabs button", "Record", RECORDS_READY));
    records.push(record);
    console.log(
      `run ${run}: selects ${bridge.ms.toFixed(0)} ms; dashboard ${dashboard.dom.toFixed(0)} / ${dashboard.idle.toFixed(0)} ms; records ${record.dom.toFixed(0)} / ${record.idle.toFixed(0)} ms; again ${again.dom.toFixed(0)} / ${again.idle.toFixed(0)} ms`,
    );
  } finally {
    await app.stop();
  }
}
const med = (list, key) => median(list.map((m) => m[key])).toFixed(0);
console.log(`workouts in the real window, ${SESSIONS} sessions (${rows} rows), median of ${runs} runs (aim: each painted < 300 ms):`);
console.log(`  bridge, the six selects that load the records: ${median(selects).toFixed(0)} ms`);
console.log(`  dashboard, first time (may wait for the start's load): ${med(dashboards, "dom")} ms in the document, ${med(dashboards, "idle")} ms painted and idle`);
console.log(`  dashboard, again:                                     ${med(dashboardsAgain, "dom")} ms in the document, ${med(dashboardsAgain, "idle")} ms painted and idle`);
console.log(`  records tab:                                          ${med(records, "dom")} ms in the document, ${med(records, "idle")} ms painted and idle`);
console.log(`  processor time, dashboard again: ${cpuText(dashboardsAgain)}; records tab: ${cpuText(records)}`);
