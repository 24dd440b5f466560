// The account in the real window against the reference service: register with an age band,
// see the account card and the e-mail banner, verify the address through the service's
// outbox, turn two-factor authentication on, sign out, and sign in again with a code.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { clickButton as clickIn } from "./lib/account.mjs";
import { eventually, startApp } from "./lib/app.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const servicePort = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 1;
const serviceOrigin = `http://127.0.0.1:${servicePort}`;
const EMAIL = "ada@example.test";
const PASSWORD = "Segreta#2026";

let service;
let app;

async function hook(method, route, body) {
  const answer = await fetch(`${serviceOrigin}/__test${route}`, {
    method,
    headers: { "Content-Type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!answer.ok) throw new Error(`hook ${route}: ${answer.status}`);
  return answer.json();
}

const text = (css) => app.script("return document.querySelector(arguments[0])?.textContent ?? null;", css);
const exists = (css) => app.script("return document.querySelector(arguments[0]) !== null;", css);
const click = async (css) => (await app.waitFor(css)).click();

const clickButton = (label, within) => clickIn(app, label, within);

async function type(css, value) {
  const field = await app.waitFor(css);
  await field.clear();
  await field.sendKeys(value);
}

async function still() {
  await eventually(() => app.script("return document.getAnimations().every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity)"), { message: "animations to end" });
}

async function shot(name) {
  await still();
  await app.screenshot(name);
}

async function openSettingsOn(section) {
  if (!(await exists(".settings-window"))) await click(".top-header__settings");
  await click(`[data-settings-section="${section}"]`);
  await app.waitFor(`.settings-section[data-settings-panel="${section}"] .settings-section__header`);
}

before(async () => {
  service = spawn(process.execPath, ["--import", "tsx", "../fakes/service/main.ts", "--port", String(servicePort)], {
    cwd: path.join(root, "frontend"),
    stdio: ["ignore", "ignore", "inherit"],
  });
  await eventually(async () => (await fetch(`${serviceOrigin}/__test/clock`)).ok, { timeout: 30000, message: "the reference service" });
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
});

// The session's local storage is shared with the other test files: leave it as found.
after(async () => {
  await app
    ?.script(`for (const key of ["kelvara.authState", "kelvara.age.policy.v1", "kelvara.sync.accountId"]) localStorage.removeItem(key);`)
    .catch(() => {});
  await app?.stop();
  service?.kill("SIGTERM");
});

test("register, verify the address, turn on two-factor, sign out and in again with a code", async () => {
  await openSettingsOn("general");
  await clickButton("Accedi", ".account-card");
  await app.waitFor(".account-dialog");
  await shot("account-dialog-login");

  await clickButton("Crea Account", ".account-tabs");
  const band = await app.waitFor("#account-age-band");
  await band.sendKeys("18");
  await type('.account-dialog input[name="name"]', "Ada");
  await type('.account-dialog input[name="email"]', EMAIL);
  await type('.account-dialog input[name="password"]', "segreta1");
  assert.deepEqual(
    await app.script("return [...document.querySelectorAll('.account-rules li')].map((li) => li.dataset.met);"),
    ["true", "false", "true", "false"],
  );
  await type('.account-dialog input[name="password"]', PASSWORD);
  await type('.account-dialog input[name="confirmation"]', PASSWORD);
  await shot("account-dialog-register");
  await click(".account-dialog .account-submit");
  await eventually(async () => !(await exists(".account-dialog")), { timeout: 15000, message: "the dialog to close" });

  await eventually(async () => (await text(".account-card__email")) === EMAIL, { message: "the account card" });
  await eventually(() => exists(".account-banner"), { timeout: 15000, message: "the e-mail banner" });
  await eventually(async () => (await text(".account-card__devices")) === "Dispositivi collegati: 1", { message: "the device count" });
  await shot("account-card");
  await app.driver.manage().window().setRect({ width: 1120, height: 760 });
  await shot("account-card-small");
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });

  await clickButton("Invia email di verifica", ".account-banner");
  await eventually(async () => (await text(".account-banner .account-hint"))?.startsWith("Ti abbiamo inviato"), { message: "the sent note" });
  const { messages } = await hook("GET", `/outbox?to=${EMAIL}`);
  assert.equal(messages.length, 1);
  assert.equal((await fetch(messages[0].link)).status, 200);
  // Back from the mail, the window gets the focus again and asks at once.
  await app.script("window.dispatchEvent(new Event('focus'));");
  await eventually(async () => !(await exists(".account-banner")), { timeout: 25000, message: "the banner to go once verified" });

  await openSettingsOn("security");
  await type('.two-factor input[name="accountPassword"]', PASSWORD);
  await clickButton("Configura 2FA", ".two-factor");
  await app.waitFor(".two-factor__qr");
  await shot("account-two-factor-setup");
  await type('.two-factor input[name="totpCode"]', (await hook("GET", `/totp?email=${EMAIL}`)).code);
  await clickButton("Attiva 2FA", ".two-factor");
  await eventually(async () => (await text(".two-factor__backup"))?.includes("Codici di backup"), { message: "the backup codes" });
  await clickButton("Ho salvato i codici", ".two-factor");

  await openSettingsOn("general");
  await clickButton("Esci dall'account", ".account-card");
  await eventually(async () => (await text(".account-card"))?.includes("Accedi"), { message: "the signed-out card" });
  assert.equal(await app.script("return localStorage.getItem('kelvara.authState');"), null);

  await clickButton("Accedi", ".account-card");
  await type('.account-dialog input[name="email"]', EMAIL);
  await type('.account-dialog input[name="password"]', PASSWORD);
  await click(".account-dialog .account-submit");
  await eventually(async () => (await text(".account-step")) === "Passaggio 2 di 2", { timeout: 15000, message: "the second step" });
  await shot("account-dialog-totp");
  await hook("POST", "/clock", { advanceSeconds: 30 });
  await type('.account-dialog input[name="totp"]', (await hook("GET", `/totp?email=${EMAIL}`)).code);
  await clickButton("Verifica e accedi", ".account-dialog");
  await eventually(async () => (await text(".account-card__email")) === EMAIL, { timeout: 15000, message: "signed in again" });
  await shot("account-signed-in-again");
});
