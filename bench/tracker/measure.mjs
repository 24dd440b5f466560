// Fills the base database with three years of diary days up to today (weight, habits, sleep,
// sport on most days, a photo on one day in ten), then measures in the real window:
//  - the month: from a click on the tracker's header entry until the month's calendar is
//    drawn with its rows and the page has painted and is idle;
//  - the year's dashboard: from a click on the whole-year switch in the dashboard until the
//    year's dashboard is drawn, painted and idle (and the month's dashboard before it);
//  - the bridge: the same selects the page sends for the month and for the year, timed in the page.
import { execFileSync } from "node:child_process";
import { startApp } from "../../e2e/lib/app.mjs";
import { DB, median, pause, sql, waitForTable } from "../lib/window.mjs";
import { cpuText, settle, withCpu, withProfile } from "../lib/cpu.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 5);

function photo() {
  const jpeg = execFileSync("convert", ["-size", "900x1200", "plasma:#6d5cff-#00a884", "-quality", "72", "jpeg:-"]);
  return `data:image/jpeg;base64,${jpeg.toString("base64")}`;
}

async function fill(app) {
  const now = new Date().toISOString();
  const days = `WITH RECURSIVE d(n, day) AS (SELECT 0, date('now', 'localtime', '-3 years') UNION ALL SELECT n + 1, date(day, '+1 day') FROM d WHERE day < date('now', 'localtime'))`;
  await sql(
    app,
    `${days} INSERT OR REPLACE INTO tracker_entries (date, weight_kg, did_workout, workout_type, workout_minutes, steps_over_8000, read_book, skincare, meditation, creatine, supplements, avoided_reels, custom_habits, notes, updated_at)
     SELECT day, round(78 - n / 200.0 + (n % 9) / 10.0, 1), n % 2 = 0, CASE WHEN n % 2 = 0 THEN 'Palestra' END, CASE WHEN n % 2 = 0 THEN 45 + n % 30 END,
       n % 3 <> 0, n % 4 <> 0, n % 5 = 0, n % 2 = 1, n % 7 <> 0, n % 3 = 1, n % 6 <> 0, '{}', CASE WHEN n % 4 = 0 THEN 'Giornata ' || n ELSE '' END, $1
     FROM d WHERE n % 11 <> 10`,
    [now],
  );
  await sql(
    app,
    `${days} INSERT INTO tracker_sleep_entries (id, date, bedtime_minutes, wake_minutes, duration_minutes, quality, note, created_at, updated_at)
     SELECT 'bench-sleep-' || n, day, (1350 + (n * 13) % 150) % 1440, 390 + (n * 7) % 90,
       ((390 + (n * 7) % 90) - (1350 + (n * 13) % 150) % 1440 + 1440) % 1440, 1 + n % 5, '', $1, $1
     FROM d WHERE n % 11 <> 10`,
    [now],
  );
  await sql(
    app,
    `${days} INSERT INTO tracker_sport_entries (id, date, activity_type, minutes, created_at, updated_at)
     SELECT 'bench-sport-' || n, day, CASE n % 3 WHEN 0 THEN 'Corsa' WHEN 1 THEN 'Nuoto' ELSE 'Bici' END, 20 + n % 60, $1, $1
     FROM d WHERE n % 3 <> 2`,
    [now],
  );
  await sql(
    app,
    `${days} INSERT INTO tracker_images (id, date, image_data_url, tag_id, created_at, updated_at)
     SELECT 'bench-photo-' || n, day, $2, NULL, $1, $1 FROM d WHERE n % 10 = 0`,
    [now, photo()],
  );
}

// The selects of one period as the page sends them (all at once).
const periodSelects = (from, to) => [
  ["SELECT date, weight_kg, did_workout, steps_over_8000, read_book, skincare, meditation, creatine, supplements, avoided_reels, workout_type, workout_minutes, custom_habits, kcal_total, protein_g, carbs_g, sugars_g, fats_g, notes, updated_at FROM tracker_entries WHERE date BETWEEN $1 AND $2 ORDER BY date", [from, to]],
  ["SELECT id, performed_on, title, duration_seconds FROM workout_sessions WHERE ignored = 0 AND performed_on IS NOT NULL AND performed_on BETWEEN $1 AND $2 ORDER BY performed_on, created_at, id", [from, to]],
  [
    `SELECT m.date AS date, ROUND(SUM(f.kcal_per_100g * m.grams / 100.0), 2) AS kcal, ROUND(SUM(f.carbs_per_100g * m.grams / 100.0), 2) AS carbs,
       ROUND(SUM(f.protein_per_100g * m.grams / 100.0), 2) AS protein, ROUND(SUM(f.fats_per_100g * m.grams / 100.0), 2) AS fats,
       ROUND(SUM(COALESCE(f.sugars_per_100g, 0) * m.grams / 100.0), 2) AS sugars
     FROM nutrition_meal_entries m JOIN nutrition_foods f ON f.id = m.food_id WHERE m.date BETWEEN $1 AND $2 GROUP BY m.date ORDER BY m.date`,
    [from, to],
  ],
  ["SELECT id, date, activity_type, minutes, created_at, updated_at FROM tracker_sport_entries WHERE date BETWEEN $1 AND $2 ORDER BY date, created_at, id", [from, to]],
  ["SELECT id, date, slot, symptom_key, intensity, note FROM tracker_symptom_entries WHERE date BETWEEN $1 AND $2 ORDER BY date, slot", [from, to]],
  ["SELECT id, date, bedtime_minutes, wake_minutes, duration_minutes, quality, note FROM tracker_sleep_entries WHERE date BETWEEN $1 AND $2 ORDER BY date", [from, to]],
  ["SELECT date, COUNT(*) AS count FROM tracker_images WHERE date BETWEEN $1 AND $2 GROUP BY date", [from, to]],
];

const bridgeSelects = `
  const done = arguments[arguments.length - 1];
  const selects = arguments[0];
  const start = performance.now();
  Promise.all(selects.map(([query, values]) => window.__KELVARA__.invoke("plugin:sql|select", { db: "${DB}", query, values })))
    .then((answers) => done({ ms: performance.now() - start, rows: answers.reduce((sum, rows) => sum + rows.length, 0) }));`;

// The same selects one after another: the time of each.
const bridgeEach = `
  const done = arguments[arguments.length - 1];
  (async () => {
    const times = [];
    for (const [query, values] of arguments[0]) {
      const start = performance.now();
      await window.__KELVARA__.invoke("plugin:sql|select", { db: "${DB}", query, values });
      times.push(Math.round(performance.now() - start));
    }
    done(times);
  })();`;

// Resolves once the page has painted and the event loop is idle (two frames and a task later).
const WAIT = `
  const done = arguments[arguments.length - 1];
  let start = 0;
  let dom = 0;
  const idle = (count) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => done({ dom, idle: performance.now() - start, count }))));
  const watch = (ready, count) => {
    const check = () => {
      if (ready()) {
        dom = performance.now() - start;
        idle(count());
      } else setTimeout(check, 1);
    };
    check();
  };
  const press = (find, then) => {
    const button = find();
    if (!button) return setTimeout(() => press(find, then), 5);
    start = performance.now();
    button.click();
    then();
  };`;

const chooseTracker = `${WAIT}
  press(
    () => [...document.querySelectorAll(".top-header button")].find((b) => b.textContent.trim() === "Tracker"),
    () => watch(() => document.querySelector('.tracker-calendar[aria-busy="false"] .tracker-row__weight'), () => document.querySelectorAll(".tracker-row").length),
  );`;

const dashboard = (period, press) => `${WAIT}
  press(
    () => ${press},
    () => watch(() => document.querySelector('.tracker-dashboard[data-loaded][data-period="${period}"]'), () => document.querySelectorAll(".tracker-dashboard svg").length),
  );`;

const goHome = `[...document.querySelectorAll(".top-header button")][0].click();`;
const tab = (label) => `[...document.querySelectorAll(".tracker-page__modes [role=tab]")].find((b) => b.textContent.trim() === "${label}")`;

let app = await startApp();
let today;
try {
  await app.waitFor(".top-header", 20000);
  await waitForTable(app, "tracker_images");
  await pause(3000); // the rest of the schema routine and its seeds
  await fill(app);
  today = await app.script("const d = new Date(); return { year: d.getFullYear(), month: d.getMonth() + 1 };");
} finally {
  await app.stop();
}
const pad = (value) => String(value).padStart(2, "0");
const lastDay = new Date(today.year, today.month, 0).getDate();
const monthRange = [`${today.year}-${pad(today.month)}-01`, `${today.year}-${pad(today.month)}-${pad(lastDay)}`];
const yearRange = [`${today.year}-01-01`, `${today.year}-12-31`];

const results = { month: [], monthAgain: [], monthDashboard: [], year: [], yearAgain: [], monthSelects: [], yearSelects: [] };
const text = (m) => `${m.dom.toFixed(0)} / ${m.idle.toFixed(0)} ms`;
for (let run = 1; run <= runs; run++) {
  app = await startApp();
  try {
    await app.waitFor(".top-header", 20000);
    await settle(app); // the start's loaders
    const measure = (script) => withCpu(app, () => app.driver.executeAsyncScript(script));
    const month = await measure(chooseTracker);
    await settle(app);
    const monthDashboard = await measure(dashboard(`${today.year}-${today.month}`, tab("Dashboard")));
    await settle(app);
    const year = await measure(dashboard(`${today.year}-0`, `document.querySelector(".tracker-period__whole")`));
    // Back to the month's calendar, home, and the same again with the page's code loaded.
    await app.script(`document.querySelector(".tracker-period__whole").click();`);
    await pause(300);
    await app.script(`${tab("Calendario")}.click();`);
    await app.script(goHome);
    await settle(app);
    const monthAgain = await withProfile(app, `month-${run}`, () => measure(chooseTracker));
    await measure(dashboard(`${today.year}-${today.month}`, tab("Dashboard")));
    await settle(app);
    const yearAgain = await withProfile(app, `year-${run}`, () => measure(dashboard(`${today.year}-0`, `document.querySelector(".tracker-period__whole")`)));
    const monthSelects = await app.driver.executeAsyncScript(bridgeSelects, periodSelects(...monthRange));
    const yearSelects = await app.driver.executeAsyncScript(bridgeSelects, periodSelects(...yearRange));
    const each = await app.driver.executeAsyncScript(bridgeEach, periodSelects(...yearRange));
    console.log(`  the year's selects one by one: ${each.join(", ")} ms (entries, sessions, food, sport, symptoms, sleep, photo counts)`);
    Object.entries({ month, monthAgain, monthDashboard, year, yearAgain, monthSelects, yearSelects }).forEach(([key, value]) => results[key].push(value));
    console.log(
      `run ${run}: month ${text(month)} (${month.count} rows), again ${text(monthAgain)}; month's dashboard ${text(monthDashboard)}; ` +
        `year's dashboard ${text(year)} (${year.count} charts), again ${text(yearAgain)}; selects month ${monthSelects.ms.toFixed(0)} ms (${monthSelects.rows} rows), year ${yearSelects.ms.toFixed(0)} ms (${yearSelects.rows} rows)`,
    );
  } finally {
    await app.stop();
  }
}
const med = (key, field) => median(results[key].map((m) => m[field])).toFixed(0);
console.log(`tracker with three years of days, median of ${runs} runs in the real window (in the document / painted and idle):`);
console.log(`  choose the tracker on the month, first time: ${med("month", "dom")} / ${med("month", "idle")} ms (aim: < 150 ms painted)`);
console.log(`  choose the tracker on the month, again:      ${med("monthAgain", "dom")} / ${med("monthAgain", "idle")} ms`);
console.log(`  the month's dashboard, first time:           ${med("monthDashboard", "dom")} / ${med("monthDashboard", "idle")} ms`);
console.log(`  the year's dashboard, first time:            ${med("year", "dom")} / ${med("year", "idle")} ms (aim: < 400 ms painted)`);
console.log(`  the year's dashboard, again:                 ${med("yearAgain", "dom")} / ${med("yearAgain", "idle")} ms`);
console.log("  processor time meanwhile (medians):");
for (const key of ["month", "monthAgain", "year", "yearAgain"]) console.log(`    ${key.padEnd(10)} ${cpuText(results[key])}`);
console.log(`  the bridge's selects of the month:           ${med("monthSelects", "ms")} ms`);
console.log(`  the bridge's selects of the year:            ${med("yearSelects", "ms")} ms`);
