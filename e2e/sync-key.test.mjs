// The sync key tab in the real window when another computer of the account has started its
// sync again under a new key: this window's key is no longer the account's, the tab offers to
// unlock the new key (or start again) instead of waiting for ever, and the recovery code made
// on the other computer brings this window back to "synced".
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import { forgetAccount } from "./lib/account.mjs";
import { By, clickText, eventually, startApp } from "./lib/app.mjs";
import { startService } from "./lib/service.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const { tsImport } = await import(pathToFileURL(path.join(here, "../frontend/node_modules/tsx/dist/esm/api/index.mjs")).href);
const { OtherDevice } = await tsImport("./lib/other-device.ts", import.meta.url);

const EMAIL = "ada@example.test";
const PASSWORD = "Segreta#2026";

let app;
let service;

before(async () => {
  service = await startService();
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
});

after(async () => {
  await forgetAccount(app);
  await app?.stop();
  await service?.stop();
});

const click = async (css) => (await app.waitFor(css, 20000)).click();
const type = async (css, text) => (await app.waitFor(css, 20000)).sendKeys(text);
const footerStatus = () => app.script("return document.querySelector('[data-sync-status]')?.dataset.syncStatus ?? null");
const footerText = () => app.script("return document.querySelector('.sync-footer__text')?.textContent ?? ''");
const buttonWithText = (text) =>
  eventually(async () => (await app.driver.findElements(By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`)))[0], {
    timeout: 20000,
    message: `the button "${text}"`,
  });

async function shot(name) {
  await app.still();
  await app.screenshot(name);
}

test("after another computer resets the key, the key tab unlocks the new key with its recovery code and syncs", async () => {
  // Signing up here: this window is the account's first device.
  await click(".sync-footer--login");
  await (await buttonWithText("Crea Account")).click();
  await (await app.waitFor("#account-age-band option[value='adult']")).click();
  await type("input[name='email']", EMAIL);
  await type("input[name='password']", PASSWORD);
  await type("input[name='confirmation']", PASSWORD);
  await click(".account-submit");
  await eventually(async () => (await footerStatus()) === "disabled", { timeout: 30000, message: "the footer pill to show sync off" });

  // The other computer signs in and is confirmed by mail; then sync goes on here with the first key.
  const other = await OtherDevice.signIn(service, EMAIL, PASSWORD);
  await click("[data-sync-status]");
  await (await buttonWithText("Continua")).click();
  await app.waitFor("[data-key-state='keyed']", 30000);
  await eventually(async () => (await footerStatus()) === "ok", { timeout: 30000, message: "sync on" });
  await click("[data-tab='modules']");
  await click("input[data-module='kanban']");
  await clickText(app, ".sync-dialog__head-actions button", "Sincronizza ora");
  await eventually(async () => (await footerText()).includes("Sincronizzato ora"), { timeout: 30000, message: "the first sync" });

  // There, the person starts again under a new key and keeps its recovery code.
  const { keyId, recoveryCode } = await other.resetKey();

  // Here, the next sync finds this window's key is no longer the account's.
  await clickText(app, ".sync-dialog__head-actions button", "Sincronizza ora");
  await eventually(async () => (await footerStatus()) === "error", { timeout: 30000, message: "the footer to ask for the key" });
  await click("[data-tab='key']");
  await app.waitFor("[data-key-state='mismatch']", 30000);
  await app.waitFor(".sync-key-panel input[name='recoveryCode']");
  await buttonWithText("Cancella i dati sul server e ricomincia");
  await shot("sync-key-mismatch");

  // The recovery code typed loosely, as a person copies it.
  await type(".sync-key-panel input[name='recoveryCode']", recoveryCode.toLowerCase().replaceAll("-", " "));
  await (await buttonWithText("Sblocca con il codice")).click();
  await app.waitFor("[data-key-state='keyed']", 30000);
  let footer = null;
  await eventually(
    async () => {
      footer = { status: await footerStatus(), text: await footerText() };
      return footer.status === "ok" && footer.text.includes("Sincronizzato ora");
    },
    { timeout: 30000, message: "the footer to show the finished sync" },
  ).catch((error) => {
    throw new Error(`${error.message}; the footer showed ${JSON.stringify(footer)}`);
  });
  await shot("sync-key-unlocked-again");

  const state = await service.hook("GET", "/state");
  const devices = Object.values(state.devices).filter((device) => device.syncKeyId === keyId);
  assert.equal(devices.length, 2, "both computers hold the account's new key");
});
