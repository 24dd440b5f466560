// A user's tracker in the real window: a day filled in the dialog (weight with a comma,
// habits, sleep, a symptom, a photo from a file), the timer started and kept across a
// restart, measurements with their trend, the dashboard and the photo archive of the month.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, test } from "node:test";

import { By, Key, clickText, eventually, selectRows as select, startApp } from "./lib/app.mjs";

const DB = "sqlite:quorvel.db";
const SIZES = [
  ["wide", 1480, 920],
  ["small", 1120, 760],
];



const noDialog = (app) =>
  eventually(async () => app.script("return document.querySelector('[data-modal-root]') === null"), { message: "the dialogs to close" });

const dialogCount = (app) => app.script("return document.querySelectorAll('[data-modal-root]').length");

async function screenshots(app, name) {
  for (const [size, width, height] of SIZES) {
    await app.driver.manage().window().setRect({ width, height });
    await new Promise((resolve) => setTimeout(resolve, 400));
    await app.screenshot(`tracker-${name}-${size}`);
  }
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
}

async function openSection(app, label, ready) {
  await clickText(app, ".top-header button", label);
  await app.waitFor(ready, 20000);
}

const mode = (app, label) => clickText(app, ".tracker-page__modes [role=tab]", label);

// Types into the labelled field of the open dialog (the field whose label text starts with `label`).
async function typeInto(app, scope, label, text) {
  const field = await eventually(
    async () =>
      (await app.driver.findElements(By.xpath(`${scope}//label[.//span[starts-with(normalize-space(.), "${label}")]]//input`)))[0],
    { message: `the field ${label}` },
  );
  await field.clear();
  await field.sendKeys(text);
}

function picture() {
  const dir = mkdtempSync(join(tmpdir(), "kelvara-e2e-photo-"));
  const file = join(dir, "progressi.png");
  execFileSync("convert", ["-size", "640x480", "gradient:#6d5cff-#00a884", file]);
  return file;
}

describe("tracker", () => {
  test("a day, the timer, measurements, the dashboard and the photos, kept across a restart", async () => {
    let app = await startApp();
    let today;
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openSection(app, "Tracker", ".tracker-calendar .tracker-row");
      today = await app.script(
        "const d = new Date(); return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;",
      );

      // Today's row is in the middle of the calendar; open it.
      await app.waitFor('.tracker-calendar[aria-busy="false"]', 20000);
      await app.find(`.tracker-row[data-date="${today}"] .tracker-row__open`).click();
      await app.waitFor(".tracker-day .tracker-habit", 20000);
      const day = "//div[contains(@class,'tracker-day')]";
      await typeInto(app, day, "Peso", "72,4");
      await clickText(app, ".tracker-habit span", "Lettura");
      await clickText(app, ".tracker-habit span", "Meditazione");
      await eventually(async () => (await select(app, "SELECT weight_kg, read_book, meditation FROM tracker_entries WHERE date = $1", [today]))[0]?.meditation === 1, {
        message: "the day saved by itself",
      });
      assert.deepEqual(await select(app, "SELECT weight_kg, read_book FROM tracker_entries WHERE date = $1", [today]), [{ weight_kg: 72.4, read_book: 1 }]);

      // Sleep from 23:30 to 07:00.
      await clickText(app, ".tracker-day__summary-button strong", "Aggiungi il sonno");
      await app.waitFor(".tracker-sleep");
      for (const [index, time] of [[0, "23:30"], [1, "07:00"]]) {
        await app.scriptInTask(
          `const input = document.querySelectorAll(".tracker-sleep input[type=time]")[arguments[0]];
           Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, arguments[1]);
           input.dispatchEvent(new Event("input", { bubbles: true }));`,
          index,
          time,
        );
      }
      await eventually(async () => (await app.find(".tracker-sleep__duration output").getText()) === "7h 30m", { message: "7h 30m of sleep" });
      await app.screenshot("tracker-sleep-dialog");
      await clickText(app, ".tracker-sleep .modal-button", "Salva");
      await eventually(async () => (await dialogCount(app)) === 1, { message: "the sleep dialog to close" });

      // A symptom, then Escape closes only the symptoms dialog.
      await clickText(app, ".tracker-day__summary-button strong", "Come ti senti?");
      await app.waitFor(".tracker-symptoms");
      await clickText(app, ".tracker-symptom span", "Mal di testa");
      await app.find('.tracker-intensity button[aria-label$="3 su 5"]').click();
      await clickText(app, ".tracker-symptoms .modal-button", "Salva");
      await eventually(async () => (await dialogCount(app)) === 1, { message: "the symptoms dialog to close" });

      // A photo from a file.
      await app.find(".tracker-day__photo-add input[type=file]").sendKeys(picture());
      await eventually(async () => app.script("return document.querySelector('.tracker-day__photo img')?.naturalWidth ?? 0"), {
        timeout: 20000,
        message: "the photo shown",
      });
      const [photo] = await select(app, "SELECT substr(image_data_url, 1, 23) AS prefix FROM tracker_images WHERE date = $1", [today]);
      assert.equal(photo.prefix, "data:image/webp;base64,");
      await screenshots(app, "day-dialog");
      await app.driver.switchTo().activeElement().sendKeys("\uE00C"); // Escape
      await noDialog(app);
      await eventually(async () => (await app.find(`.tracker-row[data-date="${today}"] .tracker-row__weight`).getText()) === "72,4 kg", {
        message: "the row's weight",
      });
      await screenshots(app, "calendar");

      // An earlier measurement, read by the measurements' loader at the next start.
      await app.invoke("plugin:sql|execute", {
        db: DB,
        query: "INSERT INTO measurement_entries (date, bicep_left, bicep_right, chest, waist, updated_at) VALUES ('2026-01-05', 34, 34, 100, 84, $1)",
        values: [new Date().toISOString()],
      });

      // The timer starts and is left running.
      await mode(app, "Time Durnix");
      await app.waitFor(".time-durnix__start");
      await eventually(async () => (await app.find(".time-durnix__start").isEnabled()), { message: "a category to start with" });
      await app.find(".time-durnix__start").click();
      await app.waitFor(".time-durnix__timer.is-live");
      // The web view writes local storage to disk shortly after a change; let it before closing.
      await new Promise((resolve) => setTimeout(resolve, 1500));
    } finally {
      await app.stop();
    }

    app = await startApp();
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openSection(app, "Tracker", ".tracker-calendar .tracker-row");
      await eventually(async () => (await app.find(`.tracker-row[data-date="${today}"] .tracker-row__weight`).getText()) === "72,4 kg", {
        message: "the day after the restart",
      });
      const details = await app.find(`.tracker-row[data-date="${today}"] .tracker-row__details`).getText();
      assert.match(details, /1 sintomo/);
      assert.match(details, /7h 30m · Sonno/);
      assert.match(details, /1 foto/);
      assert.equal((await app.driver.findElements(By.css(`.tracker-row[data-date="${today}"] .tracker-chip`))).length, 2);

      // The timer still runs, from its first start; stopping it stores the block shown in the week.
      await mode(app, "Time Durnix");
      await app.waitFor(".time-durnix__timer.is-live");
      const elapsed = await app.find(".time-durnix__elapsed strong").getText();
      assert.match(elapsed, /^0:\d\d:\d\d$/);
      assert.notEqual(elapsed, "0:00:00");
      await app.find(".time-durnix__note input").sendKeys("deep work");
      await app.find(".time-durnix__stop").click();
      await app.waitFor(".time-durnix__start");
      await eventually(async () => (await app.driver.findElements(By.css(`.time-durnix__row[data-date="${today}"] .time-durnix__block`))).length === 1, {
        message: "the block in the week",
      });
      const [block] = await select(app, "SELECT date, note, activity_id FROM time_durnix_blocks");
      assert.deepEqual(block, { date: today, note: "deep work", activity_id: "00000000-0000-4000-8000-000000000301" });
      assert.equal(await app.script(`return localStorage.getItem("kelvara.timeDurnix.activeTimer")`), null);
      await screenshots(app, "time");

      await mode(app, "Dashboard");
      await app.waitFor(".tracker-dashboard[data-loaded]");
      const figures = await app.script("return [...document.querySelectorAll('.tracker-figure')].map((el) => el.textContent)");
      assert.match(figures[0], /^Giorni compilati1\//);
      assert.match(figures[4], /72,4 kg/);
      await screenshots(app, "dashboard");

      await mode(app, "Immagini");
      await app.waitFor(`.tracker-archive__date[data-date="${today}"] .tracker-archive__photo img`);
      await screenshots(app, "images");
      await app.find(".tracker-archive__photo").click();
      await app.waitFor(".tracker-preview");
      await app.scriptInTask(
        `const select = document.querySelector(".tracker-preview select");
         select.value = [...select.options].find((option) => option.textContent === "Progressi").value;
         select.dispatchEvent(new Event("change", { bubbles: true }));`,
      );
      await eventually(async () => (await select(app, "SELECT t.name FROM tracker_images i JOIN tracker_image_tags t ON t.id = i.tag_id"))[0]?.name === "Progressi", {
        message: "the photo tagged",
      });
      await app.driver.switchTo().activeElement().sendKeys("\uE00C"); // Escape
      await noDialog(app);

      // Today's measurements, with a comma; the earlier row gives the trend.
      await openSection(app, "Misurazioni", ".measurements-entry");
      const card = (metric) => `//fieldset[@data-metric="${metric}"]`;
      await typeInto(app, card("bicep"), "Sinistro", "35,5");
      await typeInto(app, card("chest"), "Valore", "101");
      await typeInto(app, card("waist"), "Valore", "82,5");
      assert.equal(await app.find('[data-metric="bicep"] input[disabled]').getAttribute("value"), "35,5");
      await app.find(".measurements-entry__save").click();
      await eventually(async () => (await select(app, "SELECT bicep_left, bicep_right, waist FROM measurement_entries WHERE date = $1", [today])).length === 1, {
        message: "the measurements stored",
      });
      assert.deepEqual(await select(app, "SELECT bicep_left, bicep_right, waist FROM measurement_entries WHERE date = $1", [today]), [
        { bicep_left: 35.5, bicep_right: 35.5, waist: 82.5 },
      ]);
      await screenshots(app, "measurements-entry");
      await clickText(app, ".measurements-page [role=tab]", "Dashboard");
      await eventually(async () => (await app.find('.measurements-trend[data-metric="waist"] .measurements-trend__badge').getText()) === "In miglioramento", {
        message: "the waist improving",
      });
      assert.equal(await app.find('.measurements-trend[data-metric="chest"] .measurements-trend__badge').getText(), "In miglioramento");
      await screenshots(app, "measurements-dashboard");
      await clickText(app, ".measurements-page [role=tab]", "Elenco");
      await eventually(async () => (await app.driver.findElements(By.css(".measurements-list li"))).length === 2, { message: "two rows in the list" });
      await screenshots(app, "measurements-list");
    } finally {
      await app.stop();
    }
  });

  test("a photo deleted from its preview leaves the preview and the day without an error", async () => {
    const app = await startApp();
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openSection(app, "Tracker", ".tracker-calendar .tracker-row");
      await app.waitFor('.tracker-calendar[aria-busy="false"]', 20000);
      // A day of this month other than today, which the other test fills in.
      const date = await app.script(
        "const d = new Date(); const day = d.getDate() === 3 ? 4 : 3; return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(day).padStart(2, '0')}`;",
      );
      await app.waitFor(`.tracker-row[data-date="${date}"] .tracker-row__open`, 20000);
      await app.find(`.tracker-row[data-date="${date}"] .tracker-row__open`).click();
      await app.waitFor(".tracker-day .tracker-day__photo-add", 20000);
      await app.find(".tracker-day__photo-add input[type=file]").sendKeys(picture());
      await app.waitFor(".tracker-day__photo img", 20000);
      await app.find(".tracker-day__photo").click();
      await app.waitFor(".tracker-preview");
      await clickText(app, ".tracker-preview button", "Elimina");
      await eventually(async () => app.script("return document.querySelector('.tracker-preview') === null"), { message: "the preview to close" });
      await eventually(async () => app.script("return document.querySelector('.tracker-day__photo') === null"), { message: "the photo off the day" });
      assert.deepEqual(await select(app, "SELECT id FROM tracker_images WHERE date = $1", [date]), []);
      assert.equal(await app.script("return document.querySelector('.error-banner')"), null);
      await app.screenshot("tracker-photo-deleted-1480x920");
    } finally {
      await app.stop();
    }
  });

  test("a photo tag renamed in its dialog: Enter stores the name, closing after typing stores it too, reopened it shows", async () => {
    const app = await startApp();
    const name = `Viaggi ${Date.now().toString(36)}`;
    const tags = ".tracker-tags";
    const openTags = async () => {
      await app.find(".top-header__settings").click();
      await app.waitFor('.settings-window [data-settings-section="tracker"]', 20000);
      await app.find('.settings-window [data-settings-section="tracker"]').click();
      await clickText(app, '.settings-window [data-settings-panel="tracker"] .tracker-settings button', "Gestisci tag");
      await app.waitFor(tags, 20000);
    };
    const storedName = async (id) => (await select(app, "SELECT name FROM tracker_image_tags WHERE id = $1", [id]))[0]?.name;
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openTags();
      await typeInto(app, "//*[contains(@class, 'tracker-tags')]", "Nuovo tag", name);
      await clickText(app, ".tracker-tags button", "Aggiungi tag");
      const id = await eventually(async () => (await select(app, "SELECT id FROM tracker_image_tags WHERE name = $1", [name]))[0]?.id, { message: "the new tag stored" });
      const field = async () => app.find(`.tracker-tags [data-tag-id="${id}"] input[type=text]`);
      await app.waitFor(`.tracker-tags [data-tag-id="${id}"] input[type=text]`);

      await (await field()).sendKeys(" estate", Key.ENTER);
      await eventually(async () => (await storedName(id)) === `${name} estate`, { message: "the name stored on Enter" });
      assert.equal(await (await field()).getAttribute("value"), `${name} estate`);

      // Typed and closed at once: leaving the field stores it, and the dialog closes without a question.
      await (await field()).sendKeys(" 2026");
      await app.find(".tracker-tags .modal-close").click();
      await eventually(async () => app.script("return document.querySelector('.tracker-tags') === null"), { message: "the tags dialog to close" });
      assert.equal(await app.script("return document.querySelector('.unsaved-prompt')"), null);
      await eventually(async () => (await storedName(id)) === `${name} estate 2026`, { message: "the name stored on closing" });
      assert.equal(await app.script("return document.querySelector('.error-banner')"), null);

      await app.find(".settings-window .modal-close").click();
      await noDialog(app);
      await openTags();
      assert.equal(await (await field()).getAttribute("value"), `${name} estate 2026`);
      await app.screenshot("tracker-photo-tags-1480x920");
    } finally {
      await app.stop();
    }
  });
});
