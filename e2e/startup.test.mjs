// Start-up: automation only on request, a base database that cannot be opened stops the
// start with a message and no window, and a new profile's first frame does not wait for
// its schema.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { appProcesses, binary, eventually, startApp } from "./lib/app.mjs";

test("WebDriver cannot take the window without --automation", async () => {
  const before = new Set(appProcesses());
  await assert.rejects(startApp({ automation: false }));
  await eventually(() => appProcesses().every((pid) => before.has(pid)), { message: "the app to be ended" });
});

test("a base database that cannot be opened stops the start", async () => {
  const home = mkdtempSync(path.join(os.tmpdir(), "kelvara-e2e-home-"));
  try {
    const config = path.join(home, "config");
    mkdirSync(path.join(config, "com.dravin.quorvel"), { recursive: true });
    writeFileSync(path.join(config, "com.dravin.quorvel", "quorvel.db"), "this is not a database file ".repeat(200));
    const child = spawn(binary, [], {
      env: { ...process.env, HOME: home, XDG_CONFIG_HOME: config, XDG_DATA_HOME: path.join(home, "data") },
      stdio: ["ignore", "ignore", "pipe"],
    });
    let stderr = "";
    child.stderr.on("data", (chunk) => (stderr += chunk));
    const code = await new Promise((resolve) => child.on("exit", (c) => resolve(c)));
    assert.notEqual(code, 0);
    assert.match(stderr, /error while running the application: .*not a database/);
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("on a new profile the header and home paint before the schema routine ends", async () => {
  const home = mkdtempSync(path.join(os.tmpdir(), "kelvara-e2e-profile-"));
  const saved = { config: process.env.XDG_CONFIG_HOME, data: process.env.XDG_DATA_HOME };
  process.env.XDG_CONFIG_HOME = path.join(home, "config");
  process.env.XDG_DATA_HOME = path.join(home, "data");
  let app;
  try {
    app = await startApp();
    await app.waitFor(".home-hero");
    await app.waitFor(".top-header__brand");
    const times = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const wait = () => {
        const paint = performance.getEntriesByName("first-contentful-paint")[0];
        const ready = performance.getEntriesByName("kelvara:database-ready")[0];
        if (paint && ready) done({ paint: paint.startTime, ready: ready.startTime });
        else setTimeout(wait, 50);
      };
      wait();`);
    assert.ok(times.paint < times.ready, `first paint at ${times.paint} ms, schema done at ${times.ready} ms`);
  } finally {
    await app?.stop();
    process.env.XDG_CONFIG_HOME = saved.config;
    process.env.XDG_DATA_HOME = saved.data;
    rmSync(home, { recursive: true, force: true });
  }
});
