// The update flow in the real window against a loopback HTTPS update server signing with
// the test build's throw-away key: no update (silent start, then the settings card's
// text), a release with a bad signature (failure text, nothing replaced), and a release
// found at start, put off, installed from the footer banner and restarted into.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash, randomUUID } from "node:crypto";
import { chmodSync, copyFileSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { appProcesses, binary, eventually, isRunning, outDir, startApp } from "./lib/app.mjs";

const ROOT = new URL("..", import.meta.url).pathname;
const UPDATE_PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 2;
const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

let server;
let folder;
let installed; // the copy of the app that updates replace
let app;
const oldBuild = readFileSync(binary);
// The "new build": the same program with bytes of its own after the end of the file.
const newBuild = Buffer.concat([oldBuild, Buffer.from(`\nkelvara-e2e-release ${randomUUID()}\n`)]);

async function loadUpdateServer() {
  const require = createRequire(path.join(ROOT, "frontend/package.json"));
  const { runnerImport } = await import(require.resolve("vite"));
  const { module } = await runnerImport(path.join(ROOT, "fakes/update-server.ts"));
  return module.startUpdateServer({ port: UPDATE_PORT, keyDir: process.env.KELVARA_TEST_KEYS });
}

const text = (css) => app.script("return document.querySelector(arguments[0])?.textContent ?? null;", css);
const shown = (css) => app.script("return document.querySelector(arguments[0]) !== null;", css);
const click = async (css) => (await app.waitFor(css)).click();

// Reloads the page, which checks for an update again at start.
async function restartPage() {
  await app.script("window.__e2eStale = true; location.reload();");
  await eventually(() => app.script("return !window.__e2eStale && document.querySelector('.page-shell') !== null"), {
    timeout: 20000,
    message: "the page to reload",
  });
}

function windowOf(pid) {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--pid", String(pid)], { encoding: "utf8" }).trim().split("\n")[0];
  } catch {
    return "";
  }
}

before(async () => {
  server = await loadUpdateServer();
  folder = mkdtempSync(path.join(tmpdir(), "kelvara-e2e-install-"));
  installed = path.join(folder, "kelvara");
  copyFileSync(binary, installed);
  chmodSync(installed, 0o755);
});

after(async () => {
  for (const pid of appProcesses(installed)) process.kill(pid, "SIGKILL");
  await app?.stop();
  await server?.close();
  rmSync(folder, { recursive: true, force: true });
});

describe("updates", () => {
  test("with nothing newer the start is silent and the settings card says so", async () => {
    server.publish({ version: "0.3.7", bytes: newBuild });
    app = await startApp({ program: { binary: installed } });
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await shown(".update-dialog"), false);
    assert.equal(await shown(".app-update-banner"), false);
    await click(".top-header__settings");
    const check = await app.waitFor('[data-action="check-updates"]');
    assert.equal(await text(".settings-window .settings-note"), null);
    // The general section scrolls; the updates card may start below its fold.
    await app.script("arguments[0].scrollIntoView({ block: 'center' })", check);
    await check.click();
    await eventually(async () => (await text(".settings-window .settings-note")) === "Sei gia all'ultima versione disponibile.", {
      message: "the up-to-date note",
    });
    await app.screenshot("updates-none");
    await click(".settings-window .modal-close");
  });

  test("a release with a bad signature fails with its reason and replaces nothing", async () => {
    server.publish({ version: "0.4.0", bytes: newBuild, signedBytes: Buffer.from("something else") });
    await restartPage();
    await app.waitFor(".update-dialog");
    assert.equal(await text(".update-dialog strong"), "v0.4.0");
    await app.screenshot("updates-dialog");
    await click(".update-dialog .modal-button:not(.modal-button--neutral)");
    await eventually(async () => (await text(".update-dialog__status"))?.startsWith("Aggiornamento non riuscito: "), {
      timeout: 60000,
      message: "the failure text",
    });
    assert.equal(await text(".update-dialog__status"), "Aggiornamento non riuscito: the update signature does not match the downloaded file");
    await app.screenshot("updates-bad-signature");
    assert.equal(sha256(readFileSync(installed)), sha256(oldBuild));
  });

  test("a release put off at start is installed from the banner and the app restarts into it", async () => {
    server.publish({ version: "0.4.0", bytes: newBuild, notes: "Nuova build di prova" });
    await restartPage();
    await app.waitFor(".update-dialog");
    await click(".update-dialog .modal-button--neutral");
    await eventually(async () => !(await shown(".update-dialog")), { message: "the dialog to close" });
    await eventually(async () => (await text(".app-update-banner > span")) === "Nuova versione v0.4.0", { message: "the banner" });
    await app.screenshot("updates-banner");

    const oldPid = app.pid;
    await app.script("document.querySelector('.app-update-banner__button').click(); return true;").catch(() => {});
    const successor = await eventually(() => appProcesses(installed).find((pid) => pid !== oldPid), {
      timeout: 90000,
      message: "the restarted app",
    });
    await eventually(() => !isRunning(oldPid), { timeout: 20000, message: "the old process to end" });
    assert.equal(sha256(readFileSync(installed)), sha256(newBuild));
    assert.equal(sha256(readFileSync(`/proc/${successor}/exe`)), sha256(newBuild), "the new process runs the new build");
    const window = await eventually(() => windowOf(successor), { timeout: 20000, message: "the new window" });
    await new Promise((resolve) => setTimeout(resolve, 2000));
    execFileSync("import", ["-window", window, path.join(outDir, "updates-restarted.png")]);
    process.kill(successor, "SIGTERM");
    await eventually(() => !isRunning(successor), { message: "the new process to end" });
  });
});
