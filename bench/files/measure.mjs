// Fills the base database with 500 tracked folders on 5 devices (100 top-level folders with
// four sub-folders each), two backups per top-level folder, and a stored scan result for
// every top-level folder, then measures in the real window:
//  - choose → painted: from a click on the header entry until the folder tree and the
//    summary with the latest scan are drawn (stored results loaded, coverage of every
//    folder worked out) and the page has painted and is idle;
//  - the bridge's time for the page's three selects, and load_file_scans on its own.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { startApp } from "../../e2e/lib/app.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 5);
const DB = "sqlite:quorvel.db";
const TOP = 100;
const SUBS = 4;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const dataDir = process.env.XDG_DATA_HOME ?? path.join(process.env.HOME, ".local/share");

async function sql(app, query, values = []) {
  const answer = await app.invoke("plugin:sql|execute", { db: DB, query, values });
  if (answer.err) throw new Error(answer.err);
}

const status = (present, missing, outdated) => ({ present, missing, outdated, extra: 0 });

// A scan of a folder with its sub-folders, each holding 20 files; one file missing in the
// second copy of every third sub-folder.
function storedResult(i) {
  const folderPath = `/srv/bench/f${i}`;
  const subs = [];
  for (let s = 0; s < SUBS; s++) {
    const short = s % 3 === 0 ? 1 : 0;
    const files = [];
    for (let f = 0; f < 20; f++) {
      const missing = short && f === 0;
      files.push({
        name: `file-${f}.dat`,
        path: `s${s}/file-${f}.dat`,
        isDir: false,
        size: 1000 + f,
        modified: 1_750_000_000_000,
        fileCount: 1,
        dest: [
          { ...status(1, 0, 0), size: 1000 + f, modified: 1_750_000_000_000 },
          missing ? status(0, 1, 0) : { ...status(1, 0, 0), size: 1000 + f, modified: 1_750_000_000_000 },
        ],
      });
    }
    subs.push({ name: `s${s}`, path: `s${s}`, isDir: true, size: 20_190, modified: 1_750_000_000_000, fileCount: 20, dest: [status(20, 0, 0), status(20 - short, short, 0)], children: files });
  }
  const missing = subs.reduce((n, s) => n + s.dest[1].missing, 0);
  return {
    folderId: `bench-f${i}`,
    sourcePath: folderPath,
    scannedAt: 1_760_000_000_000 + i,
    durationMs: 12,
    sourceReachable: true,
    sourceError: null,
    skipped: 0,
    destinations: [
      { backupId: `bench-b${i}-0`, path: `/mnt/nas/f${i}`, reachable: true, error: null, fileCount: 80, latestModified: 1_750_000_000_000 },
      { backupId: `bench-b${i}-1`, path: `/media/u/ssd/f${i}`, reachable: true, error: null, fileCount: 80 - missing, latestModified: 1_750_000_000_000 },
    ],
    root: { name: `f${i}`, path: "", isDir: true, size: 80_760, modified: 1_750_000_000_000, fileCount: 80, dest: [status(80, 0, 0), status(80 - missing, missing, 0)], children: subs },
  };
}

async function fill(app) {
  const now = new Date().toISOString();
  const types = ["Mac", "NAS", "SSD", "HDD", "Cloud"];
  for (const [d, type] of types.entries())
    await sql(app, "INSERT INTO file_devices (id, name, type, created_at, updated_at) VALUES ($1, $2, $3, $4, $4)", [`bench-d${d}`, `Bench ${type}`, type, now]);
  await sql(
    app,
    `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < $1)
     INSERT INTO file_folders (id, parent_id, name, primary_device_id, path, created_at, updated_at)
     SELECT 'bench-f' || i, NULL, 'Cartella ' || i, 'bench-d' || (i % 5), '/srv/bench/f' || i, $2, $2 FROM n`,
    [TOP, now],
  );
  await sql(
    app,
    `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < $1)
     INSERT INTO file_folders (id, parent_id, name, primary_device_id, path, created_at, updated_at)
     SELECT 'bench-f' || p || '-s' || s, 'bench-f' || p, 's' || s, 'bench-d' || (i % 5), '/srv/bench/f' || p || '/s' || s, $2, $2
     FROM (SELECT i, CAST(i / $3 AS INTEGER) AS p, CAST(i % $3 AS INTEGER) AS s FROM n)`,
    [TOP * SUBS, now, SUBS],
  );
  await sql(
    app,
    `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < $1)
     INSERT INTO file_backups (id, folder_id, destination_device_id, backup_type, method, path, status, created_at, updated_at)
     SELECT 'bench-b' || i || '-0', 'bench-f' || i, 'bench-d1', 'Completo', 'Automatico', '/mnt/nas/f' || i, 'updated', $2, $2 FROM n
     UNION ALL
     SELECT 'bench-b' || i || '-1', 'bench-f' || i, 'bench-d2', 'Completo', 'Manuale', '/media/u/ssd/f' || i, 'needs_update', $2, $2 FROM n`,
    [TOP, now],
  );
  const store = path.join(dataDir, "com.dravin.quorvel", "file-scans");
  mkdirSync(store, { recursive: true, mode: 0o700 });
  for (let i = 0; i < TOP; i++) writeFileSync(path.join(store, `bench-f${i}.json`), JSON.stringify(storedResult(i)), { mode: 0o600 });
}

// Clicks the files entry; resolves with the times (from the click) of the tree and summary in
// the document and of the page painted with the event loop idle again.
const chooseFiles = `
  const done = arguments[arguments.length - 1];
  const expected = arguments[0];
  let start = 0;
  let dom = 0;
  const entry = (name) => [...document.querySelectorAll(".top-header button")].find((b) => b.textContent.trim() === name);
  const idle = () => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() =>
    done({ dom, idle: performance.now() - start, folders: document.querySelectorAll(".fx-tree__item").length }))));
  const check = () => {
    const summary = document.querySelector(".fx-summary");
    if (document.querySelectorAll(".fx-tree__item").length >= expected && summary && summary.textContent.includes("Ultima scansione")) {
      dom = performance.now() - start;
      idle();
    } else setTimeout(check, 1);
  };
  const button = entry("File");
  start = performance.now();
  button.click();
  check();`;

const goHome = `[...document.querySelectorAll(".top-header button")][0].click();`;
const timed = (call) => `
  const done = arguments[arguments.length - 1];
  const start = performance.now();
  ${call}.then(() => done(performance.now() - start), (error) => done(String(error)));`;
const selects = `Promise.all([
  window.__KELVARA__.invoke("plugin:sql|select", { db: "${DB}", query: "SELECT * FROM file_devices ORDER BY name COLLATE NOCASE", values: [] }),
  window.__KELVARA__.invoke("plugin:sql|select", { db: "${DB}", query: "SELECT * FROM file_folders ORDER BY parent_id IS NOT NULL, name COLLATE NOCASE", values: [] }),
  window.__KELVARA__.invoke("plugin:sql|select", { db: "${DB}", query: "SELECT * FROM file_backups ORDER BY updated_at DESC", values: [] })])`;

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const folders = TOP * (SUBS + 1) + 1; // and the sample folder
let app = await startApp();
try {
  // The schema and its seeds are in place once the page shows the sample devices.
  await app.script(`[...document.querySelectorAll(".top-header button")].find((b) => b.textContent.trim() === "File").click();`);
  await app.waitFor(".fx-devices li", 60000);
  await fill(app);
} finally {
  await app.stop();
}
const first = [];
const again = [];
const bridge = [];
const stored = [];
for (let run = 1; run <= runs; run++) {
  app = await startApp();
  try {
    await app.driver.manage().setTimeouts({ script: 120_000 });
    await pause(2000); // the start's loaders
    const a = await app.driver.executeAsyncScript(chooseFiles, folders);
    await app.script(goHome);
    await pause(500);
    const b = await app.driver.executeAsyncScript(chooseFiles, folders);
    const s = await app.driver.executeAsyncScript(timed(selects));
    const l = await app.driver.executeAsyncScript(timed(`window.__KELVARA__.invoke("load_file_scans", {})`));
    first.push(a);
    again.push(b);
    bridge.push(s);
    stored.push(l);
    console.log(`run ${run}: first ${a.dom.toFixed(0)}/${a.idle.toFixed(0)} ms, again ${b.dom.toFixed(0)}/${b.idle.toFixed(0)} ms (${a.folders} folders); selects ${Number(s).toFixed(0)} ms, stored results ${Number(l).toFixed(0)} ms`);
  } finally {
    await app.stop();
  }
}
const med = (list, key) => median(list.map((m) => m[key])).toFixed(0);
console.log(`files page with ${folders} folders on 5 devices and ${TOP} stored results, median of ${runs} runs (aim: painted < 300 ms):`);
console.log(`  open the page, first time:   ${med(first, "dom")} ms in the document, ${med(first, "idle")} ms painted and idle`);
console.log(`  open the page, again:        ${med(again, "dom")} ms in the document, ${med(again, "idle")} ms painted and idle`);
console.log(`  the three selects (bridge):  ${median(bridge).toFixed(0)} ms`);
console.log(`  load_file_scans (host):      ${median(stored).toFixed(0)} ms`);
