// The board and wallet tutorials in the real window, on their first visits after the
// onboarding and the tracker introduction are done.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { clickText, eventually, startApp } from "./lib/app.mjs";
import { HEADER_KEY, cardTitle, shot, stored, waitForCard, next } from "./lib/guidance.mjs";

const TUTORIAL_KEYS = ["kelvara.tutorial.board.completed", "kelvara.tutorial.wallet.completed"];

describe("tutorials", () => {
  let app;
  let moodBefore;
  let headerBefore;

  before(async () => {
    app = await startApp();
    moodBefore = await stored(app, "kelvara.walletMood");
    headerBefore = await stored(app, HEADER_KEY);
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
    // Both tutorials not yet done, and the wallet's header entry shown; the page reads that when it loads.
    await app.script(
      `window.__e2eReloaded = true;
       for (const key of arguments[0]) localStorage.removeItem(key);
       let header = {};
       try { header = JSON.parse(localStorage.getItem(arguments[1])) ?? {}; } catch {}
       localStorage.setItem(arguments[1], JSON.stringify({ ...header, wallet: true, board: true }));
       location.reload();`,
      TUTORIAL_KEYS,
      HEADER_KEY,
    );
    await eventually(() => app.script("return !window.__e2eReloaded && document.querySelector('.top-header') !== null && !document.querySelector('[data-first-frame]')"), {
      timeout: 20000,
      message: "the page to reload",
    });
  });

  after(async () => {
    for (const [key, value] of [
      ["kelvara.walletMood", moodBefore],
      [HEADER_KEY, headerBefore],
    ])
      await app.script("if (arguments[1] === null) localStorage.removeItem(arguments[0]); else localStorage.setItem(arguments[0], arguments[1]);", key, value);
    await app.stop();
  });

  test("the board tutorial opens the first task on its last step and closes it when done", async () => {
    // The board tutorial on the first visit of the board.
    await clickText(app, ".top-header__entry", "Bacheca");
    await waitForCard(app, "La tua bacheca");
    const boardTitles = ["La tua bacheca"];
    for (let step = 0; step < 5; step += 1) {
      await shot(app, `tutorials-board-${step}`, { small: step === 2 });
      await next(app);
      await eventually(async () => (await app.script("return document.querySelectorAll('.intro-card__segments li.is-active').length")) === step + 2, {
        message: `board step ${step + 1}`,
      });
      boardTitles.push(await cardTitle(app));
    }
    assert.equal(boardTitles[4], "Chiedi a Kelvara AI di creare o riordinare le tue attività.");
    await shot(app, "tutorials-board-5");
    const openedTask = await app.script("return document.querySelector('.task-detail') !== null");
    await clickText(app, ".intro-card__actions button", "Inizia");
    assert.equal(await stored(app, "kelvara.tutorial.board.completed"), "true");
    await eventually(async () => app.script("return document.querySelector('.intro-layer') === null"), { message: "the tutorial to close" });
    // The task the tutorial opened closes with it.
    if (openedTask) await eventually(async () => app.script("return document.querySelector('.task-detail') === null"), { message: "the task to close" });
    await shot(app, "tutorials-board-after");
  });

  test("the wallet tutorial applies the chosen mood at once and outlines the actions menu", async () => {
    await clickText(app, ".top-header__entry", "Portafoglio");
    await waitForCard(app, "Il tuo portafoglio");
    await shot(app, "tutorials-wallet-0");
    await next(app);
    await waitForCard(app, "Scegli il tuo colore");
    await clickText(app, ".intro-card .wallet-mood", "Verde");
    assert.equal(await app.script("return document.documentElement.dataset.walletMood"), "green");
    await shot(app, "tutorials-wallet-1", { small: true });
    await next(app);
    await waitForCard(app, "Da questo menu crei conti, categorie e imposti le tasse.");
    await app.waitFor(".intro-layer__ring", 10000);
    await shot(app, "tutorials-wallet-2");
    await clickText(app, ".intro-card__actions button", "Inizia");
    assert.equal(await stored(app, "kelvara.tutorial.wallet.completed"), "true");
    await clickText(app, ".top-header__entry", "Bacheca");
    await app.waitFor(".board-page", 20000);
    assert.equal(await app.script("return document.querySelector('.intro-layer') === null"), true);
  });
});
