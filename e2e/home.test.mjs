// Home in the real window: today's form and the widgets of every section, filled through the
// database; a toggle on home while the tracker shows another month keeps today's weight; both
// languages at both window sizes. What the test adds is removed at the end, so later files
// find the database as it was.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, test } from "node:test";

import { clickText, eventually, Key, selectRows as select, startApp } from "./lib/app.mjs";

const DB = "sqlite:quorvel.db";
const SIZES = [
  ["wide", 1480, 920],
  ["small", 1120, 760],
];
const ID = "e2e-home";

// Each size twice: from the greeting, and scrolled down to the end of the page.
async function screenshots(app, name) {
  for (const [size, width, height] of SIZES) {
    await app.driver.manage().window().setRect({ width, height });
    for (const [part, block] of [["top", "start"], ["end", "end"]]) {
      await app.script(
        `for (let el = document.querySelector(".home-page"); el; el = el.parentElement) el.scrollTop = arguments[0] ? el.scrollHeight : 0;`,
        block === "end",
      );
      await new Promise((resolve) => setTimeout(resolve, 400));
      await app.screenshot(`home-${name}-${size}-${part}`);
    }
  }
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
}

async function execute(app, query, values = []) {
  const answer = await app.invoke("plugin:sql|execute", { db: DB, query, values });
  assert.ok(!answer.err, answer.err);
}

const localDate = (offset = 0) => {
  const now = new Date();
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset);
  return `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, "0")}-${String(day.getDate()).padStart(2, "0")}`;
};

// One record in every section the widgets read.
async function fillSections(app, today) {
  const now = new Date();
  const stamp = now.toISOString();
  const weekday = ((now.getDay() + 6) % 7) + 1;
  const quarter = Math.floor(now.getMonth() / 3) + 1;
  await execute(app, "INSERT INTO nutrition_foods (id, name, category, kcal_per_100g, created_at, updated_at) VALUES ($1, 'Avena e2e', 'Muesli', 380, $2, $2)", [
    `${ID}-food`,
    stamp,
  ]);
  for (const slot of ["breakfast", "snackMorning", "lunch", "snackAfternoon", "dinner", "snackEvening"]) {
    await execute(
      app,
      "INSERT INTO nutrition_planner_entries (id, weekday, meal_slot, food_id, grams, position, created_at, updated_at) VALUES ($1, $2, $3, $4, 60.4, 0, $5, $5)",
      [`${ID}-plan-${slot}`, weekday, slot, `${ID}-food`, stamp],
    );
  }
  await execute(
    app,
    "INSERT INTO quarter_goals (id, year, quarter, title, metric_label, start_value, current_value, target_value, status, created_at, updated_at) VALUES ($1, $2, $3, 'Correre 100 km', 'km', 0, 64, 100, 'at-risk', $4, $4)",
    [`${ID}-goal`, now.getFullYear(), quarter, stamp],
  );
  await execute(app, "INSERT INTO workout_sessions (id, source, title, performed_on, duration_seconds, ignored, created_at, updated_at) VALUES ($1, 'manual', 'Push e2e', $2, 3000, 0, $3, $3)", [
    `${ID}-session`,
    localDate(-1),
    stamp,
  ]);
  await execute(app, "INSERT INTO workout_exercises (id, workout_id, exercise_title, position, created_at) VALUES ($1, $2, 'Panca piana', 0, $3)", [
    `${ID}-exercise`,
    `${ID}-session`,
    stamp,
  ]);
  for (const [index, reps, weight] of [[0, 10, 60], [1, 8, 70], [2, 6, 80]]) {
    await execute(app, "INSERT INTO workout_set_entries (id, workout_exercise_id, set_index, reps, weight_kg, created_at) VALUES ($1, $2, $3, $4, $5, $6)", [
      `${ID}-set-${index}`,
      `${ID}-exercise`,
      index,
      reps,
      weight,
      stamp,
    ]);
  }
  await execute(app, "INSERT INTO reading_items (id, status, title, category, created_at, updated_at) VALUES ($1, 'in-lettura', 'Il lungo inverno', 'narrazione-romanzo', $2, $2)", [
    `${ID}-book`,
    stamp,
  ]);
  await execute(app, "INSERT INTO wallet_accounts (id, name, created_at, updated_at) VALUES ($1, 'Conto e2e', $2, $2)", [`${ID}-account`, stamp]);
  for (const [suffix, type, amount, excluded] of [["in", "income", 2500, 0], ["out", "expense", 420, 0], ["skip", "expense", 999, 1]]) {
    await execute(
      app,
      "INSERT INTO wallet_transactions (id, type, amount, account_id, date, excluded_from_analytics, created_at, updated_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $7)",
      [`${ID}-tx-${suffix}`, type, amount, `${ID}-account`, today, excluded, stamp],
    );
  }
  for (const [offset, weight] of [[-4, 73.1], [-2, 72.9]]) {
    await execute(app, "INSERT INTO tracker_entries (date, weight_kg, notes, updated_at) VALUES ($1, $2, '', $3)", [localDate(offset), weight, stamp]);
  }
  await execute(app, "INSERT INTO measurement_entries (date, bicep_left, chest, waist, updated_at) VALUES ($1, 35.5, 101, 82, $2)", [today, stamp]);
  await execute(
    app,
    "INSERT INTO subscriptions (id, status, name, total_price, my_share_price, frequency, renewal_date, category, created_at, updated_at) VALUES ($1, 'attivo', 'Streaming e2e', 12.99, 12.99, 'mensile', $2, 'Intrattenimento', $3, $3)",
    [`${ID}-subscription`, localDate(1), stamp],
  );
}

async function clearSections(app, today, photosBefore) {
  const byId = [
    ["nutrition_planner_entries", `${ID}-plan-%`],
    ["nutrition_foods", `${ID}-food`],
    ["quarter_goals", `${ID}-goal`],
    ["workout_set_entries", `${ID}-set-%`],
    ["workout_exercises", `${ID}-exercise`],
    ["workout_sessions", `${ID}-session`],
    ["reading_items", `${ID}-book`],
    ["wallet_transactions", `${ID}-tx-%`],
    ["wallet_accounts", `${ID}-account`],
    ["subscriptions", `${ID}-subscription`],
  ];
  for (const [table, pattern] of byId) await execute(app, `DELETE FROM ${table} WHERE id LIKE $1`, [pattern]);
  await execute(app, "DELETE FROM measurement_entries WHERE date = $1", [today]);
  await execute(app, "DELETE FROM tracker_entries WHERE date IN ($1, $2, $3)", [today, localDate(-2), localDate(-4)]);
  await execute(app, `DELETE FROM tracker_images WHERE date = $1 AND id NOT IN (${photosBefore.map((_, i) => `$${i + 2}`).join(", ") || "''"})`, [today, ...photosBefore]);
}

function picture() {
  const dir = mkdtempSync(join(tmpdir(), "kelvara-e2e-home-"));
  const file = join(dir, "oggi.png");
  execFileSync("convert", ["-size", "480x360", "gradient:#ffb35c-#6d5cff", file]);
  return file;
}

const widgetText = (app, kind) => app.script(`return document.querySelector(".home-widget--${kind}")?.innerText ?? null`);
const todayReady = (app) => app.waitFor('.home-today[aria-busy="false"] .home-habit', 20000);
// Reloads the page (after `script`, if any) and waits for the new page's form, not the old one's.
async function reloadHome(app, script = "") {
  await app.script(`window.__e2eStale = true; ${script} location.reload();`);
  await eventually(() => app.script("return window.__e2eStale !== true && !document.querySelector('[data-first-frame]')"), { timeout: 20000, message: "the page to reload" });
  await todayReady(app);
}

describe("home", () => {
  test("today's tiles and every section's widget; a toggle with the tracker on another month keeps today's weight", async () => {
    const app = await startApp();
    let today = null;
    let photosBefore = [];
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      // Home opens first; its loads build the schema of a new database.
      await todayReady(app);
      today = await app.script(
        "const d = new Date(); return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;",
      );
      const existing = await select(app, "SELECT COUNT(*) AS count FROM tracker_entries WHERE date IN ($1, $2, $3)", [today, localDate(-2), localDate(-4)]);
      assert.equal(existing[0].count, 0, "the days the test fills are empty before it");
      photosBefore = (await select(app, "SELECT id FROM tracker_images WHERE date = $1", [today])).map((row) => row.id);
      await fillSections(app, today);
      await reloadHome(app);

      // Today's weight, typed with a comma, is stored after the pause.
      const weight = await app.find(".home-tile--weight input");
      await weight.sendKeys("72,4");
      await eventually(async () => (await select(app, "SELECT weight_kg FROM tracker_entries WHERE date = $1", [today]))[0]?.weight_kg === 72.4, {
        message: "today's weight stored",
      });
      // The difference from the latest other day's weight, and the line of the recent weights.
      assert.match(await app.find(".home-weight__difference").getText(), /-0,5 kg$/);
      await eventually(async () => (await app.find(".home-sparkline path").getAttribute("d")) === "M0 0 L60 10.29 L120 36", { message: "the weights' line" });
      await app.find(".home-tile--notes textarea").sendKeys("Buona giornata");
      await clickText(app, ".home-habit", "Meditazione");
      await eventually(async () => (await select(app, "SELECT meditation, notes FROM tracker_entries WHERE date = $1", [today]))[0]?.meditation === 1, {
        message: "the habit stored at once",
      });

      // A photo for today, shown with the count.
      await app.find(".home-tile--photos input[type=file]").sendKeys(picture());
      await eventually(async () => app.script("return document.querySelector('.home-tile--photos .tracker-day__photo img')?.naturalWidth ?? 0"), {
        timeout: 20000,
        message: "the photo shown",
      });
      assert.match(await app.find(".home-tile--photos .tracker-field__hint").getText(), /^1\/10$/);

      // Every section's widget.
      await eventually(async () => (await app.script("return document.querySelectorAll('.home-widget').length")) === 7, { message: "seven widgets" });
      const meal = await widgetText(app, "meal");
      assert.ok(meal.includes("Nessun pasto in programma") || /Avena e2e\s+60 g/.test(meal), meal);
      assert.match(await widgetText(app, "goal"), /Correre 100 km[\s\S]*Q\d · \d{4}[\s\S]*64 \/ 100 km/);
      assert.match(await widgetText(app, "workout"), /Push e2e[\s\S]*1 esercizi · 3 serie[\s\S]*1\.?640 kg · vol/);
      assert.match(await widgetText(app, "reading"), /Il lungo inverno[\s\S]*narrazione romanzo[\s\S]*Continua da dove eri/);
      assert.match(await widgetText(app, "wallet"), /\+2\.?080\s€[\s\S]*Entrate[\s\S]*2\.?500\s€[\s\S]*Uscite[\s\S]*420\s€/);
      assert.match(await widgetText(app, "measurement"), /Petto[\s\S]*101 cm[\s\S]*Vita[\s\S]*82 cm[\s\S]*Bicipite[\s\S]*35,5 cm/);
      assert.match(await widgetText(app, "renewals"), /1 entro 14 giorni[\s\S]*Streaming e2e[\s\S]*tra 1 gg/);
      await screenshots(app, "it");

      // The tracker shows next month; a toggle on home still writes today's own row.
      await clickText(app, ".top-header button", "Tracker");
      await app.waitFor('.tracker-calendar[aria-busy="false"]', 20000);
      await app.find('.tracker-period__step[aria-label="Periodo successivo"]').click();
      await eventually(async () => (await app.script(`return document.querySelector('.tracker-row[data-date="${today}"]') === null`)), {
        message: "another month shown",
      });
      await app.find(".top-header__brand").click();
      await todayReady(app);
      assert.equal(await app.find(".home-tile--weight input").getAttribute("value"), "72,4");
      await clickText(app, ".home-habit", "Lettura");
      await eventually(async () => (await select(app, "SELECT read_book FROM tracker_entries WHERE date = $1", [today]))[0]?.read_book === 1, {
        message: "the habit stored",
      });
      assert.deepEqual(await select(app, "SELECT weight_kg, meditation, notes FROM tracker_entries WHERE date = $1", [today]), [
        { weight_kg: 72.4, meditation: 1, notes: "Buona giornata" },
      ]);

      // A widget opens its section from the keyboard.
      await app.driver.executeScript("document.querySelector('.home-widget--reading').focus()");
      await app.driver.switchTo().activeElement().sendKeys(Key.ENTER);
      await app.waitFor('.page-shell[data-section="reading"]');
      await app.find(".top-header__brand").click();
      await todayReady(app);
      await app.driver.executeScript("document.querySelector('.home-widget--wallet').focus()");
      await app.driver.switchTo().activeElement().sendKeys(Key.SPACE);
      await app.waitFor('.page-shell[data-section="wallet"]');

      // In English.
      await reloadHome(app, "localStorage.setItem('kelvara.app-language', 'en');");
      await eventually(async () => (await app.script("return document.querySelectorAll('.home-widget').length")) === 7, { message: "seven widgets" });
      assert.match(await widgetText(app, "renewals"), /1 within 14 days[\s\S]*in 1 d/);
      assert.match(await app.find(".home-today h2").getText(), /Today's tracker/);
      await screenshots(app, "en");

      // The photo's preview deletes it.
      await app.find(".home-tile--photos .tracker-day__photo").click();
      // The dialog fades in: its text is visible once the fade has begun.
      await eventually(async () => /Picture of the day/.test(await (await app.waitFor(".tracker-preview")).getText()), {
        message: "the preview titled as the day's picture",
      });
      await clickText(app, ".tracker-preview button", "Delete");
      await eventually(async () => (await select(app, "SELECT COUNT(*) AS count FROM tracker_images WHERE date = $1", [today]))[0].count === photosBefore.length, {
        message: "the photo deleted",
      });
    } finally {
      await app.script("localStorage.removeItem('kelvara.app-language');").catch(() => {});
      if (today) await clearSections(app, today, photosBefore).catch((error) => console.error("clean-up failed", error));
      await app.stop();
    }
  });
});
