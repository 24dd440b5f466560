// A new user's first start in the real window: the onboarding (language step and slides),
// the sign-in dialog it opens, and the tracker introduction to its welcome page (habit
// picker, three questions answered No). The tutorials follow in tutorials.test.mjs.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { clickText, eventually, startApp } from "./lib/app.mjs";

const HEADER_KEY = "quorvel.header-section-visibility";

const still = (app) =>
  eventually(() => app.script("return document.getAnimations().every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity)"), {
    message: "animations to end",
  });

async function shot(app, name, { small = false } = {}) {
  await still(app);
  await new Promise((resolve) => setTimeout(resolve, 350));
  await app.screenshot(`onboarding-${name}-wide`);
  if (!small) return;
  await app.driver.manage().window().setRect({ width: 1120, height: 760 });
  await new Promise((resolve) => setTimeout(resolve, 450));
  await app.screenshot(`onboarding-${name}-small`);
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  await new Promise((resolve) => setTimeout(resolve, 300));
}

const text = (app, css) => app.script("return document.querySelector(arguments[0])?.textContent.trim() ?? null;", css);
const stored = (app, key) => app.script("return localStorage.getItem(arguments[0]);", key);
const cardTitle = (app) => text(app, ".intro-card .intro-card__title");

async function waitForCard(app, title) {
  await eventually(async () => (await cardTitle(app)) === title, { timeout: 20000, message: `the card "${title}"` });
}

const next = (app) => clickText(app, ".intro-card__actions button", "Avanti");

// One window through the whole first run; each part is a test of its own.
describe("first run", () => {
  let app;
  let headerBefore;

  before(async () => {
    app = await startApp({ firstRun: true });
    headerBefore = await stored(app, HEADER_KEY);
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  });

  after(async () => {
    // The header entries come back (checked on a reload) and have time to reach the disk,
    // since the files after this one use them.
    await app.script(
      "window.__e2eReloaded = true; if (arguments[1] === null) localStorage.removeItem(arguments[0]); else localStorage.setItem(arguments[0], arguments[1]); location.reload();",
      HEADER_KEY,
      headerBefore,
    );
    await eventually(() => app.script("return !window.__e2eReloaded && document.querySelector('.top-header__entry[data-section=wallet]') !== null"), {
      timeout: 20000,
      message: "the header entries to come back",
    });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await app.stop();
  });

  test("the onboarding: the language step, the slides, then the sign-in dialog", async () => {
    // The language step: choosing English switches the interface at once.
    await app.waitFor(".onboarding .onboarding__language", 20000);
    assert.equal(await app.script("return document.querySelectorAll('.onboarding__progress li.is-active').length"), 1);
    await shot(app, "01-language", { small: true });
    await clickText(app, ".onboarding__language-option", "Inglese");
    await eventually(async () => (await text(app, "#onboarding-title")) === "Choose your language", { message: "English texts" });
    assert.equal(await stored(app, "kelvara.app-language"), "en");
    await shot(app, "02-language-english");
    await clickText(app, ".onboarding__language-option", "Italian");
    await eventually(async () => (await text(app, ".onboarding__next")) === "Avanti", { message: "Italian texts" });

    // The eleven slides, each with its illustration; the last button completes.
    const titles = [];
    for (let step = 1; step <= 11; step += 1) {
      await clickText(app, ".onboarding__next", "Avanti");
      await eventually(async () => (await app.script("return document.querySelectorAll('.onboarding__progress li.is-active').length")) === step + 1, {
        message: `slide ${step}`,
      });
      titles.push(await text(app, "#onboarding-title"));
      assert.equal(await app.script("return document.querySelectorAll('.onboarding__features li').length"), 3);
      await shot(app, `03-slide-${String(step).padStart(2, "0")}`, { small: step === 1 || step === 11 });
      if (step === 11) break;
    }
    assert.deepEqual(titles.slice(0, 2), ["Home", "Bacheca"]);
    assert.equal(titles[10], "Kelvara AI & Sync");
    await clickText(app, ".onboarding__next", "Inizia");
    assert.equal(await stored(app, "kelvara.onboarding-completed"), "true");

    // Signed out: the sign-in dialog opens; closing it lets the tracker introduction start.
    await app.waitFor(".account-dialog", 20000);
    await shot(app, "04-sign-in");
    await app.find(".account-dialog__close").click();
  });

  test("the tracker introduction: today, the habit picker, three questions answered No, the welcome page", async () => {
    await waitForCard(app, "Questo è il tuo diario: ogni riga è un giorno del mese.");
    assert.equal(await app.script("return document.querySelector('.page-shell').dataset.section"), "tracker");
    assert.equal(await text(app, ".intro-card__progress"), "1/5");
    await shot(app, "05-intro-diary");
    await next(app);

    // Today's row is in the hole and takes the click.
    await waitForCard(app, "Apri la giornata di oggi");
    await app.waitFor(".intro-layer__ring", 10000);
    await shot(app, "06-intro-today", { small: true });
    await app.find(".tracker-row.is-today .tracker-row__open").click();
    await waitForCard(app, "In ogni giornata segni le tue abitudini");
    await shot(app, "07-intro-habits");
    await next(app);
    await waitForCard(app, "Allenamenti, movimenti e pasti compaiono da soli nel giorno giusto del tracker.");
    await shot(app, "08-intro-linked");
    await next(app);

    // The habit picker: the existing habits selected, suggestions offered once.
    await app.waitFor(".intro-habits__grid", 10000);
    const picked = () => app.script("return document.querySelectorAll('.intro-habits__option[aria-pressed=true]').length");
    const before = await picked();
    assert.ok(before > 0);
    await clickText(app, ".intro-habits__option span", "Stretching");
    assert.equal(await picked(), before + 1);
    await shot(app, "09-habit-picker", { small: true });
    await clickText(app, ".intro-habits__option span", "Stretching");
    assert.equal(await picked(), before);
    await clickText(app, ".intro-habits button", "Continua");

    await waitForCard(app, "Prova a spuntare un'abitudine di oggi.");
    await app.waitFor('.intro-layer__ring', 10000);
    await shot(app, "10-intro-complete-habit");
    await next(app);

    // Three questions over home, each answered No: those header entries disappear.
    for (const [title, entry, name] of [
      ["Vuoi tenere traccia delle tue finanze?", "wallet", "finances"],
      ["Vuoi registrare i tuoi allenamenti?", "workout", "workouts"],
      ["Vuoi seguire le misure del tuo corpo?", "measurements", "measurements"],
    ]) {
      await waitForCard(app, title);
      assert.equal(await text(app, ".intro-card__badge"), "Home");
      await shot(app, `11-question-${name}`);
      await clickText(app, ".intro-card__actions button", "No");
      await eventually(async () => !(await app.script("return document.querySelector(`.top-header__entry[data-section='${arguments[0]}']`) !== null", entry)), {
        message: `the ${entry} entry to hide`,
      });
    }
    assert.equal(await app.script("return document.querySelector('.page-shell').dataset.section"), "home");
    await waitForCard(app, "Tutto pronto! Puoi cambiare queste scelte dalle impostazioni.");
    await shot(app, "12-ready");
    await next(app);

    // The welcome page continues by itself after 3.5 s and stores the version.
    await app.waitFor(".intro-welcome", 10000);
    await new Promise((resolve) => setTimeout(resolve, 1400));
    await app.screenshot("onboarding-13-welcome-wide");
    await eventually(async () => (await stored(app, "kelvara.tutorial.tracker.completedVersion")) === "1", { timeout: 8000, message: "the welcome page to continue" });
    assert.equal(await app.script("return document.querySelector('.intro-page, .intro-layer') === null"), true);

  });
});
