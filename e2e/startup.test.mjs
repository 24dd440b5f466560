// Start-up: automation only on request, a base database that cannot be opened stops the
// start with a message and no window, and a new profile's first frame does not wait for
// its schema.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { appProcesses, binary, eventually, selectRows, startApp } from "./lib/app.mjs";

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

// Runs `run` with the app's folders in a new, empty profile.
async function onNewProfile(run) {
  const home = mkdtempSync(path.join(os.tmpdir(), "kelvara-e2e-profile-"));
  const saved = { config: process.env.XDG_CONFIG_HOME, data: process.env.XDG_DATA_HOME };
  process.env.XDG_CONFIG_HOME = path.join(home, "config");
  process.env.XDG_DATA_HOME = path.join(home, "data");
  try {
    await run();
  } finally {
    process.env.XDG_CONFIG_HOME = saved.config;
    process.env.XDG_DATA_HOME = saved.data;
    rmSync(home, { recursive: true, force: true });
  }
}

test("on a new profile the header and home paint before the schema routine ends", () =>
  onNewProfile(async () => {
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
    }
  }));

test("a new profile's page reloaded while its schema is being made ends with one whole database", async () => {
  // Twice: whether the two pages' work overlaps depends on the machine's timing.
  for (let round = 0; round < 2; round++)
    await onNewProfile(async () => {
      let app;
      try {
        // On a new profile the first page is reloaded for a clean slate as soon as it shows,
        // while it is still making the schema and seeding the defaults: the next page makes its own.
        app = await startApp();
        assert.equal(await app.script("return performance.getEntriesByType('navigation')[0]?.type"), "reload");
        await eventually(() => app.script("return performance.getEntriesByName('kelvara:database-ready').length === 1"), {
          timeout: 30000,
          message: "the reloaded page's schema routine to end",
        });
        assert.equal(await app.script("return document.querySelector('.error-banner')?.textContent ?? null"), null);
        const [tags] = await selectRows(app, "SELECT count(*) AS n, count(DISTINCT name) AS names FROM tracker_image_tags");
        assert.ok(tags.n > 0 && tags.n === tags.names, `seeded photo tags: ${JSON.stringify(tags)}`);
      } finally {
        await app?.stop();
      }
    });
});
