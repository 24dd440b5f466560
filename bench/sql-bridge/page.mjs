// The bridge as the page uses it, in the real window: the round trip of a no-op command
// ("plugin:app|version", answered at once by the host), of a one-row select, and 10,000
// inserts inside a transaction, each awaited before the next (as the repositories do).
// Beside it, in the same run, the floor: the bare window of bench/startup, whose message
// handler answers at once, timed the same way from its page.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { startApp } from "../../e2e/lib/app.mjs";

const rounds = Number(process.env.KELVARA_BENCH_RUNS ?? 3);
const CALLS = 2000;
const INSERTS = 10000;

const measure = `
  const done = arguments[arguments.length - 1];
  const [calls, inserts] = [arguments[0], arguments[1]];
  const invoke = window.__KELVARA__.invoke;
  const db = "sqlite:bench-page.db";
  const run = (query, values = []) => invoke("plugin:sql|execute", { db, query, values });
  const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
  (async () => {
    await invoke("plugin:sql|load", { db });
    await run("DROP TABLE IF EXISTS items");
    await run("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT NOT NULL, amount REAL)");
    await run("INSERT INTO items (id, name, amount) VALUES (0, 'zero', 0)");
    // The page's clock ticks in whole milliseconds, finer than one call: each figure is
    // a block of calls timed together, blocks of the two kinds taking turns.
    const noop = [];
    const select = [];
    const BLOCK = 50;
    for (let block = 0; block < (calls + 200) / BLOCK; block++) {
      let start = performance.now();
      for (let i = 0; i < BLOCK; i++) await invoke("plugin:app|version", {});
      const a = (performance.now() - start) / BLOCK;
      start = performance.now();
      for (let i = 0; i < BLOCK; i++) {
        const rows = await invoke("plugin:sql|select", { db, query: "SELECT id, name, amount FROM items WHERE id = $1", values: [0] });
        if (rows.length !== 1) throw new Error("the select found " + rows.length + " rows");
      }
      const b = (performance.now() - start) / BLOCK;
      if (block >= 200 / BLOCK) { noop.push(a); select.push(b); }
    }
    const start = performance.now();
    await run("BEGIN");
    for (let i = 1; i <= inserts; i++) await run("INSERT INTO items (id, name, amount) VALUES ($1, $2, $3)", [i, "item " + i, i * 0.5]);
    await run("COMMIT");
    const insertMs = performance.now() - start;
    const [{ n }] = await invoke("plugin:sql|select", { db, query: "SELECT count(*) AS n FROM items", values: [] });
    if (n !== inserts + 1) throw new Error("expected " + (inserts + 1) + " rows, found " + n);
    done({ noop: median(noop) * 1000, select: median(select) * 1000, insertMs });
  })().catch((error) => done({ error: String(error) }));`;

// The engine's own round trip: a message to the bare window's handler, answered at once.
const measureFloor = `
  const done = arguments[arguments.length - 1];
  const calls = arguments[0];
  const handler = window.webkit.messageHandlers.bare;
  const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
  (async () => {
    const times = [];
    const BLOCK = 50;
    for (let block = 0; block < (calls + 200) / BLOCK; block++) {
      const start = performance.now();
      for (let i = 0; i < BLOCK; i++) await handler.postMessage("x");
      if (block >= 200 / BLOCK) times.push((performance.now() - start) / BLOCK);
    }
    done({ floor: median(times) * 1000 });
  })().catch((error) => done({ error: String(error) }));`;

const bareFolder = mkdtempSync(path.join(os.tmpdir(), "kelvara-bridge-floor-"));
writeFileSync(path.join(bareFolder, "index.html"), '<!doctype html><html><body><div id="root"><p>floor</p></div></body></html>');
const bare = await startApp({ args: [bareFolder], program: { binary: process.env.KELVARA_BARE_WINDOW, browserName: "bare-window" } });
const app = await startApp();
const results = [];
try {
  await app.driver.manage().setTimeouts({ script: 600000 });
  await bare.driver.manage().setTimeouts({ script: 600000 });
  await new Promise((resolve) => setTimeout(resolve, 2000)); // the start's own work
  for (let round = 1; round <= rounds; round++) {
    const floor = await bare.driver.executeAsyncScript(measureFloor, CALLS);
    if (floor.error) throw new Error(floor.error);
    const result = await app.driver.executeAsyncScript(measure, CALLS, INSERTS);
    if (result.error) throw new Error(result.error);
    results.push({ ...result, floor: floor.floor });
    console.log(
      `round ${round}: floor ${floor.floor.toFixed(0)} us, no-op ${result.noop.toFixed(0)} us, select ${result.select.toFixed(0)} us, ` +
        `10,000 inserts in turn ${result.insertMs.toFixed(0)} ms`,
    );
  }
} finally {
  await app.stop();
  await bare.stop();
  rmSync(bareFolder, { recursive: true, force: true });
}
const median = (key) => [...results.map((r) => r[key])].sort((a, b) => a - b)[Math.floor(results.length / 2)];
const floor = median("floor");
const noop = median("noop");
const select = median("select");
const perInsert = (median("insertMs") * 1000) / INSERTS;
console.log(`from the page in the real window, median of ${rounds} rounds (${CALLS} calls each, timed in blocks of 50):`);
console.log(`  engine's message round trip     ${floor.toFixed(0)} us (the bare window's handler: the floor)`);
console.log(`  no-op command round trip        ${noop.toFixed(0)} us (${(noop / floor).toFixed(2)}x the floor; aim <= 1.3x)`);
console.log(`  one-row select                  ${select.toFixed(0)} us (${(select / noop).toFixed(2)}x the no-op; aim <= 1.5x), bridge's own ${(select - noop).toFixed(0)} us`);
console.log(`  10,000 inserts in turn          ${median("insertMs").toFixed(0)} ms, ${perInsert.toFixed(0)} us each (${(perInsert / noop).toFixed(2)}x the no-op), bridge's own ${(perInsert - noop).toFixed(0)} us each`);
