// Sync in the real window against the reference service: sign up from the footer, turn sync
// on (the account's first device makes its key), watch the footer pill change state, go
// through the sync settings' tabs, and set up two-factor authentication with its QR code and
// authenticator link.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { forgetAccount } from "./lib/account.mjs";
import { By, eventually, openedUrls, startApp } from "./lib/app.mjs";

const SERVICE_PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 1;
const SERVICE = `http://127.0.0.1:${SERVICE_PORT}`;
const frontend = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../frontend");
const PASSWORD = "Segreta#2026";

let app;
let service;

before(async () => {
  service = spawn("npx", ["tsx", "../fakes/service/main.ts", "--port", String(SERVICE_PORT)], { cwd: frontend, stdio: "ignore", detached: true });
  await eventually(async () => (await fetch(`${SERVICE}/__test/state`).catch(() => null))?.ok === true, { timeout: 60000, message: "the reference service" });
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
});

after(async () => {
  await forgetAccount(app);
  await app?.stop();
  if (service?.pid) {
    try {
      process.kill(-service.pid, "SIGTERM");
    } catch {
      // already gone
    }
  }
});

const click = async (css) => (await app.waitFor(css, 20000)).click();
const type = async (css, text) => (await app.waitFor(css, 20000)).sendKeys(text);
const footerStatus = () => app.script("return document.querySelector('[data-sync-status]')?.dataset.syncStatus ?? null");
const footerText = () => app.script("return document.querySelector('.sync-footer')?.textContent ?? ''");
const buttonWithText = async (text) => {
  const found = await eventually(
    async () => (await app.driver.findElements(By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`)))[0],
    { timeout: 20000, message: `the button "${text}"` },
  );
  return found;
};

test("turn sync on, follow the footer and the settings' tabs, set up two-factor", async () => {
  // Signing up from the footer's sign-in button.
  await click(".sync-footer--login");
  await (await buttonWithText("Crea Account")).click();
  await (await app.waitFor("#account-age-band option[value='adult']")).click();
  await type("input[name='email']", "ada@example.test");
  await type("input[name='password']", PASSWORD);
  await type("input[name='confirmation']", PASSWORD);
  await click(".account-submit");
  await eventually(async () => (await footerStatus()) === "disabled", { timeout: 30000, message: "the footer pill to show sync off" });
  await app.screenshot("sync-footer-off");

  // Activating: this account has per-device keys, so no password is asked for.
  await click("[data-sync-status]");
  await app.waitFor(".sync-activation .sync-dialog__title");
  await (await buttonWithText("Continua")).click();
  await app.waitFor("[data-key-state='keyed']", 30000);
  await eventually(async () => (await footerStatus()) === "ok", { message: "the footer pill to show sync on" });
  await app.screenshot("sync-settings-key");

  // Modules: switching the board on asks for a sync; "Sync now" runs it.
  await click("[data-tab='modules']");
  await click("input[data-module='kanban']");
  await eventually(async () => (await footerStatus()) === "pending", { message: "the footer pill to show changes waiting" });
  await app.screenshot("sync-settings-modules");
  await click(".sync-dialog__head-actions .btn-primary");
  await eventually(async () => (await footerText()).includes("Sincronizzato ora"), { timeout: 30000, message: "the footer to show the finished sync" });

  await click("[data-tab='devices']");
  await app.waitFor(".sync-badge");
  await app.screenshot("sync-settings-devices");
  await click("[data-tab='history']");
  await app.waitFor(".sync-history > li");
  await app.screenshot("sync-settings-history");
  await click("[data-tab='account']");
  await app.waitFor(".sync-panel .btn-danger");
  await app.driver.manage().window().setRect({ width: 1120, height: 760 });
  await app.screenshot("sync-settings-account-1120");
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  await click(".sync-settings .modal-close");
  await eventually(async () => (await app.script("return document.querySelector('.sync-settings') === null")) === true, { message: "the dialog to close" });
  await app.screenshot("sync-footer-synced");

  // Two-factor: the security section shows the QR code, the secret and the authenticator link.
  await click(".top-header__settings");
  await click("[data-settings-section='security']");
  await type(".two-factor input[type='password']", PASSWORD);
  await (await buttonWithText("Configura 2FA")).click();
  const qr = await app.waitFor("img.two-factor__qr", 20000);
  assert.match(await qr.getAttribute("src"), /^data:image\/png;base64,/);
  assert.ok((await qr.getAttribute("naturalWidth")) > 0, "the QR code was drawn");
  assert.match(await (await app.find(".two-factor__secret")).getText(), /^[A-Z2-7]{16,}$/);
  await app.screenshot("sync-two-factor-qr");
  await app.driver.manage().window().setRect({ width: 1120, height: 760 });
  await app.screenshot("sync-two-factor-qr-1120");
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  const before = openedUrls().length;
  await (await buttonWithTextLink("Apri in app authenticator")).click();
  await eventually(() => openedUrls().slice(before).some((url) => url.startsWith("otpauth://totp/")), { message: "the authenticator link to reach the desktop's handler" });
});

async function buttonWithTextLink(text) {
  return eventually(async () => (await app.driver.findElements(By.xpath(`//a[normalize-space(.)=${JSON.stringify(text)}]`)))[0], {
    timeout: 20000,
    message: `the link "${text}"`,
  });
}
