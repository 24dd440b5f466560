// Starts the app and a bare GTK + WebKitGTK window in turn under WebDriver and prints, per
// variant, the time from the process start to the page's first contentful paint and the
// memory (RSS/PSS) of each program's processes 2 s after that paint:
//   kelvara          the application on an existing profile;
//   kelvara-new      the application on a new profile (also: when the schema routine ended);
//   bare-static      the bare window serving a static copy of the application's first view
//                    (its HTML as drawn, with the same stylesheet, no script): the baseline;
//   bare-app-files   the bare window serving the application's built files (no host behind).
// The process start is the kernel's start tick of the process (10 ms steps), placed on the
// wall clock through /proc/uptime read at the moment it steps. Also prints the size of what
// the page loads before its first paint (the first script, its preloads and the stylesheet).
import { brotliCompressSync, constants } from "node:zlib";
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";

import { binary, startApp } from "../../e2e/lib/app.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 5);
const build = process.env.KELVARA_BUILD;
const bareBinary = path.join(build, "host", "bench-startup-bare-window");
const dist = path.join(build, "frontend-dist");
const TICK_MS = 10; // USER_HZ on Linux

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (kb) => (kb / 1024).toFixed(1);
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// ---- time ----

/** The wall-clock time of the boot, to within a read of /proc/uptime: taken as it steps. */
function bootTimeMs() {
  const read = () => readFileSync("/proc/uptime", "utf8").split(" ")[0];
  const before = read();
  for (;;) {
    const uptime = read();
    const now = performance.timeOrigin + performance.now();
    if (uptime !== before) return now - Number(uptime) * 1000;
  }
}

function startedAtMs(pid, boot) {
  const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  return boot + Number(fields[19]) * TICK_MS;
}

// The first contentful paint on the wall clock, and the page's milestones before it (ms
// from the page's time origin): the document and its scripts fetched, the scripts run.
const FIRST_PAINT = `
  const done = arguments[arguments.length - 1];
  const find = () => performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint");
  const wait = () => {
    const paint = find();
    if (!paint) return setTimeout(wait, 20);
    const navigation = performance.getEntriesByType("navigation")[0];
    const scripts = performance.getEntriesByType("resource").filter((e) => e.initiatorType === "script" || /\.js$/.test(e.name));
    done({
      paint: performance.timeOrigin + paint.startTime,
      origin: performance.timeOrigin,
      fetched: Math.max(navigation?.responseEnd ?? 0, ...scripts.map((e) => e.responseEnd)),
      ran: navigation?.domContentLoadedEventEnd ?? 0,
      painted: paint.startTime,
    });
  };
  wait();`;

const DATABASE_READY = `
  const done = arguments[arguments.length - 1];
  const end = Date.now() + 20000;
  const wait = () => {
    const mark = performance.getEntriesByName("kelvara:database-ready")[0];
    if (mark) done(performance.timeOrigin + mark.startTime);
    else if (Date.now() > end) done(null);
    else setTimeout(wait, 20);
  };
  wait();`;

// ---- memory ----

function memoryKb(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(rollup)?.[1] ?? 0);
  return { rss: field("Rss"), pss: field("Pss"), uss: field("Private_Clean") + field("Private_Dirty") };
}

function processMemory(app) {
  const parts = [];
  for (const pid of app.processes()) {
    try {
      parts.push({ name: readFileSync(`/proc/${pid}/comm`, "utf8").trim(), ...memoryKb(pid) });
    } catch {
      // ended meanwhile
    }
  }
  return parts;
}

// ---- the variants ----

// The app is named as a program of its own, so that startApp measures its first load as it
// comes instead of reloading it from a clean slate.
const programs = {
  kelvara: { args: [], program: { binary } },
  "kelvara-new": { args: [], program: { binary }, newProfile: true },
  "bare-static": { program: { binary: bareBinary, browserName: "bare-window" } },
  "bare-app-files": { args: [dist], program: { binary: bareBinary, browserName: "bare-window" } },
};

let staticFolder = null;

/** A static copy of the application's first view: the drawn document without scripts. */
async function captureFirstView(app) {
  await app.waitFor("#root > :not([data-first-frame])", 20000); // the script has taken the first frame over
  await app.waitFor(".home-hero", 20000);
  const html = await app.script(`
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll("script, link[rel=modulepreload], #kelvara-web-font").forEach((node) => node.remove());
    return "<!doctype html>\\n" + copy.outerHTML;`);
  staticFolder = mkdtempSync(path.join(os.tmpdir(), "kelvara-first-view-"));
  writeFileSync(path.join(staticFolder, "index.html"), html);
  for (const file of walk(dist)) {
    if (!/\.(css|png)$/.test(file)) continue;
    const target = path.join(staticFolder, path.relative(dist, file));
    mkdirSync(path.dirname(target), { recursive: true });
    copyFileSync(file, target);
  }
  programs["bare-static"].args = [staticFolder];
}

function walk(dir) {
  return readdirSync(dir).flatMap((name) => {
    const file = path.join(dir, name);
    return statSync(file).isDirectory() ? walk(file) : [file];
  });
}

async function measure(name) {
  const variant = programs[name];
  const saved = { config: process.env.XDG_CONFIG_HOME, data: process.env.XDG_DATA_HOME };
  let profile = null;
  if (variant.newProfile) {
    profile = mkdtempSync(path.join(os.tmpdir(), "kelvara-new-profile-"));
    process.env.XDG_CONFIG_HOME = path.join(profile, "config");
    process.env.XDG_DATA_HOME = path.join(profile, "data");
  }
  const app = await startApp({ args: variant.args, program: variant.program });
  try {
    await app.driver.manage().setTimeouts({ script: 60000 });
    const boot = bootTimeMs();
    const started = startedAtMs(app.pid, boot);
    const page = await app.driver.executeAsyncScript(FIRST_PAINT);
    const result = { paint: page.paint - started, steps: { ...page, origin: page.origin - started } };
    if (variant.newProfile) {
      const ready = await app.driver.executeAsyncScript(DATABASE_READY);
      result.databaseReady = ready === null ? null : ready - startedAtMs(app.pid, boot);
    } else {
      await new Promise((resolve) => setTimeout(resolve, 2000));
      result.memory = processMemory(app);
    }
    if (name === "kelvara" && !staticFolder) await captureFirstView(app);
    return result;
  } finally {
    await app.stop();
    if (profile) {
      process.env.XDG_CONFIG_HOME = saved.config;
      process.env.XDG_DATA_HOME = saved.data;
      rmSync(profile, { recursive: true, force: true });
    }
  }
}

// ---- what loads before the first paint ----

function firstLoad() {
  const html = readFileSync(path.join(dist, "index.html"), "utf8");
  const files = [...html.matchAll(/(?:src|href)="(\/assets\/[^"]+\.(?:js|css))"/g)].map((match) => match[1]);
  const bytes = files.map((file) => readFileSync(path.join(dist, file)));
  const brotli = (buffer) => brotliCompressSync(buffer, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  const scripts = walk(path.join(dist, "assets")).filter((file) => file.endsWith(".js"));
  return {
    files,
    raw: bytes.reduce((sum, buffer) => sum + buffer.length, 0),
    brotli: bytes.reduce((sum, buffer) => sum + brotli(buffer), 0),
    js: bytes.filter((_, index) => files[index].endsWith(".js")).reduce((sum, buffer) => sum + buffer.length, 0),
    allScripts: scripts.reduce((sum, file) => sum + statSync(file).size, 0),
    scriptCount: scripts.length,
  };
}

// ---- run ----

const results = Object.fromEntries(Object.keys(programs).map((name) => [name, []]));
await measure("kelvara"); // warms the caches and captures the first view; not counted
for (let run = 1; run <= runs; run++) {
  const line = [];
  for (const name of Object.keys(programs)) {
    const result = await measure(name);
    results[name].push(result);
    line.push(`${name} ${result.paint.toFixed(0)} ms`);
  }
  console.log(`run ${run}: ${line.join(", ")}`);
}
rmSync(staticFolder, { recursive: true, force: true });

const paint = (name) => median(results[name].map((result) => result.paint));
const totals = (name, field) =>
  median(results[name].map((result) => result.memory.reduce((sum, part) => sum + part[field], 0)));

console.log(`\nstart-up over ${runs} alternating runs on ${os.cpus().length} cores (software rendering, under WebDriver)`);
console.log("exec → first contentful paint, medians:");
for (const name of Object.keys(programs)) {
  const values = results[name].map((result) => result.paint);
  console.log(
    `  ${name.padEnd(15)} ${paint(name).toFixed(0).padStart(5)} ms  (min ${Math.min(...values).toFixed(0)}, max ${Math.max(...values).toFixed(0)})`,
  );
}
const ready = results["kelvara-new"].map((result) => result.databaseReady).filter((value) => value !== null);
if (ready.length) console.log(`  kelvara-new: schema routine done at ${median(ready).toFixed(0)} ms (median), after the first paint`);
console.log("where the time goes (medians, ms): page origin after the process start; then, from the origin,");
console.log("the document and scripts fetched, the scripts run (DOMContentLoaded), the first paint:");
for (const name of Object.keys(programs)) {
  const step = (field) => median(results[name].map((result) => result.steps[field])).toFixed(0).padStart(5);
  console.log(`  ${name.padEnd(15)} origin ${step("origin")}   fetched ${step("fetched")}   ran ${step("ran")}   painted ${step("painted")}`);
}
console.log(`  ratio kelvara / bare-static: ${(paint("kelvara") / paint("bare-static")).toFixed(2)}× (aim ≤ 1.10×)`);
console.log(`  ratio kelvara / bare-app-files: ${(paint("kelvara") / paint("bare-app-files")).toFixed(2)}×`);

console.log("\nmemory 2 s after the first paint, medians (MB):");
for (const name of ["kelvara", "bare-static", "bare-app-files"]) {
  const byProcess = new Map();
  for (const result of results[name])
    for (const part of result.memory) byProcess.set(part.name, [...(byProcess.get(part.name) ?? []), part]);
  const parts = [...byProcess].map(
    ([process, values]) => `${process} ${mb(median(values.map((v) => v.rss)))}/${mb(median(values.map((v) => v.pss)))}`,
  );
  console.log(
    `  ${name.padEnd(15)} RSS ${mb(totals(name, "rss")).padStart(6)}  PSS ${mb(totals(name, "pss")).padStart(6)}  private ${mb(totals(name, "uss")).padStart(6)}   (RSS/PSS: ${parts.join(", ")})`,
  );
}
const extraPss = (totals("kelvara", "pss") - totals("bare-static", "pss")) / 1024;
console.log(`  kelvara PSS − bare-static PSS: ${extraPss.toFixed(1)} MB (aim ≤ 80 MB)`);
console.log("  (PSS shares each library among every process mapping it, other programs' too; private memory does not)");

const load = firstLoad();
console.log(`\nloaded before the first paint: ${load.files.join(", ")}`);
console.log(`  ${kib(load.raw)} (${kib(load.brotli)} Brotli q11), of which script ${kib(load.js)}`);
console.log(`  all scripts of the build: ${kib(load.allScripts)} in ${load.scriptCount} files`);
