// The signed-in account in the real window over time, against the reference service and a
// stand-in for Google: the account card shows the address at once after a Google sign-up,
// and still lists the devices after the shell's token timer has renewed the token twice
// (with the page's and the service's clocks moved on by the test).
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import { clickButton as clickIn, forgetAccount } from "./lib/account.mjs";
import { eventually, openedUrls, startApp } from "./lib/app.mjs";
import { advanceClocks, installPageClock } from "./lib/page-clock.mjs";
import { startService } from "./lib/service.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const { tsImport } = await import(pathToFileURL(path.join(here, "../frontend/node_modules/tsx/dist/esm/api/index.mjs")).href);
const { startGoogleFake } = await tsImport("../fakes/google/server.ts", import.meta.url);

// The test build's Google client and sign-in addresses (scripts/test-cmake-args).
const GOOGLE_CLIENT_ID = "kelvara-test.apps.googleusercontent.com";
const GOOGLE_PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 6;
const PASSWORD = "Segreta#2026";
const TOKEN_TIMER_MS = 720_000;

let google;
let service;
let app;

before(async () => {
  google = await startGoogleFake({ port: GOOGLE_PORT, clientId: GOOGLE_CLIENT_ID });
  service = await startService(["--google-client-id", GOOGLE_CLIENT_ID, "--google-certs-url", google.certsUrl]);
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
});

after(async () => {
  await forgetAccount(app);
  await app?.stop();
  await service?.stop();
  await google?.close();
});

const text = (css) => app.script("return document.querySelector(arguments[0])?.textContent ?? null;", css);
const exists = (css) => app.script("return document.querySelector(arguments[0]) !== null;", css);
const click = async (css) => (await app.waitFor(css)).click();

const clickButton = (label, within) => clickIn(app, label, within);

async function type(css, value) {
  const field = await app.waitFor(css);
  await field.clear();
  await field.sendKeys(value);
}

async function shot(name) {
  await app.still();
  await app.screenshot(name);
}

async function openSettingsOn(section) {
  if (!(await exists(".settings-window"))) await click(".top-header__settings");
  await click(`[data-settings-section="${section}"]`);
  await app.waitFor(`.settings-section[data-settings-panel="${section}"] .settings-section__header`);
}

async function signUpInDialog(register) {
  await openSettingsOn("general");
  await clickButton("Accedi", ".account-card");
  await app.waitFor(".account-dialog");
  await clickButton("Crea Account", ".account-tabs");
  await (await app.waitFor("#account-age-band option[value='adult']")).click();
  await register();
  await eventually(async () => !(await exists(".account-dialog")), { timeout: 30000, message: "the dialog to close" });
}

async function signOut() {
  await openSettingsOn("general");
  await clickButton("Esci dall'account", ".account-card");
  await eventually(async () => (await text(".account-card"))?.includes("Accedi"), { timeout: 15000, message: "the signed-out card" });
}

const devicesListed = () => eventually(async () => (await text(".account-card__devices")) === "Dispositivi collegati: 1", { timeout: 20000, message: "the device count" });

test("the account card shows the address as soon as a Google sign-up ends", async () => {
  google.consent = { identity: { sub: "google-gina", email: "Gina@Example.test", name: "Gina" } };
  await signUpInDialog(async () => {
    const before = openedUrls().length;
    await clickButton("Registrati con Google", ".account-dialog");
    // The browser the app opened signs in at once and comes back to the app's loopback address.
    const consentPage = await eventually(() => openedUrls().slice(before).find((url) => url.startsWith(`http://127.0.0.1:${GOOGLE_PORT}/o/oauth2/v2/auth?`)), {
      timeout: 20000,
      message: "Google's consent page in the browser",
    });
    const consent = await fetch(consentPage, { redirect: "manual" });
    const back = await fetch(consent.headers.get("location"));
    assert.equal(back.status, 200);
  });
  await eventually(async () => (await text(".account-card__email")) === "gina@example.test", { timeout: 20000, message: "the address on the card" });
  assert.equal(await text(".account-card__facts dd"), "gina@example.test");
  await devicesListed();
  await shot("account-card-after-google");
  await signOut();
});

test("the account card still lists the devices after the token timer has renewed the token twice", async () => {
  await installPageClock(app);
  await signUpInDialog(async () => {
    await type('.account-dialog input[name="email"]', "ada.timer@example.test");
    await type('.account-dialog input[name="password"]', PASSWORD);
    await type('.account-dialog input[name="confirmation"]', PASSWORD);
    await click(".account-dialog .account-submit");
  });
  await devicesListed();
  const tokens = [await app.script("return JSON.parse(localStorage.getItem('kelvara.authState')).accessToken;")];

  for (const round of [1, 2]) {
    // The timer falls due and renews the token; then time goes on past the old token's expiry.
    await advanceClocks(app, service, TOKEN_TIMER_MS / 1000 - (round === 1 ? 0 : 200));
    await eventually(async () => (await app.script("return window.__pageClock.fired(arguments[0]);", TOKEN_TIMER_MS)) === round, { message: `renewal ${round}` });
    await eventually(async () => (await app.script("return JSON.parse(localStorage.getItem('kelvara.authState')).accessToken;")) !== tokens.at(-1), {
      timeout: 20000,
      message: `a new token at renewal ${round}`,
    });
    tokens.push(await app.script("return JSON.parse(localStorage.getItem('kelvara.authState')).accessToken;"));
    await advanceClocks(app, service, 200);
    // The card is opened again and asks for the devices with a token that is still valid.
    await openSettingsOn("security");
    await openSettingsOn("general");
    await devicesListed();
    assert.equal(await exists(".account-devices .account-error"), false);
  }
  await shot("account-card-after-two-renewals");
  await signOut();
});
