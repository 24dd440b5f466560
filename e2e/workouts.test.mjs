// Workouts in the real window: a routine composed from the catalogue (its pictures drawn), run
// live through three sets with a rest countdown, the app closed and started again in the middle
// and the workout continued, minimised to its banner over other sections and resumed from
// there, saved with the routine's targets updated; the session in the
// history, its record and its day on the dashboard's heat map; the Hevy key saved in the
// settings and the log imported from the loopback stand-in twice without duplicates; and
// screenshots of every tab at both window sizes.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { createRequire } from "node:module";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { eventually, startApp } from "./lib/app.mjs";
import { clickText, openSection, screenshots, select, typeInto } from "./lib/page.mjs";

const ROOT = new URL("..", import.meta.url).pathname;
const HEVY_PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 5;
const HEVY_KEY = `hevy-e2e-${randomUUID().slice(0, 8)}`;
const ROUTINE = `Push ${randomUUID().slice(0, 6)}`;
const TABS = ["Dashboard", "Workout", "Record", "Esercizi", "Schede", "Preferiti", "Analisi"];

let hevy;

const text = (app, css) => app.script("return document.querySelector(arguments[0])?.textContent ?? null;", css);

const clickLabel = (app, label) =>
  eventually(
    () =>
      app.script(
        `const match = [...document.querySelectorAll("[aria-label]")].find((el) => el.getAttribute("aria-label") === arguments[0] && !el.disabled);
         if (match) match.click();
         return Boolean(match);`,
        label,
      ),
    { message: `a control named "${label}"`, timeout: 15000 },
  );

async function openWorkouts(app) {
  await clickText(app, ".top-header button", "Workout");
  await app.waitFor(".workout-page .workout-tabs", 20000);
}

const tab = (app, name) => clickText(app, ".workout-tabs button", name);

async function menu(app, item) {
  await app.find(".workout-topbar .app-overflow-menu__toggle").click();
  await clickText(app, ".app-overflow-menu__item", item);
}

const liveCount = (app) => text(app, ".workout-live .workout-live__count");
const restLeft = (app) => text(app, ".workout-rest__text strong");
const seconds = (clock) => clock.split(":").reduce((sum, part) => sum * 60 + Number(part), 0);

async function loadHevyFake() {
  const require = createRequire(path.join(ROOT, "frontend/package.json"));
  const { runnerImport } = await import(require.resolve("vite"));
  const { module } = await runnerImport(path.join(ROOT, "fakes/hevy/server.ts"));
  return module.startHevyFake({ port: HEVY_PORT, apiKey: HEVY_KEY, workouts: module.sampleHevyWorkouts(14) });
}

describe("workouts", () => {
  before(async () => {
    hevy = await loadHevyFake();
  });
  after(async () => {
    await hevy?.close();
  });

  test("a routine run live across a restart, found in history, records and the heat map; the Hevy import; every tab", async () => {
    let app = await startApp();
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openWorkouts(app);

      // Compose the routine from the catalogue: bench press with a target of 80 kg, three sets.
      await tab(app, "Schede");
      await clickText(app, ".workout-routines button", "Nuova scheda");
      await typeInto(app, "[role=dialog] input", ROUTINE);
      await clickText(app, "[role=dialog] button", "Continua");
      await clickText(app, ".workout-editor button", "Aggiungi esercizio");
      await typeInto(app, "[role=dialog] input[type=search]", "panca piana bilanciere");
      await eventually(() => app.script("return document.querySelectorAll('.workout-pick-list img').length > 0"), { message: "the chooser's pictures" });
      await eventually(
        () => app.script("const img = document.querySelector('.workout-pick-list img'); return img.complete && img.naturalWidth > 0;"),
        { message: "a catalogue picture to be drawn", timeout: 15000 },
      );
      await app.screenshot("workouts-routine-chooser");
      await clickText(app, ".workout-pick-list button > span", "Panca piana con bilanciere");
      await typeInto(app, ".workout-editor .workout-set input", "80", 0);
      await clickText(app, ".workout-editor button", "Aggiungi serie");
      await clickText(app, ".workout-editor button", "Aggiungi serie");
      assert.equal(await app.script("return document.querySelectorAll('.workout-editor .workout-set').length"), 3);
      await app.screenshot("workouts-routine-editor");
      await clickText(app, ".workout-editor .modal-actions button", "Salva");
      // Other files' routines may share the list (the shared test database).
      await eventually(
        () => app.script("return [...document.querySelectorAll('.workout-routine-card h3')].some((el) => el.textContent.trim() === arguments[0])", ROUTINE),
        { message: "the routine's card", timeout: 15000 },
      );
      const [routine] = await select(app, "SELECT id FROM workout_routines WHERE name = $1", [ROUTINE]);
      const targets = await select(
        app,
        "SELECT s.target_weight_kg AS w, s.rest_seconds AS rest FROM workout_routine_sets s JOIN workout_routine_exercises e ON e.id = s.routine_exercise_id WHERE e.routine_id = $1 ORDER BY s.set_index",
        [routine.id],
      );
      assert.deepEqual(targets, [{ w: 80, rest: 90 }, { w: 80, rest: 90 }, { w: 80, rest: 90 }]);

      // Start it live; the first set at 82,5 kg, done, starts the 90-second rest.
      await menu(app, "Inizia allenamento");
      await eventually(
        () =>
          app.script(
            `const card = [...document.querySelectorAll(".workout-live .workout-routine-card")].find((el) => el.querySelector("h3")?.textContent.trim() === arguments[0]);
             const start = card && [...card.querySelectorAll("button")].find((el) => el.textContent.trim() === "Inizia");
             if (!start) return false;
             start.click();
             return true;`,
            ROUTINE,
          ),
        { message: "Inizia on the routine's card", timeout: 15000 },
      );
      await app.waitFor(".workout-live .workout-set", 15000);
      assert.equal(await liveCount(app), "0/3");
      await typeInto(app, ".workout-live .workout-set input", "82,5", 0);
      await clickLabel(app, "Serie 1 completata");
      await eventually(async () => (await liveCount(app)) === "1/3", { message: "one set done" });
      const firstRest = await eventually(() => restLeft(app), { message: "the rest countdown" });
      assert.ok(seconds(firstRest) <= 90 && seconds(firstRest) >= 85, `rest ${firstRest}`);
      await eventually(async () => seconds((await restLeft(app)) ?? "99:99") < seconds(firstRest), { message: "the countdown to run", timeout: 5000 });
      await clickText(app, ".workout-rest button", "+15s");
      assert.ok(seconds(await restLeft(app)) > 90, "+15s lengthens the rest");
      await clickLabel(app, "Serie 2 completata");
      await eventually(async () => (await liveCount(app)) === "2/3", { message: "two sets done" });
      await app.screenshot("workouts-live-1480x920");
      const beforeRestart = seconds(await text(app, ".workout-live .workout-live__elapsed"));
      await app.stop();

      // Started again, the workout is back at once over the first section, with its sets and clock.
      app = await startApp();
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await app.waitFor(".workout-live .workout-set", 20000);
      assert.equal(await app.script("return document.querySelector('.page-shell').dataset.section"), "home");
      assert.equal(await liveCount(app), "2/3");
      assert.equal(await app.script("return document.querySelectorAll('.workout-live .workout-set input')[0].value"), "82,5");
      await eventually(async () => seconds(await text(app, ".workout-live .workout-live__elapsed")) > beforeRestart, { message: "the clock to go on" });
      await clickText(app, ".workout-live button", "Riduci");
      await app.waitFor(".workout-live-banner", 5000);

      // Minimised, it stays above every section, and resumes from any of them.
      await openSection(app, "Obiettivi", ".goals-page");
      assert.ok(await app.script("return document.querySelector('.workout-live-banner') !== null"), "the banner over the goals");
      await clickText(app, ".workout-live-banner button", "Riprendi");
      await clickLabel(app, "Serie 3 completata");
      await eventually(async () => (await liveCount(app)) === "3/3", { message: "three sets done" });
      await clickText(app, ".workout-live button", "Riduci");
      await app.waitFor(".workout-live-banner .workout-rest", 5000);
      const bannerRest = seconds(await text(app, ".workout-live-banner .workout-rest__remaining"));
      assert.ok(bannerRest <= 90 && bannerRest >= 85, `rest in the banner ${bannerRest}`);
      await openSection(app, "Bacheca", ".board-page");
      await eventually(async () => seconds((await text(app, ".workout-live-banner .workout-rest__remaining")) ?? "99:99") < bannerRest, {
        message: "the banner's rest to count down over the board",
        timeout: 5000,
      });
      await screenshots(app, "workouts-live-banner");
      await clickText(app, ".workout-live-banner .workout-rest button", "+15s");
      assert.ok(seconds(await text(app, ".workout-live-banner .workout-rest__remaining")) > bannerRest, "+15s from the banner");
      await clickText(app, ".workout-live-banner button", "Riprendi");
      await app.waitFor(".workout-live .workout-set", 5000);
      await clickText(app, ".workout-live__actions button", "Termina");
      await clickText(app, "[role=dialog] button", "Salva e aggiorna la scheda");
      await eventually(() => app.script("return document.querySelector('.workout-live') === null"), { message: "the live workout to close", timeout: 15000 });

      const sessions = await select(app, "SELECT id, title, routine_id, duration_seconds FROM workout_sessions WHERE source != 'hevy'");
      assert.equal(sessions.length, 1);
      assert.equal(sessions[0].title, ROUTINE);
      assert.equal(sessions[0].routine_id, routine.id);
      assert.ok(sessions[0].duration_seconds > beforeRestart);
      const sets = await select(
        app,
        "SELECT s.weight_kg AS w, s.reps FROM workout_set_entries s JOIN workout_exercises e ON e.id = s.workout_exercise_id WHERE e.workout_id = $1 ORDER BY s.set_index",
        [sessions[0].id],
      );
      assert.deepEqual(sets, [{ w: 82.5, reps: 10 }, { w: 80, reps: 10 }, { w: 80, reps: 10 }]);
      const updated = await select(
        app,
        "SELECT s.target_weight_kg AS w FROM workout_routine_sets s JOIN workout_routine_exercises e ON e.id = s.routine_exercise_id WHERE e.routine_id = $1 ORDER BY s.set_index",
        [routine.id],
      );
      assert.deepEqual(updated.map((row) => row.w), [82.5, 80, 80]);
      assert.equal(await app.script("return localStorage.getItem('kelvara.workout.liveSession')"), null);

      // The history, the record and the day on the heat map.
      await openWorkouts(app);
      await tab(app, "Workout");
      await eventually(
        () => app.script("return [...document.querySelectorAll('.workout-session__title')].some((el) => el.textContent.startsWith(arguments[0]))", ROUTINE),
        { message: "the session in the history" },
      );
      await tab(app, "Record");
      await eventually(async () => (await text(app, ".workout-record .workout-record__value")) === "82,5 kg × 10", { message: "the record of 82,5 kg" });
      await tab(app, "Dashboard");
      const today = await app.script(
        "const d = new Date(); return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;",
      );
      await eventually(
        () => app.script("const cell = document.querySelector(`.heat-cell[data-date='${arguments[0]}']`); return cell !== null && !cell.classList.contains('heat-0');", today),
        { message: "today's cell on the heat map" },
      );

      // The Hevy key in the settings, then the import twice.
      await app.find(".top-header__settings").click();
      await app.waitFor(".settings-window", 20000);
      await (await app.waitFor('[data-settings-section="workout"]', 10000)).click();
      await app.waitFor(".workout-settings input[type=password]", 10000);
      await typeInto(app, ".workout-settings input[type=password]", HEVY_KEY);
      await clickText(app, ".workout-settings button", "Salva impostazioni Hevy");
      await eventually(async () => (await text(app, ".workout-settings .workout-status")) === "Impostazioni Hevy salvate.", { message: "the key to be saved" });
      await app.screenshot("workouts-settings");
      await app.find(".settings-window .modal-close").click();
      await eventually(() => app.script("return document.querySelector('.settings-window') === null"), { message: "the settings to close" });

      await menu(app, "Sincronizza Hevy");
      await eventually(
        async () => (await text(app, ".workout-status")) === "Sincronizzazione completata. Nuovi workout importati: 14. Già presenti saltati: 0.",
        { message: "the first import", timeout: 30000 },
      );
      await menu(app, "Sincronizza Hevy");
      await eventually(
        async () => (await text(app, ".workout-status")) === "Sincronizzazione completata. Nessun nuovo workout da importare. Già presenti: 14.",
        { message: "the second import", timeout: 30000 },
      );
      const [{ count }] = await select(app, "SELECT COUNT(*) AS count FROM workout_sessions WHERE source = 'hevy'");
      assert.equal(count, 14);
      assert.ok(hevy.requests.every((request) => request.headers["api-key"] === HEVY_KEY));

      for (const name of TABS) {
        await tab(app, name);
        await new Promise((resolve) => setTimeout(resolve, 400));
        await screenshots(app, `workouts-tab-${name.toLowerCase()}`);
      }
    } finally {
      await app.stop();
    }
  });
});
