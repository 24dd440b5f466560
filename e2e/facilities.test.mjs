// The folder picker of the real window and host events reaching the page.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { eventually, startApp } from "./lib/app.mjs";

// Starts a call in the page without waiting; its answer lands in window.__answers[key].
function startCall(app, key, cmd, args) {
  return app.script(
    `const [key, cmd, args] = arguments;
     window.__answers = window.__answers || {};
     window.__KELVARA__.invoke(cmd, args).then(
       (value) => (window.__answers[key] = { ok: value === undefined ? null : value }),
       (error) => (window.__answers[key] = { err: String(error) }));`,
    key,
    cmd,
    args,
  );
}

function answerOf(app, key) {
  return eventually(() => app.script("return (window.__answers || {})[arguments[0]];", key), {
    message: `the answer of ${key}`,
  });
}

// The X window of the chooser titled `title`, once it is shown.
function chooserWindow(title) {
  return eventually(
    () => {
      const ids = execFileSync("xdotool", ["search", "--onlyvisible", "--name", `^${title}$`], { encoding: "utf8" });
      return ids.trim().split("\n")[0];
    },
    { message: `the chooser "${title}"` },
  );
}

function press(windowId, key) {
  execFileSync("xdotool", ["windowfocus", "--sync", windowId]);
  execFileSync("xdotool", ["key", "--clearmodifiers", key]);
}

describe("facilities in the window", () => {
  let app;
  let folder;
  before(async () => {
    folder = mkdtempSync(path.join(tmpdir(), "kelvara-e2e-facilities-"));
    app = await startApp();
  });
  after(async () => {
    await app?.stop();
    rmSync(folder, { recursive: true, force: true });
  });

  test("the folder picker answers null when cancelled and the folder when chosen", async () => {
    const start = path.join(folder, "Backup estate");
    mkdirSync(start);
    const options = { directory: true, multiple: false, defaultPath: start };

    await startCall(app, "cancelled", "plugin:dialog|open", { options: { ...options, title: "Cartella e2e uno" } });
    const first = await chooserWindow("Cartella e2e uno");
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await app.script("return (window.__answers || {}).cancelled;"), null, "pending while open");
    press(first, "Escape");
    assert.deepEqual(await answerOf(app, "cancelled"), { ok: null });

    await startCall(app, "chosen", "plugin:dialog|open", { options: { ...options, title: "Cartella e2e due" } });
    const second = await chooserWindow("Cartella e2e due");
    await app.screenshot("folder-chooser");
    press(second, "Return");
    assert.deepEqual(await answerOf(app, "chosen"), { ok: start });
  });

  test("an event the host emits reaches a listener in the page", async () => {
    const source = path.join(folder, "source");
    mkdirSync(source);
    for (let i = 0; i < 400; i++) writeFileSync(path.join(source, `f${i}.txt`), "x");
    mkdirSync(path.join(folder, "copy"));

    const eventId = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      window.__events = [];
      const handler = window.__KELVARA__.transformCallback((event) => window.__events.push(event));
      window.__KELVARA__.invoke("plugin:event|listen", { event: "file-scan-progress", target: { kind: "Any" }, handler })
        .then(done, (error) => done(String(error)));`);
    assert.equal(typeof eventId, "number", String(eventId));

    const scan = await app.invoke("scan_backup_folder", {
      folderId: "folder-e2e",
      sourcePath: source,
      destinations: [{ backupId: "copy-e2e", path: path.join(folder, "copy") }],
    });
    assert.ok(scan.ok, JSON.stringify(scan));
    const events = await eventually(() => app.script("return window.__events.length ? window.__events : null;"), {
      message: "a file-scan-progress event in the page",
    });
    assert.equal(events[0].event, "file-scan-progress");
    assert.deepEqual(events[0].payload, { folderId: "folder-e2e", phase: "source", files: 400 });
  });

  test("a page left by a reload no longer reaches the host, though its answered calls would carry on", async () => {
    const db = "sqlite:kelvara-e2e-left-page.db";
    const count = async () => {
      const answer = await app.invoke("plugin:sql|select", { db, query: "SELECT count(*) AS n FROM calls", values: [] });
      assert.ok(answer.ok, JSON.stringify(answer));
      return answer.ok[0].n;
    };
    assert.ok((await app.invoke("plugin:sql|load", { db })).ok !== undefined);
    await app.invoke("plugin:sql|execute", { db, query: "CREATE TABLE IF NOT EXISTS calls (at INTEGER NOT NULL)", values: [] });
    await app.invoke("plugin:sql|execute", { db, query: "DELETE FROM calls", values: [] });
    // Each answer starts the next call, as a routine of awaited statements does, through the bridge
    // this page was given; then the page reloads.
    await app.script(
      `window.__left = true;
       const invoke = window.__KELVARA__.invoke;
       const next = () => invoke("plugin:sql|execute", { db: arguments[0], query: "INSERT INTO calls (at) VALUES ($1)", values: [Date.now()] }).then(next, () => {});
       next();
       setTimeout(() => location.reload(), 300);`,
      db,
    );
    await eventually(() => app.script("return !window.__left && document.querySelector('#root > *') !== null;"), { message: "the new page" });
    const before = await count();
    assert.ok(before > 0, "the calls ran before the reload");
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await count(), before, "no call of the left page after the reload");
  });
});
