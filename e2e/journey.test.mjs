// The whole application in the real window, as a new user meets it: a fresh database profile
// made in the settings, one record created in every section through clicks and typing, the
// app closed and started again, and every record still shown on its page and kept in the
// database. Screenshots of each section after its record and after the restart.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { Key, eventually, selectRows, startApp } from "./lib/app.mjs";
import { chooseOption, clickText, noDialog, openSection, texts, typeField, typeOver } from "./lib/page.mjs";

const tag = randomUUID().slice(0, 6);
const PROFILE = `Viaggio ${tag}`;
const R = {
  task: `Prenotare il treno ${tag}`,
  food: `Avena ${tag}`,
  recipe: `Porridge ${tag}`,
  routine: `Gambe ${tag}`,
  movement: `Caffè ${tag}`,
  subscription: `Palestra ${tag}`,
  book: `Le città invisibili ${tag}`,
  goal: `Mezza maratona ${tag}`,
  item: `Giacca ${tag}`,
  device: `Chiavetta ${tag}`,
  folder: `Foto ${tag}`,
  note: `scrittura ${tag}`,
};

let app;
let db;
let today;
let folderPath;
// The profile and the header this journey changes, kept across its restart and cleared at its end.
const PROFILE_KEYS = ["quorvel.header-section-order", "quorvel.header-section-visibility", "kelvara.databaseProfiles", "kelvara.activeDatabaseProfile"];

const rows = (query, values = []) => selectRows(app, query, values, db);
const text = (css) => app.script("return document.querySelector(arguments[0])?.textContent ?? null;", css);
const shot = async (name) => {
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  await new Promise((resolve) => setTimeout(resolve, 300));
  await app.screenshot(`journey-${name}-1480x920`);
};
const waitText = (css, wanted, message) =>
  eventually(async () => (await texts(app, css)).some((found) => found.includes(wanted)), { message: message ?? `"${wanted}" in ${css}`, timeout: 20000 });
const pressKey = (key) => app.driver.switchTo().activeElement().then((element) => element.sendKeys(key));

async function start(keep = []) {
  app = await startApp({ keep });
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
}

// The web view writes local storage to disk shortly after a change; let it before closing.
async function restart() {
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await app.stop();
  await start(PROFILE_KEYS);
}

async function openSettings() {
  await (await app.waitFor(".top-header__settings")).click();
  await app.waitFor(".settings-window .settings-section .settings-section__header", 20000);
  await app.still();
}

async function closeSettings() {
  await (await app.waitFor(".settings-window .modal-close")).click();
  await noDialog(app);
}

before(async () => {
  folderPath = mkdtempSync(path.join(process.env.HOME, "journey-"));
  mkdirSync(path.join(folderPath, R.folder));
  await start();
  today = await app.script(
    "const d = new Date(); return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;",
  );
});

// The session's local storage is shared with the other test files: back on the base profile
// with the header as it was.
after(async () => {
  const cleared = app?.script("for (const key of arguments[0]) localStorage.removeItem(key);", PROFILE_KEYS).catch(() => {});
  await Promise.race([cleared, new Promise((resolve) => setTimeout(resolve, 10000))]);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await app?.stop();
  rmSync(folderPath, { recursive: true, force: true });
});

// One record in each section, in order, on the profile the first test makes.
test("a new database profile from the settings, and the home entry shown in the header", async () => {
  await openSettings();
  const name = await app.waitFor(".settings-database__form input");
  await app.script("arguments[0].scrollIntoView({ block: 'center' })", name);
  await name.sendKeys(PROFILE);
  await app.script("window.__journeyStale = true;");
  await name.sendKeys(Key.ENTER);
  await eventually(() => app.script("return !window.__journeyStale && document.querySelector('.page-shell') !== null && !document.querySelector('[data-first-frame]')"), {
    timeout: 20000,
    message: "the app to reload onto the new profile",
  });
  const profiles = JSON.parse(await app.script("return localStorage.getItem('kelvara.databaseProfiles')"));
  const profile = profiles.find((entry) => entry.name === PROFILE);
  assert.ok(profile, "the profile is stored");
  assert.equal(await app.script("return localStorage.getItem('kelvara.activeDatabaseProfile')"), profile.id);
  db = profile.url;
  await eventually(async () => (await rows("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND name = 'tasks'"))[0].n === 1, {
    timeout: 20000,
    message: "the new profile's tables",
  });

  await openSettings();
  assert.equal(await text('[data-fact="active-name"]'), PROFILE);
  await (await app.waitFor('[data-settings-section="customize"]')).click();
  const home = await app.waitFor('[data-page="home"] .settings-page-row__toggle');
  assert.equal(await home.getAttribute("aria-pressed"), "false");
  await app.script("arguments[0].scrollIntoView({ block: 'center' })", home);
  await home.click();
  await eventually(async () => (await home.getAttribute("aria-pressed")) === "true", { message: "home shown" });
  await shot("settings");
  await closeSettings();
  await app.waitFor('.top-header__entry[data-section="home"]');
});

test("board: a task typed into the first phase", async () => {
  await openSection(app, "Bacheca", ".board-page .board-column");
  await app.script(`[...document.querySelectorAll(".board-column__add")].find((el) => el.getAttribute("aria-label").endsWith("Da fare")).click();`);
  const input = await app.waitFor(".modal-card--board input");
  await input.sendKeys(R.task, Key.ENTER);
  await noDialog(app);
  await waitText('.board-column[aria-label="Da fare"] .task-card__title', R.task);
  assert.equal((await rows("SELECT count(*) AS n FROM tasks WHERE title = $1", [R.task]))[0].n, 1);
  await shot("board");
});

test("tracker: today's weight with a comma and a habit, saved by themselves", async () => {
  await openSection(app, "Tracker", ".tracker-calendar .tracker-row");
  await app.waitFor('.tracker-calendar[aria-busy="false"]', 20000);
  await (await app.waitFor(`.tracker-row[data-date="${today}"] .tracker-row__open`)).click();
  await app.waitFor(".tracker-day .tracker-habit", 20000);
  await typeField(app, "Peso", "71,8");
  await clickText(app, ".tracker-habit span", "Lettura");
  await eventually(async () => (await rows("SELECT weight_kg, read_book FROM tracker_entries WHERE date = $1", [today]))[0]?.read_book === 1, {
    message: "the day saved by itself",
  });
  await pressKey(Key.ESCAPE);
  await noDialog(app);
  await eventually(async () => (await text(`.tracker-row[data-date="${today}"] .tracker-row__weight`)) === "71,8 kg", { message: "the row's weight" });
  assert.deepEqual(await rows("SELECT weight_kg, read_book FROM tracker_entries WHERE date = $1", [today]), [{ weight_kg: 71.8, read_book: 1 }]);
  await shot("tracker");
});

test("time tracker: a block timed with a note", async () => {
  await clickText(app, ".tracker-page__modes [role=tab]", "Time Durnix");
  await eventually(async () => (await app.find(".time-durnix__start")).isEnabled(), { message: "a category to start with" });
  await app.find(".time-durnix__start").click();
  await app.waitFor(".time-durnix__timer.is-live");
  await (await app.waitFor(".time-durnix__note input")).sendKeys(R.note);
  await new Promise((resolve) => setTimeout(resolve, 1200));
  await app.find(".time-durnix__stop").click();
  await app.waitFor(".time-durnix__start");
  await eventually(async () => (await rows("SELECT count(*) AS n FROM time_durnix_blocks WHERE note = $1", [R.note]))[0].n === 1, { message: "the block stored" });
  await app.waitFor(`.time-durnix__row[data-date="${today}"] .time-durnix__block`);
  await shot("time");
});

test("measurements: today's chest and waist", async () => {
  await openSection(app, "Misurazioni", ".measurements-entry");
  for (const [metric, value] of [
    ["chest", "99"],
    ["waist", "80,5"],
  ]) {
    await typeOver(app, `fieldset[data-metric="${metric}"] input`, value);
  }
  await app.find(".measurements-entry__save").click();
  await eventually(async () => (await rows("SELECT chest, waist FROM measurement_entries WHERE date = $1", [today])).length === 1, { message: "the measurements stored" });
  assert.deepEqual(await rows("SELECT chest, waist FROM measurement_entries WHERE date = $1", [today]), [{ chest: 99, waist: 80.5 }]);
  await shot("measurements");
});

test("nutrition: a food of one's own, then eaten at breakfast", async () => {
  await openSection(app, "Alimentazione", ".nutrition-page .nutrition-daybar");
  await clickText(app, ".nutrition-tab", "Alimenti");
  await clickText(app, ".nutrition-page button", "Nuovo alimento");
  await typeField(app, "Nome", R.food);
  await typeField(app, "Energia per 100 g (kcal)", "370");
  await typeField(app, "Proteine per 100 g", "13,5");
  await clickText(app, "[role=dialog] button[type=submit]", "Salva alimento");
  await noDialog(app);
  await clickText(app, ".nutrition-tab", "Dashboard");
  await clickText(app, ".nutrition-meal[data-meal=breakfast] button", "+ Aggiungi");
  await typeField(app, "Cerca alimento", R.food.slice(0, 8));
  await clickText(app, ".nutrition-result .nutrition-result__name", `${R.food}Salvato`);
  await typeField(app, "Grammi", "60");
  await pressKey(Key.ENTER);
  await noDialog(app);
  await waitText(".nutrition-meal[data-meal=breakfast] .nutrition-entry", R.food);
  const stored = await rows("SELECT f.name, e.grams FROM nutrition_meal_entries e JOIN nutrition_foods f ON f.id = e.food_id WHERE e.date = $1", [today]);
  assert.deepEqual(stored, [{ name: R.food, grams: 60 }]);
  await shot("nutrition");
});

test("recipes: a recipe written in the editor", async () => {
  await openSection(app, "Ricette", ".recipes-page");
  await clickText(app, ".recipes-list__header button", "Nuova ricetta");
  await typeField(app, "Nome", R.recipe);
  await typeField(app, "Porzioni base", "2");
  await typeField(app, "Energia", "640");
  await typeField(app, "Ingrediente", "Fiocchi d'avena");
  await typeField(app, "Quantità", "120");
  await typeField(app, "Passaggio", "Cuoci nel latte per cinque minuti.");
  await clickText(app, "[role=dialog] button[type=submit]", "Salva");
  await noDialog(app);
  await waitText(".recipes-detail h2", R.recipe);
  assert.deepEqual(await rows("SELECT base_servings FROM recipes WHERE name = $1", [R.recipe]), [{ base_servings: 2 }]);
  await shot("recipes");
});

test("workouts: a routine from the catalogue, run once", async () => {
  await openSection(app, "Workout", ".workout-page .workout-tabs");
  await clickText(app, ".workout-tabs button", "Schede");
  await clickText(app, ".workout-routines button", "Nuova scheda");
  await (await app.waitFor("[role=dialog] input")).sendKeys(R.routine);
  await clickText(app, "[role=dialog] button", "Continua");
  await clickText(app, ".workout-editor button", "Aggiungi esercizio");
  await (await app.waitFor("[role=dialog] input[type=search]")).sendKeys("squat con bilanciere");
  await clickText(app, ".workout-pick-list button > span", "Squat con bilanciere");
  await typeOver(app, ".workout-editor .workout-set input", "60");
  await clickText(app, ".workout-editor .modal-actions button", "Salva");
  await eventually(async () => (await texts(app, ".workout-routine-card h3")).includes(R.routine), { message: "the routine's card", timeout: 15000 });
  const sets = await rows(
    "SELECT s.target_weight_kg AS w FROM workout_routine_sets s JOIN workout_routine_exercises e ON e.id = s.routine_exercise_id JOIN workout_routines r ON r.id = e.routine_id WHERE r.name = $1",
    [R.routine],
  );
  assert.deepEqual(sets, [{ w: 60 }]);

  // The routine run at once: its one set done, the workout saved.
  await (await app.waitFor(".workout-topbar .app-overflow-menu__toggle")).click();
  await clickText(app, ".app-overflow-menu__item", "Inizia allenamento");
  await clickText(app, ".workout-live .workout-routine-card button", "Inizia");
  await app.waitFor(".workout-live .workout-set", 15000);
  await (await app.waitFor('.workout-live [aria-label="Serie 1 completata"]')).click();
  await eventually(async () => (await text(".workout-live .workout-live__count")) === "1/1", { message: "the set done" });
  await clickText(app, ".workout-live__actions button", "Termina");
  await clickText(app, "[role=dialog] button", "Salva e aggiorna la scheda");
  await eventually(() => app.script("return document.querySelector('.workout-live') === null"), { message: "the live workout to close", timeout: 15000 });
  assert.deepEqual(await rows("SELECT title FROM workout_sessions"), [{ title: R.routine }]);
  await shot("workouts");
});

test("wallet: an expense typed with a comma", async () => {
  await openSection(app, "Portafoglio", ".wallet-page .wallet-chip");
  await clickText(app, ".wallet-movement-list button", "Aggiungi movimento");
  await app.waitFor("[role=dialog] .wallet-type-switch");
  await clickText(app, "[role=dialog] .wallet-type-switch button", "Uscita");
  await typeField(app, "Importo", "3,20");
  await typeField(app, "Descrizione", R.movement);
  await clickText(app, "[role=dialog] button[type=submit]", "Salva");
  await noDialog(app);
  await waitText(".wallet-movement-list", R.movement);
  assert.deepEqual(await rows("SELECT type, amount FROM wallet_transactions WHERE description = $1", [R.movement]), [{ type: "expense", amount: 3.2 }]);
  await shot("wallet");
});

test("subscriptions: a monthly subscription", async () => {
  await openSection(app, "Abbonamenti", ".subscriptions-page");
  await clickText(app, ".subscriptions-list button", "Nuovo abbonamento");
  await typeField(app, "Nome", R.subscription);
  await typeField(app, "Prezzo totale", "29,90");
  await clickText(app, "[role=dialog] button[type=submit]", "Salva");
  await noDialog(app);
  await waitText(".subscriptions-page", R.subscription);
  assert.deepEqual(await rows("SELECT total_price, frequency FROM subscriptions WHERE name = $1", [R.subscription]), [{ total_price: 29.9, frequency: "mensile" }]);
  await shot("subscriptions");
});

test("reading: a book being read this year", async () => {
  await openSection(app, "Lettura", ".reading-page .reading-hero");
  await clickText(app, ".reading-hero button", "Aggiungi libro");
  await app.waitFor("[role=dialog] form");
  await typeField(app, "Titolo", R.book);
  await typeField(app, "Anno di lettura", today.slice(0, 4));
  await chooseOption(app, "Stato", "In lettura");
  await clickText(app, "[role=dialog] button[type=submit]", "Crea libro");
  await noDialog(app);
  await waitText(".reading-row__title", R.book);
  assert.deepEqual(await rows("SELECT status, reading_year FROM reading_items WHERE title = $1", [R.book]), [{ status: "in-lettura", reading_year: Number(today.slice(0, 4)) }]);
  await shot("reading");
});

test("goals: a quarter goal with its metric", async () => {
  await openSection(app, "Obiettivi", ".goals-page .goals-hero");
  await typeField(app, "Titolo goal", R.goal, ".goals-editor");
  await typeField(app, "Metrica principale", "Chilometri a settimana", ".goals-editor");
  await typeField(app, "Attuale", "12", ".goals-editor");
  await typeField(app, "Target", "40", ".goals-editor");
  await clickText(app, ".goals-editor button[type=submit]", "Salva goal");
  await waitText(".goals-card .goals-card__title", R.goal);
  assert.deepEqual(await rows("SELECT current_value, target_value FROM quarter_goals WHERE title = $1", [R.goal]), [{ current_value: 12, target_value: 40 }]);
  await shot("goals");
});

test("wardrobe: an item in the catalogue", async () => {
  await openSection(app, "Guardaroba", ".wardrobe-page .wardrobe-hero");
  await clickText(app, ".wardrobe-hero button", "Aggiungi nell'armadio");
  await app.waitFor("[role=dialog] .wardrobe-dialog__body");
  await typeField(app, "Nome capo", R.item);
  await chooseOption(app, "Categoria", "Giacche");
  await clickText(app, "[role=dialog] button[type=submit]", "Salva");
  await noDialog(app);
  await waitText(".wardrobe-card__name", R.item);
  assert.deepEqual(await rows("SELECT category FROM wardrobe_items WHERE name = $1", [R.item]), [{ category: "Giacche" }]);
  await shot("wardrobe");
});

test("files: a device and a folder", async () => {
  await openSection(app, "File", ".fx-page .fx-sidebar");
  await clickText(app, ".fx-sidebar .fx-link", "+ Aggiungi dispositivo");
  await typeField(app, "Nome", R.device);
  await clickText(app, "[role=dialog] .fx-type", "USB");
  await clickText(app, "[role=dialog] button[type=submit]", "Salva");
  await noDialog(app);
  await clickText(app, ".fx-header button", "+ Aggiungi cartella");
  await typeField(app, "Cartella originale", path.join(folderPath, R.folder));
  await typeField(app, "Nome", R.folder);
  await clickText(app, "[role=dialog] button[type=submit]", "Salva");
  await noDialog(app);
  await waitText(".fx-tree__name", R.folder);
  assert.deepEqual(await rows("SELECT type FROM file_devices WHERE name = $1", [R.device]), [{ type: "USB" }]);
  assert.deepEqual(await rows("SELECT path FROM file_folders WHERE name = $1", [R.folder]), [{ path: path.join(folderPath, R.folder) }]);
  await shot("files");
});

test("closed and started again: every record is on its page and in the database", async () => {
  await restart();
  assert.equal(await app.script("return localStorage.getItem('kelvara.activeDatabaseProfile')") !== "base", true, "still on the new profile");
  const after = (name) => shot(`restarted-${name}`);

  await (await app.waitFor('.top-header__entry[data-section="home"]')).click();
  await app.waitFor('.page-shell[data-section="home"] .content-shell > :not(.app-error-banner)', 20000);
  // Home shows today's weight and the widgets of the sections' records (the month's expenses in whole euros).
  await app.waitFor('.home-today[aria-busy="false"] .home-habit', 20000);
  await eventually(async () => (await app.find(".home-tile--weight input").getAttribute("value")) === "71,8", { message: "today's weight on home" });
  const widget = (kind) => app.script(`return document.querySelector(".home-widget--${kind}")?.innerText ?? ""`);
  for (const [kind, wanted] of [
    ["goal", R.goal],
    ["workout", R.routine],
    ["reading", R.book],
    ["wallet", /Uscite\s+3\s€/],
    ["measurement", "99 cm"],
  ]) {
    await eventually(async () => (typeof wanted === "string" ? (await widget(kind)).includes(wanted) : wanted.test(await widget(kind))), {
      message: `the ${kind} widget showing ${wanted}`,
    });
  }
  await after("home");
  await openSettings();
  assert.equal(await text('[data-fact="active-name"]'), PROFILE);
  await closeSettings();

  await openSection(app, "Bacheca", ".board-page .board-column");
  await waitText('.board-column[aria-label="Da fare"] .task-card__title', R.task);
  await after("board");

  await openSection(app, "Tracker", ".tracker-calendar .tracker-row");
  await eventually(async () => (await text(`.tracker-row[data-date="${today}"] .tracker-row__weight`)) === "71,8 kg", { message: "today's weight" });
  // The habit, beside what the workout logged for the day.
  assert.ok((await texts(app, `.tracker-row[data-date="${today}"] .tracker-chip .sr-only`)).includes("Lettura"));
  await after("tracker");
  await clickText(app, ".tracker-page__modes [role=tab]", "Time Durnix");
  await app.waitFor(`.time-durnix__row[data-date="${today}"] .time-durnix__block`, 20000);
  await after("time");

  await openSection(app, "Misurazioni", ".measurements-entry");
  await clickText(app, ".measurements-page [role=tab]", "Elenco");
  await eventually(async () => (await texts(app, ".measurements-list li")).length === 1, { message: "the measurement in the list" });
  await after("measurements");

  await openSection(app, "Alimentazione", ".nutrition-page .nutrition-daybar");
  await waitText(".nutrition-meal[data-meal=breakfast] .nutrition-entry", R.food);
  await after("nutrition");

  await openSection(app, "Ricette", ".recipes-page");
  await waitText(".recipes-page", R.recipe);
  await after("recipes");

  await openSection(app, "Workout", ".workout-page .workout-tabs");
  await clickText(app, ".workout-tabs button", "Schede");
  await waitText(".workout-routine-card h3", R.routine);
  await after("workouts");
  await clickText(app, ".workout-tabs button", "Workout");
  await waitText(".workout-session__title", R.routine);
  await after("workouts-history");

  await openSection(app, "Portafoglio", ".wallet-page .wallet-chip");
  await waitText(".wallet-movement-list", R.movement);
  await after("wallet");

  await openSection(app, "Abbonamenti", ".subscriptions-page");
  await waitText(".subscriptions-page", R.subscription);
  await after("subscriptions");

  await openSection(app, "Lettura", ".reading-page .reading-hero");
  await waitText(".reading-row__title", R.book);
  await after("reading");

  await openSection(app, "Obiettivi", ".goals-page .goals-hero");
  await waitText(".goals-card .goals-card__title", R.goal);
  await after("goals");

  await openSection(app, "Guardaroba", ".wardrobe-page .wardrobe-hero");
  await waitText(".wardrobe-card__name", R.item);
  await after("wardrobe");

  await openSection(app, "File", ".fx-page .fx-sidebar");
  await waitText(".fx-tree__name", R.folder);
  await waitText(".fx-sidebar", R.device);
  await after("files");

  // And the database holds each record.
  const kept = await rows(
    `SELECT
       (SELECT count(*) FROM tasks WHERE title = $1) AS task,
       (SELECT count(*) FROM tracker_entries WHERE date = $2 AND weight_kg = 71.8 AND read_book = 1) AS day,
       (SELECT count(*) FROM time_durnix_blocks WHERE note = $3) AS block,
       (SELECT count(*) FROM measurement_entries WHERE date = $2 AND waist = 80.5) AS measurement,
       (SELECT count(*) FROM nutrition_meal_entries e JOIN nutrition_foods f ON f.id = e.food_id WHERE f.name = $4) AS meal,
       (SELECT count(*) FROM recipes WHERE name = $5) AS recipe,
       (SELECT count(*) FROM workout_routines WHERE name = $6) AS routine,
       (SELECT count(*) FROM workout_sessions WHERE title = $6) AS session,
       (SELECT count(*) FROM wallet_transactions WHERE description = $7 AND amount = 3.2) AS movement,
       (SELECT count(*) FROM subscriptions WHERE name = $8) AS subscription,
       (SELECT count(*) FROM reading_items WHERE title = $9) AS book,
       (SELECT count(*) FROM quarter_goals WHERE title = $10) AS goal,
       (SELECT count(*) FROM wardrobe_items WHERE name = $11) AS item,
       (SELECT count(*) FROM file_devices WHERE name = $12) AS device,
       (SELECT count(*) FROM file_folders WHERE name = $13) AS folder`,
    [R.task, today, R.note, R.food, R.recipe, R.routine, R.movement, R.subscription, R.book, R.goal, R.item, R.device, R.folder],
  );
  assert.deepEqual(kept, [
    { task: 1, day: 1, block: 1, measurement: 1, meal: 1, recipe: 1, routine: 1, session: 1, movement: 1, subscription: 1, book: 1, goal: 1, item: 1, device: 1, folder: 1 },
  ]);
  // None of it went to the base profile's database.
  assert.deepEqual(await selectRows(app, "SELECT count(*) AS n FROM tasks WHERE title = $1", [R.task]), [{ n: 0 }]);
});
