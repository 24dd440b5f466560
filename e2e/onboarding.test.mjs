// A new user's first start in the real window: the onboarding (language step and slides),
// the sign-in dialog it opens, and the tracker introduction that starts once it closes.
// The introduction's steps follow in tracker-introduction.test.mjs, the tutorials in
// tutorials.test.mjs (each file has its own time limit).
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { clickText, eventually, startApp } from "./lib/app.mjs";
import { onboardingReady, shot, stored, text, waitForCard } from "./lib/guidance.mjs";

describe("first run", () => {
  let app;

  before(async () => {
    app = await startApp({ firstRun: true });
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  });

  after(async () => {
    await app.stop();
  });

  test("the onboarding: the language step, the slides, then the sign-in dialog", async () => {
    // The language step: choosing English switches the interface at once.
    await onboardingReady(app);
    assert.equal(await app.script("return document.querySelectorAll('.onboarding__progress li.is-active').length"), 1);
    await shot(app, "onboarding-01-language", { small: true });
    await clickText(app, ".onboarding__language-option", "Inglese");
    await eventually(async () => (await text(app, "#onboarding-title")) === "Choose your language", { message: "English texts" });
    assert.equal(await stored(app, "kelvara.app-language"), "en");
    await shot(app, "onboarding-02-language-english");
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
      await shot(app, `onboarding-03-slide-${String(step).padStart(2, "0")}`, { small: step === 1 || step === 11 });
      if (step === 11) break;
    }
    assert.deepEqual(titles.slice(0, 2), ["Home", "Bacheca"]);
    assert.equal(titles[10], "Kelvara AI & Sync");
    await clickText(app, ".onboarding__next", "Inizia");
    assert.equal(await stored(app, "kelvara.onboarding-completed"), "true");

    // Signed out: the sign-in dialog opens; closing it lets the tracker introduction start.
    await app.waitFor(".account-dialog", 20000);
    await shot(app, "onboarding-04-sign-in");
    await app.find(".account-dialog__close").click();

    // Closed, with the boards loaded: the tracker introduction starts on the tracker.
    await waitForCard(app, "Questo è il tuo diario: ogni riga è un giorno del mese.");
    assert.equal(await app.script("return document.querySelector('.page-shell').dataset.section"), "tracker");
    assert.equal(await text(app, ".intro-card__progress"), "1/5");
    await shot(app, "onboarding-05-intro-diary");
  });
});
