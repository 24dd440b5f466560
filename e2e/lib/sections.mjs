// Every section of the window, reached through its header entry (home through the logo), with
// what shows once it has loaded; and a database profile of its own filled with a little of
// everything, so the sections show records rather than only their empty states.
import assert from "node:assert/strict";

import { eventually } from "./app.mjs";

export const SECTIONS = [
  ["home", ".home-page .home-today"],
  ["tracker", ".tracker-calendar .tracker-row"],
  ["nutrition", ".nutrition-page .nutrition-daybar"],
  ["recipes", ".recipes-page"],
  ["measurements", ".measurements-entry"],
  ["subscriptions", ".subscriptions-page"],
  ["workout", ".workout-page .workout-tabs"],
  ["reading", ".reading-page .reading-hero"],
  ["goals", ".goals-page .goals-hero"],
  ["wardrobe", ".wardrobe-page .wardrobe-hero"],
  ["files", ".fx-page .fx-sidebar"],
  ["wallet", ".wallet-page .wallet-chip"],
  ["board", ".board-page .board-column"],
];

/** The tabs inside a section, each a view of its own. */
export const SECTION_TABS = {
  tracker: ".tracker-page__modes .tracker-mode",
  measurements: ".tracker-page__modes .tracker-mode",
  nutrition: ".nutrition-tab",
  recipes: ".recipes-tab",
  workout: ".workout-tab",
  wallet: ".wallet-tab",
  board: ".view-switcher__tab",
};

/** Shows the section's tab number `index` (from 0) and waits for it to settle. */
export async function showTab(app, section, index) {
  await app.script("document.querySelectorAll(arguments[0])[arguments[1]].click();", SECTION_TABS[section], index);
  await settle(app);
}

/**
 * Calls `visit(tab)` on each view of the shown section: its first tab as shown (tab 1), then each
 * other tab in turn; the section is left on its first tab.
 */
export async function forEachTab(app, section, visit) {
  await visit(1);
  const tabs = SECTION_TABS[section] ? await app.script("return document.querySelectorAll(arguments[0]).length;", SECTION_TABS[section]) : 0;
  for (let index = 1; index < tabs; index += 1) {
    await showTab(app, section, index);
    await visit(index + 1);
  }
  if (tabs > 0) await showTab(app, section, 0);
}

/** Waits until nothing in the page says it is still loading and no animation runs. */
async function settle(app) {
  let busy = null;
  await eventually(
    async () => {
      busy = await app.script("return document.querySelector('.content-shell [aria-busy=\"true\"]')?.outerHTML.slice(0, 120) ?? null;");
      return busy === null;
    },
    { timeout: 30000, message: "the section to finish loading" },
  ).catch((error) => {
    throw new Error(`${error.message}; still busy: ${busy}`);
  });
  await app.still();
}

/** Shows `section` as a person would: its header entry (the logo for home), then waits for it to settle. */
export async function showSection(app, section) {
  const ready = SECTIONS.find(([id]) => id === section)[1];
  await eventually(
    () =>
      app.script(
        `const button = arguments[0] === "home" ? document.querySelector(".top-header__brand") : document.querySelector('.top-header__entry[data-section="' + arguments[0] + '"]');
         if (!button) return false;
         button.click();
         return document.querySelector(".page-shell")?.dataset.section === arguments[0];`,
        section,
      ),
    { message: `the section ${section}`, timeout: 20000 },
  );
  await app.waitFor(ready, 30000);
  await settle(app);
}

/** Whether the active header entry stands wholly inside the visible part of the strip. */
export const activeEntryShown = (app) =>
  app.script(
    `const strip = document.querySelector(".top-header__strip");
     const entry = strip?.querySelector(".top-header__entry.is-active");
     if (!entry) return null;
     const s = strip.getBoundingClientRect(), e = entry.getBoundingClientRect();
     return e.left >= s.left - 1 && e.right <= s.right + 1;`,
  );

const PROFILE_ID = `e2esample${Date.now()}`;
const PROFILE_DB = `sqlite:kelvara-profile-${PROFILE_ID}.db`;

async function execute(app, query, values = []) {
  const answer = await app.invoke("plugin:sql|execute", { db: PROFILE_DB, query, values });
  assert.ok(!answer.err, `${answer.err}: ${query}`);
}

async function reload(app) {
  await app.script("window.__e2eStale = true; location.reload();");
  await eventually(() => app.script("return !window.__e2eStale && document.querySelector('.page-shell') !== null"), {
    timeout: 20000,
    message: "the page to reload",
  });
}

/**
 * Switches to a new database profile and fills it: a board task with a checklist, tracker
 * days, a goal, a book, wallet movements, a subscription, a measurement, a workout, a food
 * and its plan, a recipe, a garment and a folder. The profile's keys go at the next start.
 */
export async function useSampleProfile(app) {
  await app.script(
    `localStorage.setItem("kelvara.databaseProfiles", JSON.stringify([{ id: arguments[0], name: "Esempio", url: arguments[1], createdAt: new Date().toISOString() }]));
     localStorage.setItem("kelvara.activeDatabaseProfile", arguments[0]);`,
    PROFILE_ID,
    PROFILE_DB,
  );
  await reload(app);
  // The first loads create the new database's schema and seeds.
  await app.waitFor(".home-page .home-today", 30000);
  await eventually(
    async () => {
      const answer = await app.invoke("plugin:sql|select", { db: PROFILE_DB, query: "SELECT id FROM board_columns LIMIT 1", values: [] });
      if (answer.err) throw new Error(answer.err);
      return answer.ok.length === 1;
    },
    { timeout: 60000, message: "the profile's board seeds" },
  );
  const now = new Date();
  const stamp = now.toISOString();
  const day = (offset) => {
    const date = new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset);
    return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, "0")}-${String(date.getDate()).padStart(2, "0")}`;
  };
  const weekday = ((now.getDay() + 6) % 7) + 1;
  const quarter = Math.floor(now.getMonth() / 3) + 1;

  await execute(
    app,
    `INSERT INTO tasks (id, project_id, column_id, title, notes, effort, lane, position, start_date, due_date, created_at, updated_at)
     SELECT 'sample-task', project_id, id, 'Preparare la presentazione', '<p>Bozza delle <b>slide</b></p>', 'Alta', 'general', 0, $1, $2, $3, $3 FROM board_columns ORDER BY position LIMIT 1`,
    [day(-1), day(3), stamp],
  );
  for (const [index, label, done] of [[0, "Raccogliere i dati", 1], [1, "Scrivere la scaletta", 0]])
    await execute(app, "INSERT INTO task_checklist_items (id, task_id, label, completed, position, created_at, updated_at) VALUES ($1, 'sample-task', $2, $3, $4, $5, $5)", [
      `sample-check-${index}`,
      label,
      done,
      index,
      stamp,
    ]);
  for (const [offset, weight] of [[0, 72.6], [-1, 72.9], [-3, 73.2]])
    await execute(app, "INSERT INTO tracker_entries (date, weight_kg, did_workout, workout_minutes, read_book, notes, updated_at) VALUES ($1, $2, 1, 40, 1, 'Giornata piena', $3)", [
      day(offset),
      weight,
      stamp,
    ]);
  await execute(
    app,
    "INSERT INTO quarter_goals (id, year, quarter, title, metric_label, start_value, current_value, target_value, status, created_at, updated_at) VALUES ('sample-goal', $1, $2, 'Correre 100 km', 'km', 0, 42, 100, 'on-track', $3, $3)",
    [now.getFullYear(), quarter, stamp],
  );
  await execute(app, "INSERT INTO reading_items (id, status, title, category, created_at, updated_at) VALUES ('sample-book', 'in-lettura', 'Il lungo inverno', 'narrazione-romanzo', $1, $1)", [stamp]);
  await execute(app, "INSERT INTO wallet_accounts (id, name, created_at, updated_at) VALUES ('sample-account', 'Conto corrente', $1, $1)", [stamp]);
  for (const [id, type, amount] of [["in", "income", 2400], ["out", "expense", 86.5]])
    await execute(
      app,
      "INSERT INTO wallet_transactions (id, type, amount, account_id, date, description, created_at, updated_at) VALUES ($1, $2, $3, 'sample-account', $4, 'Movimento di prova', $5, $5)",
      [`sample-tx-${id}`, type, amount, day(0), stamp],
    );
  await execute(
    app,
    "INSERT INTO subscriptions (id, status, name, total_price, my_share_price, frequency, renewal_date, category, created_at, updated_at) VALUES ('sample-subscription', 'attivo', 'Musica in streaming', 10.99, 10.99, 'mensile', $1, 'Intrattenimento', $2, $2)",
    [day(5), stamp],
  );
  await execute(app, "INSERT INTO measurement_entries (date, bicep_left, chest, waist, updated_at) VALUES ($1, 35.5, 101, 82, $2)", [day(0), stamp]);
  await execute(app, "INSERT INTO workout_sessions (id, source, title, performed_on, duration_seconds, ignored, created_at, updated_at) VALUES ('sample-session', 'manual', 'Spinta', $1, 3000, 0, $2, $2)", [
    day(-1),
    stamp,
  ]);
  await execute(app, "INSERT INTO workout_exercises (id, workout_id, exercise_title, position, created_at) VALUES ('sample-exercise', 'sample-session', 'Panca piana', 0, $1)", [stamp]);
  for (const [index, reps, weight] of [[0, 10, 60], [1, 8, 70]])
    await execute(app, "INSERT INTO workout_set_entries (id, workout_exercise_id, set_index, reps, weight_kg, created_at) VALUES ($1, 'sample-exercise', $2, $3, $4, $5)", [
      `sample-set-${index}`,
      index,
      reps,
      weight,
      stamp,
    ]);
  await execute(app, "INSERT INTO nutrition_foods (id, name, category, kcal_per_100g, created_at, updated_at) VALUES ('sample-food', 'Avena', 'Cereali', 380, $1, $1)", [stamp]);
  await execute(
    app,
    "INSERT INTO nutrition_planner_entries (id, weekday, meal_slot, food_id, grams, position, created_at, updated_at) VALUES ('sample-plan', $1, 'breakfast', 'sample-food', 60, 0, $2, $2)",
    [weekday, stamp],
  );
  await execute(app, "INSERT INTO recipes (id, name, description, base_servings, prep_minutes, tags, created_at, updated_at) VALUES ('sample-recipe', 'Pasta al pomodoro', 'Semplice e veloce', 2, 20, $1, $2, $2)", [JSON.stringify(["veloce"]), stamp]);
  await execute(app, "INSERT INTO wardrobe_items (id, name, category, main_color, main_color_name, season, created_at, updated_at) VALUES ('sample-garment', 'Giacca blu', 'T-shirt e Polo', '#2a48c8', 'Blu', $1, $2, $2)", [JSON.stringify(["Autunno"]), stamp]);
  await execute(app, "INSERT INTO file_devices (id, name, type, created_at, updated_at) VALUES ('sample-device', 'Portatile', 'PC', $1, $1)", [stamp]);
  await execute(
    app,
    "INSERT INTO file_folders (id, name, primary_device_id, path, created_at, updated_at) VALUES ('sample-folder', 'Documenti', 'sample-device', '/home/esempio/Documenti', $1, $1)",
    [stamp],
  );
  await reload(app);
}
