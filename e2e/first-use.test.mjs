// A first start used with the keyboard at the smallest window: the onboarding keeps Tab and
// Enter to itself, and the sign-up dialog it opens shows each failure where the person is
// looking, with the focus on it.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { Key, clickText, eventually, startApp } from "./lib/app.mjs";
import { onboardingReady } from "./lib/guidance.mjs";
import { chooseOption, typeField } from "./lib/page.mjs";
import { startService } from "./lib/service.mjs";

const EMAIL = "primo-uso@example.test";

/** Where focus stands: inside the onboarding, the section shown and the header's state. */
const focusState = (app) =>
  app.script(
    `const active = document.activeElement;
     return { inOnboarding: Boolean(active && active.closest(".onboarding")), section: document.querySelector(".page-shell").dataset.section,
       headerInert: Boolean(document.querySelector(".top-header").closest("[inert]")), what: active ? active.outerHTML.slice(0, 80) : null };`,
  );

/** Whether the element stands wholly inside the window and inside the dialog's visible part. */
const inSight = (app, css) =>
  app.script(
    `const el = document.querySelector(arguments[0]);
     const card = el && el.closest(".modal-card");
     if (!el || !card) return false;
     const box = el.getBoundingClientRect(), view = card.getBoundingClientRect();
     return box.height > 0 && box.top >= Math.max(view.top, 0) - 1 && box.bottom <= Math.min(view.bottom, innerHeight) + 1;`,
    css,
  );

describe("first use with the keyboard", () => {
  let app;
  let service;

  before(async () => {
    service = await startService();
    await service.hook("POST", "/reset");
    await service.register(EMAIL);
    app = await startApp({ firstRun: true });
    await app.driver.manage().window().setRect({ width: 1120, height: 760 });
  });

  after(async () => {
    await app?.stop();
    await service?.stop();
  });

  test("the onboarding keeps Tab inside, and Enter never reaches the header behind it", async () => {
    await onboardingReady(app);
    await app.still();
    const start = await focusState(app);
    assert.equal(start.section, "home");
    assert.ok(start.headerInert, "the header behind the onboarding is inert");
    for (const [key, presses] of [
      [Key.TAB, 14],
      [Key.chord(Key.SHIFT, Key.TAB), 14],
    ]) {
      for (let press = 0; press < presses; press += 1) {
        await app.driver.actions().sendKeys(key).perform();
        const state = await focusState(app);
        assert.ok(state.inOnboarding, `focus left the onboarding after ${press + 1} presses: ${state.what}`);
      }
    }
    // Enter acts only on the onboarding's own buttons: Tab to "Avanti" and press it.
    await eventually(
      async () => {
        await app.driver.actions().sendKeys(Key.TAB).perform();
        return app.script("return document.activeElement?.classList.contains('onboarding__next');");
      },
      { message: "Tab to reach the next button" },
    );
    await app.driver.actions().sendKeys(Key.ENTER).perform();
    await app.waitFor(".onboarding__slide");
    const after = await focusState(app);
    assert.equal(after.section, "home");
    assert.ok(after.inOnboarding, "focus stays in the onboarding on the first slide");
    await app.screenshot("first-use-onboarding-keyboard-1120x760");
    await app.find(".onboarding__skip").click();
  });

  test("a sign-up failure shows beside Crea Account and takes the focus", async () => {
    // Done signed out, the onboarding opens the sign-in dialog.
    await app.waitFor(".account-dialog", 20000);
    await clickText(app, ".account-tabs button", "Crea Account");
    await chooseOption(app, "Fascia d'età", "18 anni o più");
    await typeField(app, "Email", EMAIL);
    await typeField(app, "Password", "Segreta#2026");
    await typeField(app, "Conferma Password", "Segreta#2027");

    const submit = async () => {
      const button = await app.find(".account-submit");
      await app.script("arguments[0].scrollIntoView({ block: 'center' });", button);
      await button.click();
    };
    const errorShown = async (message) => {
      await eventually(async () => (await app.script("return document.querySelector('.account-dialog__error')?.textContent ?? null")) === message, {
        message: `the error "${message}"`,
      });
      assert.ok(await inSight(app, ".account-dialog__error"), "the error stands in the visible part of the dialog");
      assert.ok(await inSight(app, ".account-submit"), "next to the button that failed");
      assert.ok(await app.script("return document.activeElement?.classList.contains('account-dialog__error');"), "the error has the focus");
    };

    // Checked in the dialog: the confirmation differs.
    await submit();
    await errorShown("Le password non coincidono.");
    await app.screenshot("first-use-sign-up-error-1120x760");

    // Answered by the service: the address is taken. The same failure twice still comes into sight.
    await typeField(app, "Conferma Password", "Segreta#2026");
    for (let attempt = 0; attempt < 2; attempt += 1) {
      await app.script("document.querySelector('.account-dialog').scrollTop = 0;");
      await submit();
      await errorShown("Email già registrata. Prova ad accedere.");
    }
    await app.find(".account-dialog__close").click();
  });
});
