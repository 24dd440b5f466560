// The tracker introduction in the real window, from its first card to the welcome page:
// today's row, the habit picker, the three questions answered No (their header entries
// disappear) and the welcome page that continues by itself.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { clickText, eventually, startApp } from "./lib/app.mjs";
import { HEADER_KEY, shot, stored, text, waitForCard, next } from "./lib/guidance.mjs";

const INTRO_KEY = "kelvara.tutorial.tracker.completedVersion";

describe("tracker introduction", () => {
  let app;
  let headerBefore;

  before(async () => {
    app = await startApp();
    headerBefore = await stored(app, HEADER_KEY);
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
    // Not yet done: it starts as soon as the page has loaded the boards.
    await app.script("window.__e2eReloaded = true; localStorage.removeItem(arguments[0]); location.reload();", INTRO_KEY);
    await eventually(() => app.script("return !window.__e2eReloaded && document.querySelector('.top-header') !== null && !document.querySelector('[data-first-frame]')"), {
      timeout: 20000,
      message: "the page to reload",
    });
  });

  after(async () => {
    // The header entries come back (checked on a reload) and have time to reach the disk,
    // since the files after this one use them.
    await app.script(
      "window.__e2eReloaded = true; if (arguments[1] === null) localStorage.removeItem(arguments[0]); else localStorage.setItem(arguments[0], arguments[1]); location.reload();",
      HEADER_KEY,
      headerBefore,
    );
    await eventually(() => app.script("return !window.__e2eReloaded && document.querySelector('.top-header__entry[data-section=wallet]') !== null && !document.querySelector('[data-first-frame]')"), {
      timeout: 20000,
      message: "the header entries to come back",
    });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await app.stop();
  });

  test("today, the habit picker, three questions answered No, the welcome page", async () => {
    await waitForCard(app, "Questo è il tuo diario: ogni riga è un giorno del mese.");
    assert.equal(await app.script("return document.querySelector('.page-shell').dataset.section"), "tracker");
    await next(app);

    // Today's row is in the hole and takes the click.
    await waitForCard(app, "Apri la giornata di oggi");
    await app.waitFor(".intro-layer__ring", 10000);
    await shot(app, "tracker-introduction-06-intro-today", { small: true });
    await app.find(".tracker-row.is-today .tracker-row__open").click();
    await waitForCard(app, "In ogni giornata segni le tue abitudini");
    await shot(app, "tracker-introduction-07-intro-habits");
    await next(app);
    await waitForCard(app, "Allenamenti, movimenti e pasti compaiono da soli nel giorno giusto del tracker.");
    await shot(app, "tracker-introduction-08-intro-linked");
    await next(app);

    // The habit picker: the existing habits selected, suggestions offered once.
    await app.waitFor(".intro-habits__grid", 10000);
    const picked = () => app.script("return document.querySelectorAll('.intro-habits__option[aria-pressed=true]').length");
    const before = await picked();
    assert.ok(before > 0);
    await clickText(app, ".intro-habits__option span", "Stretching");
    assert.equal(await picked(), before + 1);
    await shot(app, "tracker-introduction-09-habit-picker", { small: true });
    await clickText(app, ".intro-habits__option span", "Stretching");
    assert.equal(await picked(), before);
    await clickText(app, ".intro-habits button", "Continua");

    await waitForCard(app, "Prova a spuntare un'abitudine di oggi.");
    await app.waitFor('.intro-layer__ring', 10000);
    await shot(app, "tracker-introduction-10-intro-complete-habit");
    await next(app);

    // Three questions over home, each answered No: those header entries disappear.
    for (const [title, entry, name] of [
      ["Vuoi tenere traccia delle tue finanze?", "wallet", "finances"],
      ["Vuoi registrare i tuoi allenamenti?", "workout", "workouts"],
      ["Vuoi seguire le misure del tuo corpo?", "measurements", "measurements"],
    ]) {
      await waitForCard(app, title);
      assert.equal(await text(app, ".intro-card__badge"), "Home");
      await shot(app, `tracker-introduction-11-question-${name}`);
      await clickText(app, ".intro-card__actions button", "No");
      await eventually(async () => !(await app.script("return document.querySelector(`.top-header__entry[data-section='${arguments[0]}']`) !== null", entry)), {
        message: `the ${entry} entry to hide`,
      });
    }
    assert.equal(await app.script("return document.querySelector('.page-shell').dataset.section"), "home");
    await waitForCard(app, "Tutto pronto! Puoi cambiare queste scelte dalle impostazioni.");
    await shot(app, "tracker-introduction-12-ready");
    await next(app);

    // The welcome page continues by itself after 3.5 s and stores the version.
    await app.waitFor(".intro-welcome", 10000);
    await new Promise((resolve) => setTimeout(resolve, 1400));
    await app.screenshot("tracker-introduction-13-welcome-wide");
    await eventually(async () => (await stored(app, "kelvara.tutorial.tracker.completedVersion")) === "1", { timeout: 8000, message: "the welcome page to continue" });
    assert.equal(await app.script("return document.querySelector('.intro-page, .intro-layer') === null"), true);

  });
});
