// Numbers reach SQLite as REAL, hence the casts where they build ids and dates.
// Fills the base database with 2,000 foods and two years of diary entries ending today
// (8 a day over the four meals), then measures in the real window:
//  - choose → day painted: from a click on the nutrition header entry until the day's
//    entries are drawn and the page has painted and is idle;
//  - previous day → painted: from a click on the day navigator's previous-day button;
//  - the bridge's time of the same selects (the day's entries, all foods) and of the daily
//    totals of one month and of every day.
import { startApp } from "../../e2e/lib/app.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 5);
const FOODS = 2000;
const DAYS = 730;
const PER_DAY = 8;
const DB = "sqlite:quorvel.db";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function sql(app, query, values = []) {
  const answer = await app.invoke("plugin:sql|execute", { db: DB, query, values });
  if (answer.err) throw new Error(answer.err);
}

const localDate = (date) => `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, "0")}-${String(date.getDate()).padStart(2, "0")}`;

async function fill(app) {
  // The nutrition page's first load builds the schema.
  await app.waitFor(".top-header", 20000);
  await app.script(`[...document.querySelectorAll(".top-header button")].find((b) => b.textContent.trim() === "Alimentazione").click();`);
  await app.waitFor(".nutrition-page__body[aria-busy=false]", 30000);
  const now = new Date().toISOString();
  await sql(app, "DELETE FROM nutrition_meal_entries WHERE id LIKE 'bench-%'");
  await sql(
    app,
    `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < $1)
     INSERT OR REPLACE INTO nutrition_foods (id, name, brand, barcode, category, kcal_per_100g, carbs_per_100g, protein_per_100g, fats_per_100g, sugars_per_100g, salt_per_100g, default_grams, created_at, updated_at)
     SELECT 'bench-food-' || i, 'Alimento ' || i, CASE WHEN i % 3 = 0 THEN 'Marca ' || (i % 40) END, NULL,
       CASE i % 4 WHEN 0 THEN 'Pasta' WHEN 1 THEN 'Frutta' WHEN 2 THEN 'Carne' ELSE 'Senza categoria' END,
       50 + i % 400, 5 + i % 60, 1 + i % 30, 1 + i % 25, CASE WHEN i % 2 = 0 THEN i % 20 END, NULL, 100, $2, $2
     FROM n`,
    [FOODS, now],
  );
  const first = new Date();
  first.setDate(first.getDate() - (DAYS - 1));
  await sql(
    app,
    `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < $1)
     INSERT INTO nutrition_meal_entries (id, date, meal_type, food_id, grams, created_at, updated_at)
     SELECT 'bench-entry-' || i, date($2, '+' || (i / CAST($3 AS INTEGER)) || ' days'),
       CASE i % 4 WHEN 0 THEN 'breakfast' WHEN 1 THEN 'snack' WHEN 2 THEN 'lunch' ELSE 'dinner' END,
       'bench-food-' || ((i * 7) % CAST($4 AS INTEGER)), 50 + (i % 5) * 30, $5, $5
     FROM n`,
    [DAYS * PER_DAY, localDate(first), PER_DAY, FOODS, now],
  );
}

// Clicks (the header entry, or the previous-day button) and resolves with the times of the
// day's entries in the document and of the page painted with the event loop idle again.
const measureDay = `
  const done = arguments[arguments.length - 1];
  const action = arguments[0];
  const before = document.querySelector(".nutrition-daybar input, .nutrition-daybar button[aria-haspopup]")?.outerHTML;
  let start = 0;
  let dom = 0;
  const idle = () => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() =>
    done({ dom, idle: performance.now() - start, entries: document.querySelectorAll(".nutrition-entry").length }))));
  const ready = () => {
    const page = document.querySelector(".nutrition-page__body");
    const entries = document.querySelectorAll(".nutrition-meal .nutrition-entry").length;
    const moved = action !== "previous" || document.querySelector(".nutrition-daybar")?.dataset.date !== window.__benchDate;
    return page && page.getAttribute("aria-busy") === "false" && entries >= ${PER_DAY} && moved;
  };
  const check = () => {
    if (ready()) {
      dom = performance.now() - start;
      idle();
    } else setTimeout(check, 1);
  };
  const click = () => {
    const button = action === "previous"
      ? document.querySelector(".nutrition-daybar button[data-step='-1']")
      : [...document.querySelectorAll(".top-header button")].find((b) => b.textContent.trim() === "Alimentazione");
    if (!button) return setTimeout(click, 1);
    window.__benchDate = document.querySelector(".nutrition-daybar")?.dataset.date;
    start = performance.now();
    button.click();
    setTimeout(check, 0);
  };
  click();`;

const bridgeTime = (query, values) => `
  const done = arguments[arguments.length - 1];
  const start = performance.now();
  window.__KELVARA__.invoke("plugin:sql|select", { db: "${DB}", query: ${JSON.stringify(query)}, values: ${JSON.stringify(values)} })
    .then(() => done(performance.now() - start));`;

const TOTALS = `SELECT m.date AS date, ROUND(SUM(f.kcal_per_100g * m.grams / 100.0), 2) AS kcal, ROUND(SUM(f.carbs_per_100g * m.grams / 100.0), 2) AS carbs,
  ROUND(SUM(f.protein_per_100g * m.grams / 100.0), 2) AS protein, ROUND(SUM(f.fats_per_100g * m.grams / 100.0), 2) AS fats,
  ROUND(SUM(COALESCE(f.sugars_per_100g, 0) * m.grams / 100.0), 2) AS sugars
  FROM nutrition_meal_entries m JOIN nutrition_foods f ON f.id = m.food_id`;

const goHome = `[...document.querySelectorAll(".top-header button")][0].click();`;
const results = { first: [], again: [], previous: [], day: [], foods: [], month: [], all: [] };

let app = await startApp();
try {
  await fill(app);
} finally {
  await app.stop();
}
const today = new Date();
const monthStart = localDate(new Date(today.getFullYear(), today.getMonth(), 1));
const text = (m) => `${m.dom.toFixed(0)} ms in the document, ${m.idle.toFixed(0)} ms painted (${m.entries} entries)`;
for (let run = 1; run <= runs; run++) {
  app = await startApp();
  try {
    await pause(2000); // the start's loaders
    const first = await app.driver.executeAsyncScript(measureDay, "choose");
    await app.script(goHome);
    await pause(500);
    const again = await app.driver.executeAsyncScript(measureDay, "choose");
    const previous = await app.driver.executeAsyncScript(measureDay, "previous");
    results.first.push(first);
    results.again.push(again);
    results.previous.push(previous);
    results.day.push(await app.driver.executeAsyncScript(bridgeTime("SELECT id, date, meal_type, food_id, grams, created_at, updated_at FROM nutrition_meal_entries WHERE date = $1 ORDER BY created_at", [localDate(today)])));
    results.foods.push(await app.driver.executeAsyncScript(bridgeTime("SELECT * FROM nutrition_foods ORDER BY name COLLATE NOCASE", [])));
    results.month.push(await app.driver.executeAsyncScript(bridgeTime(`${TOTALS} WHERE m.date BETWEEN $1 AND $2 GROUP BY m.date ORDER BY m.date`, [monthStart, localDate(today)])));
    results.all.push(await app.driver.executeAsyncScript(bridgeTime(`${TOTALS} GROUP BY m.date ORDER BY m.date`, [])));
    console.log(`run ${run}: first choice ${text(first)}; again ${text(again)}; previous day ${text(previous)}`);
  } finally {
    await app.stop();
  }
}
const med = (list, key) => median(list.map((m) => m[key])).toFixed(0);
console.log(`nutrition: ${DAYS * PER_DAY} diary entries over ${FOODS} foods, median of ${runs} runs in the real window (aim: a day < 150 ms painted):`);
console.log(`  choose the section, first time: ${med(results.first, "dom")} ms in the document, ${med(results.first, "idle")} ms painted and idle`);
console.log(`  choose the section, again:      ${med(results.again, "dom")} ms in the document, ${med(results.again, "idle")} ms painted and idle`);
console.log(`  previous day:                   ${med(results.previous, "dom")} ms in the document, ${med(results.previous, "idle")} ms painted and idle`);
console.log(`  bridge: the day's entries ${median(results.day).toFixed(1)} ms, all foods ${median(results.foods).toFixed(1)} ms, a month's totals ${median(results.month).toFixed(1)} ms, every day's totals ${median(results.all).toFixed(1)} ms`);
