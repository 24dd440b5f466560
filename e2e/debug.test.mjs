// Debug mode in the real window: the diagnostics panel shows the events of a failing
// server request, and the access token that request carried appears nowhere in it,
// although the service echoed it back in its error.
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { after, before, test } from "node:test";

import { eventually, startApp } from "./lib/app.mjs";

const SERVICE_PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 1;
const base64url = (value) => Buffer.from(JSON.stringify(value)).toString("base64url");
const TOKEN = `${base64url({ alg: "HS256", typ: "JWT" })}.${base64url({ sub: "u-debug", exp: 4102444800 })}.c2VjcmV0LXNpZ25hdHVyZS1ieXRlcw`;

let app;
let service;
const seen = [];

before(async () => {
  // The service fails every request and repeats the credentials it was sent.
  service = createServer((req, res) => {
    seen.push({ method: req.method, url: req.url, authorization: req.headers.authorization ?? null });
    res.writeHead(500, { "Content-Type": "application/json" });
    res.end(JSON.stringify({ error: `internal failure for Authorization: ${req.headers.authorization}`, token: TOKEN }));
  });
  await new Promise((resolve, reject) => {
    service.once("error", reject);
    service.listen(SERVICE_PORT, "127.0.0.1", resolve);
  });
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
});

after(async () => {
  await app?.script("localStorage.removeItem('kelvara.debugMode'); localStorage.removeItem('kelvara.authState');").catch(() => {});
  await app?.stop();
  await new Promise((resolve) => service?.close(resolve));
});

test("debug mode shows a failing server request's events without the token", async () => {
  const auth = { accessToken: TOKEN, userId: "u-debug", accountEmail: "debug@example.test", lastValidatedAt: null, offlineGraceStartedAt: null };
  await app.script("window.__e2eStale = true;");
  await app.script(
    "localStorage.setItem('kelvara.debugMode', 'true'); localStorage.setItem('kelvara.authState', arguments[0]); location.reload();",
    JSON.stringify(auth),
  );
  await eventually(() => app.script("return !window.__e2eStale && document.querySelector('.page-shell') !== null && !document.querySelector('[data-first-frame]')"), {
    timeout: 20000,
    message: "the page to reload",
  });

  const titles = () => app.script("return [...document.querySelectorAll('.debug-event__title')].map((el) => el.textContent)");
  await eventually(async () => (await titles()).includes("Errore server: GET /me"), { timeout: 20000, message: "the failed request's event" });
  assert.ok(seen.some((request) => request.authorization === `Bearer ${TOKEN}`), "the request carried the token");

  const overlay = await app.script("return document.querySelector('.debug-overlay').innerText");
  assert.match(overlay, /Monitor server/);
  assert.match(overlay, /HTTP 500/);
  for (const part of [TOKEN, TOKEN.split(".")[2]]) assert.ok(!overlay.includes(part), "the token appears in the panel");
  assert.match(overlay, /\[redacted\]/);
  assert.equal(await app.script("return document.querySelector('.debug-overlay').getAttribute('aria-label')"), "Modalita debug");
  await app.screenshot("debug-overlay");

  await (await app.waitFor(".debug-overlay__clear")).click();
  await eventually(async () => (await app.script("return document.querySelector('.debug-overlay__empty')?.textContent")) === "Nessun evento account, sync o server per ora.", {
    message: "the emptied panel",
  });
});
