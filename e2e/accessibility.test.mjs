// The accessibility engine over the real window: every section with records in it, the
// settings panel, the onboarding and the sign-in dialog, in Italian and in English, and the
// assistant's panel signed in against the reference service. None may show a critical or
// serious violation (colour pairs the theme fixes aside, see lib/axe.mjs).
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { Key, clickText, eventually, startApp } from "./lib/app.mjs";
import { seriousViolations } from "./lib/axe.mjs";
import { SECTIONS, forEachTab, showSection, useSampleProfile } from "./lib/sections.mjs";
import { startService } from "./lib/service.mjs";

const LANGUAGES = ["it", "en"];

function report(found) {
  const failing = Object.entries(found).filter(([, violations]) => violations.length > 0);
  return failing.map(([where, violations]) => `${where}:\n${violations.join("\n")}`).join("\n\n");
}

async function setLanguage(app, language) {
  await app.script("window.__e2eStale = true; localStorage.setItem('kelvara.app-language', arguments[0]); location.reload();", language);
  await eventually(() => app.script("return !window.__e2eStale && document.documentElement.lang === arguments[0];", language), {
    timeout: 20000,
    message: `the page in ${language}`,
  });
}

async function check(app, found, where, context = null) {
  await app.still();
  found[where] = await seriousViolations(app, context);
  if (found[where].length > 0) console.log(`${where}:\n${found[where].join("\n")}`);
}

describe("accessibility", () => {
  let app;

  before(async () => {
    app = await startApp();
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
    await useSampleProfile(app);
  });

  after(async () => {
    await app?.script("localStorage.setItem('kelvara.app-language', 'it');").catch(() => {});
    await app?.stop();
  });

  test("every section, the settings, the onboarding and the sign-in dialog in both languages", async () => {
    const found = {};
    for (const language of LANGUAGES) {
      await setLanguage(app, language);
      for (const [section] of SECTIONS) {
        await showSection(app, section);
        await forEachTab(app, section, (tab) => check(app, found, tab === 1 ? `${language} ${section}` : `${language} ${section} tab ${tab}`));
      }

      // The task's detail, with its text editor.
      await showSection(app, "board");
      await app.script("document.querySelector('.task-card[data-task-id=\"sample-task\"] .task-card__open').click();");
      await app.waitFor("[role=dialog] [contenteditable]");
      await check(app, found, `${language} task detail`);
      await app.driver.actions().sendKeys(Key.ESCAPE).perform();
      await eventually(() => app.script("return document.querySelector('[data-modal-root]') === null"), { message: "the task's detail to close" });

      // The settings panel, section by section.
      await app.find(".top-header__settings").click();
      await app.waitFor(".settings-window");
      const items = await app.script("return [...document.querySelectorAll('.settings-sidebar__item')].map((b) => b.dataset.settingsSection);");
      assert.ok(items.length > 3, "the settings' sections");
      for (const item of items) {
        await app.script("document.querySelector(arguments[0]).click();", `.settings-sidebar__item[data-settings-section="${item}"]`);
        await app.waitFor(`.settings-section[data-settings-panel="${item}"]`);
        await eventually(() => app.script("return document.querySelector('.settings-section__loading') === null;"), { message: `the settings section ${item}` });
        await check(app, found, `${language} settings ${item}`);
      }

      // The onboarding, replayed from the settings: its language step and a slide.
      await app.script("document.querySelector('.settings-sidebar__item[data-settings-section=\"general\"]').click();");
      await clickText(app, ".settings-window button", language === "it" ? "Rivedi la presentazione" : "Replay the introduction");
      await app.waitFor(".onboarding .onboarding__language");
      await check(app, found, `${language} onboarding language`);
      await app.find(".onboarding__next").click();
      await app.waitFor(".onboarding__slide");
      await check(app, found, `${language} onboarding slide`);
      // Done signed out: the sign-in dialog opens, on both of its tabs.
      await app.find(".onboarding__skip").click();
      await app.waitFor(".account-dialog");
      await check(app, found, `${language} sign-in`);
      await clickText(app, ".account-tabs button", "Crea Account");
      await check(app, found, `${language} sign-up`);
      await app.find(".account-dialog__close").click();
      await eventually(() => app.script("return document.querySelector('.account-dialog') === null"), { message: "the sign-in dialog to close" });
    }
    const failing = report(found);
    assert.equal(failing, "", `violations found:\n${failing}`);
  });
});

describe("accessibility of the assistant", () => {
  let app;
  let service;

  before(async () => {
    service = await startService();
    await service.hook("POST", "/reset");
    const signIn = await service.register("a11y-e2e@example.test");
    app = await startApp();
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
    await showSection(app, "board");
    await app.script("window.__e2eStale = true; localStorage.setItem('kelvara.authState', arguments[0]); location.reload();", JSON.stringify(signIn));
    await eventually(() => app.script("return !window.__e2eStale && document.querySelector('.page-shell') !== null"), { timeout: 20000, message: "the page signed in" });
  });

  after(async () => {
    await app?.script("localStorage.removeItem('kelvara.authState'); localStorage.removeItem('kelvara_ai_consent_v1'); localStorage.setItem('kelvara.app-language', 'it');").catch(() => {});
    await app?.stop();
    await service?.stop();
  });

  test("the assistant's consent, chat list and chat in both languages", async () => {
    const found = {};
    for (const language of LANGUAGES) {
      await app.script("localStorage.removeItem('kelvara_ai_consent_v1');");
      await setLanguage(app, language);
      await showSection(app, "board");
      await app.find(".ai-floating-button").click();
      await app.waitFor(".ai-consent", 20000);
      await check(app, found, `${language} assistant consent`);
      await clickText(app, ".ai-consent button", language === "it" ? "Continua" : "Continue");
      await app.waitFor(".ai-history__new", 20000);
      await check(app, found, `${language} assistant chats`);
      await app.find(".ai-history__new").click();
      await app.waitFor(".ai-chat__suggestion", 20000);
      await check(app, found, `${language} assistant chat`);
      await app.driver.actions().sendKeys(Key.ESCAPE).perform();
      await eventually(() => app.script("return document.querySelector('.ai-panel') === null"), { message: "the panel to close" });
    }
    const failing = report(found);
    assert.equal(failing, "", `violations found:\n${failing}`);
  });
});
