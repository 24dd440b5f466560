// Quarterly goals in the real window: a goal with key results and weekly check-ins, created,
// then reopened and moved on by a week; the quarter's figures follow; screenshots of the page.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { describe, test } from "node:test";

import { Key } from "./lib/app.mjs";
import { eventually, startApp } from "./lib/app.mjs";
import { clickText, noDialog, openSection, screenshots, select, setField, texts, typeInto } from "./lib/page.mjs";

const TITLE = `Lancio ${randomUUID().slice(0, 6)}`;
const EDITOR = ".goals-editor";

const message = (app) => app.script("const el = document.querySelector('.goals-editor__message'); return el ? el.textContent : null");

async function setWeek(app, week, progress) {
  await app.scriptInTask(
    `const row = document.querySelectorAll(".goals-week")[arguments[0] - 1];
     if (!row.classList.contains("is-done")) row.querySelector("button").click();`,
    week,
  );
  // The slider is set in a task after the click's, as a person's drag would come.
  await app.scriptInTask(
    `const row = document.querySelectorAll(".goals-week")[arguments[0] - 1];
     const slider = row.querySelector("input[type=range]");
     Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(slider, String(arguments[1]));
     slider.dispatchEvent(new Event("input", { bubbles: true }));`,
    week,
    progress,
  );
}

describe("quarterly goals", () => {
  test("a goal with key results over weeks", async () => {
    const app = await startApp();
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openSection(app, "Obiettivi", ".goals-page .goals-hero");
      await app.waitFor(".goals-empty");
      assert.equal(await app.script("return document.querySelector('[data-testid=goals-average]').textContent"), "—");
      assert.deepEqual(await texts(app, ".goals-runway__value"), Array(12).fill(""));

      // The method's explanation closes with Escape.
      await app.find(".goals-info-button").click();
      await app.waitFor("[role=dialog] .goals-info__list");
      await app.driver.actions().sendKeys(Key.ESCAPE).perform();
      await noDialog(app);

      await clickText(app, ".goals-editor button[type=submit]", "Salva goal");
      assert.equal(await message(app), "Titolo e metrica principale sono obbligatori.");

      await setField(app, "Titolo goal", TITLE, EDITOR);
      await setField(app, "Metrica principale", "Utenti paganti", EDITOR);
      await setField(app, "Attuale", "500", EDITOR);
      await setField(app, "Target", "2000", EDITOR);
      for (const label of ["Landing page", "Campagna newsletter"]) {
        await typeInto(app, ".goals-key-results__add input", label);
        await clickText(app, ".goals-key-results__add button", "Aggiungi");
      }
      await app.script("document.querySelector('.goals-key-result input[type=checkbox]').click()");
      await setWeek(app, 1, 80);
      await setWeek(app, 2, 60);
      await setWeek(app, 3, 70);
      await clickText(app, ".goals-editor button[type=submit]", "Salva goal");
      await eventually(async () => (await message(app)) === "Obiettivo creato. Puoi inserirne subito un altro.", { message: "the goal to be created", timeout: 20000 });
      assert.equal(await app.script("return document.querySelector('.goals-editor input').value"), "", "the editor is cleared for the next goal");

      await app.waitFor(".goals-card");
      assert.deepEqual(await texts(app, ".goals-card__progress"), ["25%"]);
      assert.deepEqual(await texts(app, ".goals-figures dd"), ["0/1", "3", "3/12"]);

      // The goal reopened: one more week and more users.
      await clickText(app, ".goals-card .goals-card__title", TITLE);
      await eventually(async () => (await app.script("return document.querySelector('.goals-editor input').value")) === TITLE, { message: "the goal in the editor", timeout: 20000 });
      await setField(app, "Attuale", "1000,5", EDITOR);
      await setWeek(app, 4, 90);
      await clickText(app, ".goals-editor button[type=submit]", "Salva goal");
      await eventually(async () => (await message(app)) === "Obiettivo aggiornato.", { message: "the goal to be updated", timeout: 20000 });
      await eventually(async () => (await texts(app, ".goals-card__progress"))[0] === "50%", { message: "the progress to follow", timeout: 20000 });
      assert.deepEqual(await texts(app, ".goals-figures dd"), ["0/1", "4", "4/12"]);
      assert.equal(await app.script("return document.querySelector('[data-testid=goals-average]').textContent"), "50%");

      const [stored] = await select(app, "SELECT current_value, key_results, weekly_tracking FROM quarter_goals WHERE title = $1", [TITLE]);
      assert.equal(stored.current_value, 1000.5);
      assert.deepEqual(
        JSON.parse(stored.key_results).map((result) => [result.label, result.completed]),
        [
          ["Landing page", true],
          ["Campagna newsletter", false],
        ],
      );
      assert.deepEqual(
        JSON.parse(stored.weekly_tracking)
          .filter((week) => week.completed)
          .map((week) => [week.week, week.progress]),
        [
          [1, 80],
          [2, 60],
          [3, 70],
          [4, 90],
        ],
      );
      await screenshots(app, "goals");
      await app.script("document.querySelector('.goals-editor').scrollIntoView()");
      await screenshots(app, "goals-editor");
    } finally {
      await app.stop();
    }
  });
});
