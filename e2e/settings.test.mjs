// The settings panel and the legal pages in the real window: opening from the header, the
// language switched and back, the section kept between openings, a header page dragged in
// Customize, a database profile created and left again, and each legal page in both
// languages from the footer.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { By, eventually, startApp } from "./lib/app.mjs";

let app;
let driver;

const stored = (key) => app.script("return localStorage.getItem(arguments[0]);", key);
const text = (css) => app.script("return document.querySelector(arguments[0])?.textContent ?? null;", css);
const click = async (css) => (await app.waitFor(css)).click();

// Reloads the page (after `change` ran in it) and waits for the new page's shell.
async function reloaded(change) {
  await app.script("window.__e2eStale = true;");
  await change();
  await eventually(() => app.script("return !window.__e2eStale && document.querySelector('.page-shell') !== null && !document.querySelector('[data-first-frame]')"), {
    timeout: 20000,
    message: "the page to reload",
  });
}

// Waits until no animation runs (a window that is still scaling in moves under the pointer).
const still = () =>
  eventually(() => app.script("return document.getAnimations().every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity)"), {
    message: "animations to end",
  });

async function openSettings() {
  await click(".top-header__settings");
  await app.waitFor(".settings-window .settings-section .settings-section__header", 20000);
  await still();
}

async function closeSettings() {
  await click(".settings-window .modal-close");
  await eventually(() => app.script("return document.querySelector('.settings-window') === null"), { message: "the settings to close" });
}

async function chooseSection(id) {
  await click(`[data-settings-section="${id}"]`);
  await app.waitFor(`.settings-section[data-settings-panel="${id}"] .settings-section__header`);
}

// Presses on the row's handle, moves in small steps to above the target row's centre and releases.
async function dragRow(moved, target) {
  const handle = await app.find(`[data-page="${moved}"] .settings-page-row__handle`);
  await driver.executeScript("arguments[0].scrollIntoView({ behavior: 'instant', block: 'center' })", handle);
  const from = await (await app.find(`[data-page="${moved}"] .settings-page-row__handle`)).getRect();
  const to = await (await app.find(`[data-page="${target}"]`)).getRect();
  const start = { x: Math.round(from.x + from.width / 2), y: Math.round(from.y + from.height / 2) };
  const end = { x: start.x, y: Math.round(to.y + to.height / 4) };
  let actions = driver.actions({ async: true }).move({ x: start.x, y: start.y }).press();
  for (let step = 1; step <= 10; step++) {
    actions = actions.move({ x: start.x, y: Math.round(start.y + ((end.y - start.y) * step) / 10), duration: 30 });
  }
  await actions.pause(150).release().perform();
  await new Promise((resolve) => setTimeout(resolve, 400));
}

before(async () => {
  app = await startApp();
  driver = app.driver;
  await driver.manage().window().setRect({ width: 1480, height: 920 });
});
// The session's local storage is shared with the other test files: leave it as found.
after(async () => {
  await app
    ?.script(
      `for (const key of ["kelvara.app-language", "quorvel.header-section-order", "quorvel.header-section-visibility",
         "kelvara.databaseProfiles", "kelvara.activeDatabaseProfile"]) localStorage.removeItem(key);`,
    )
    .catch(() => {});
  await app?.stop();
});

describe("settings panel", () => {
  test("opens from the header, switches the language and back, and keeps the section shown last", async () => {
    await openSettings();
    assert.equal(await text(".settings-window .modal-card__title"), "Preferenze applicazione");
    assert.equal(await text('[aria-current="page"][data-settings-section]'), "Generali");
    await app.screenshot("settings-general-1480x920");

    await click(".settings-language__current");
    await click('[data-language="en"]');
    // The language's texts may load first.
    await eventually(async () => (await text(".settings-window .modal-card__title")) === "App preferences", {
      message: "the English texts",
    });
    assert.equal(await app.script("return document.querySelector('.settings-language__list')"), null);
    assert.equal(await stored("kelvara.app-language"), "en");
    assert.equal(await text('.top-header__entry[data-section="board"]'), "Board");
    await app.screenshot("settings-general-english");
    await click(".settings-language__current");
    await click('[data-language="it"]');
    await eventually(async () => (await text(".settings-window .modal-card__title")) === "Preferenze applicazione", {
      message: "the Italian texts",
    });
    assert.equal(await text('.top-header__entry[data-section="board"]'), "Bacheca");

    await chooseSection("security");
    await app.screenshot("settings-security");
    await chooseSection("customize");
    await closeSettings();
    await openSettings();
    assert.equal(await app.script("return document.querySelector('.settings-section').dataset.settingsPanel"), "customize");
    assert.equal(await text('[aria-current="page"][data-settings-section]'), "Personalizza");
  });

  test("drags board above the page before it in Customize: the order is stored, visibility unchanged", async () => {
    await app.waitFor('[data-page="board"]');
    const visibilityBefore = await stored("quorvel.header-section-visibility");
    const rows = () => app.script("return [...document.querySelectorAll('.settings-page-row')].map((row) => row.dataset.page)");
    const before = await rows();
    const at = before.indexOf("board");
    assert.ok(at > 0, "board is not the first row");
    const above = before[at - 1];
    await dragRow("board", above);
    const expected = [...before.slice(0, at - 1), "board", above, ...before.slice(at + 1)];
    await eventually(async () => JSON.stringify(await rows()) === JSON.stringify(expected), { message: "board to move up one place" });
    const order = JSON.parse(await stored("quorvel.header-section-order"));
    assert.ok(order.indexOf("board") < order.indexOf(above), "the stored order puts board first");
    assert.equal(await stored("quorvel.header-section-visibility"), visibilityBefore);
    assert.equal(await text('[data-page="board"] .settings-page-row__position'), String(at));
    await app.screenshot("settings-customize-1480x920");
    await driver.manage().window().setRect({ width: 1120, height: 760 });
    try {
      await still();
      await app.screenshot("settings-customize-1120x760");
    } finally {
      await driver.manage().window().setRect({ width: 1480, height: 920 });
    }
  });

  test("creates a profile from an empty name, reloads onto it, and switches back to the base profile", async () => {
    await chooseSection("general");
    const submit = await app.find(".settings-database__form button[type=submit]");
    await driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", submit);
    await reloaded(async () => {
      await submit.click();
      assert.match(await text(".settings-database .settings-note"), /^Database "Profilo 1" creato\. Ricarico l'app\.\.\.$/);
    });
    const profiles = JSON.parse(await stored("kelvara.databaseProfiles"));
    assert.deepEqual(profiles.map((profile) => profile.name), ["Base", "Profilo 1"]);
    assert.equal(await stored("kelvara.activeDatabaseProfile"), profiles[1].id);
    // The reloaded page opens the new profile's database and builds its schema.
    await eventually(
      async () => {
        const tables = await app.invoke("plugin:sql|select", {
          db: profiles[1].url,
          query: "SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND name = 'tasks'",
          values: [],
        });
        return tables.ok?.[0]?.n === 1;
      },
      { timeout: 20000, message: "the new profile's tables" },
    );

    await openSettings();
    assert.equal(await text('[data-fact="active-name"]'), "Profilo 1");
    assert.equal(await text('[data-fact="active-file"]'), profiles[1].url.slice("sqlite:".length));
    const base = await app.find('[data-profile="base"]');
    await driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", base);
    await app.screenshot("settings-database-profiles");
    assert.match(await base.getText(), /Database originale/);
    await reloaded(() => base.click());
    assert.equal(await stored("kelvara.activeDatabaseProfile"), "base");
    await openSettings();
    assert.equal(await text('[data-fact="active-name"]'), "Base");
    assert.equal(await app.script("return document.querySelector('[data-profile=\"base\"]').disabled"), true);
    await closeSettings();
  });
});

describe("legal pages", () => {
  const PAGES = {
    it: { privacy: "Privacy Policy di Kelvara", cookie: "Cookie Policy di Kelvara", terms: "Termini e Condizioni di Kelvara" },
    en: { privacy: "Kelvara Privacy Policy", cookie: "Kelvara Cookie Policy", terms: "Kelvara Terms and Conditions" },
  };

  for (const language of ["it", "en"]) {
    test(`each page from the footer in ${language === "it" ? "Italian" : "English"}, with no header entry active`, async () => {
      await reloaded(() => app.script("localStorage.setItem('kelvara.app-language', arguments[0]); location.reload();", language));
      for (const [page, title] of Object.entries(PAGES[language])) {
        await click(`.app-mini-footer__links [data-legal="${page}"]`);
        await eventually(async () => (await text(".legal-page h1")) === title, { message: `the ${page} page` });
        assert.equal(await app.script("return document.querySelector('.page-shell').dataset.section"), page);
        assert.equal(await app.script("return document.querySelectorAll('.top-header__entry[aria-current]').length"), 0);
        await app.screenshot(`legal-${page}-${language}`);
      }
      const updated = await text(".legal-page__updated");
      assert.equal(updated, language === "en" ? "Last updated: September 28, 2026" : "Ultimo aggiornamento: 28 settembre 2026");
      const links = await driver.findElement(By.css(".app-mini-footer__links")).getText();
      assert.match(links, language === "en" ? /Privacy\s*·\s*Cookie\s*·\s*Terms/ : /Privacy\s*·\s*Cookie\s*·\s*Termini/);
    });
  }
});
