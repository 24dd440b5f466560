// Starts the app several times under WebDriver and prints, per run and as medians:
// exec → first contentful paint (process start time from /proc against the page's
// paint entry), and the RSS/PSS of every process of the app 2 s after the paint.
import { readFileSync } from "node:fs";
import os from "node:os";

import { startApp } from "../../e2e/lib/app.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 5);
const ticksPerSecond = 100; // USER_HZ on Linux
const bootTime = Number(/^btime (\d+)$/m.exec(readFileSync("/proc/stat", "utf8"))[1]);

function startedAtMs(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  return (bootTime + Number(fields[19]) / ticksPerSecond) * 1000;
}

function memoryKb(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(rollup)?.[1] ?? 0);
  return { rss: field("Rss"), pss: field("Pss") };
}

function processName(pid) {
  return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (kb) => (kb / 1024).toFixed(1);

const paints = [];
const memory = new Map(); // process name → [{rss, pss}]
for (let run = 1; run <= runs; run++) {
  const app = await startApp();
  try {
    const paint = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const find = () => performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint");
      const wait = () => { const e = find(); if (e) done(performance.timeOrigin + e.startTime); else setTimeout(wait, 20); };
      wait();`);
    const ms = paint - startedAtMs(app.pid);
    paints.push(ms);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const totals = { rss: 0, pss: 0 };
    const parts = [];
    for (const pid of app.processes()) {
      const name = processName(pid);
      const m = memoryKb(pid);
      totals.rss += m.rss;
      totals.pss += m.pss;
      if (!memory.has(name)) memory.set(name, []);
      memory.get(name).push(m);
      parts.push(`${name} ${mb(m.rss)}/${mb(m.pss)}`);
    }
    if (!memory.has("total")) memory.set("total", []);
    memory.get("total").push(totals);
    console.log(`run ${run}: exec→first paint ${ms.toFixed(0)} ms; RSS/PSS MB: ${parts.join(", ")}`);
  } finally {
    await app.stop();
  }
}

console.log(`\nstart-up over ${runs} runs on ${os.cpus().length} cores (software rendering, under WebDriver)`);
console.log(`exec → first contentful paint: median ${median(paints).toFixed(0)} ms, min ${Math.min(...paints).toFixed(0)} ms, max ${Math.max(...paints).toFixed(0)} ms`);
for (const [name, values] of memory)
  console.log(
    `${name.padEnd(22)} RSS ${mb(median(values.map((v) => v.rss))).padStart(7)} MB   PSS ${mb(median(values.map((v) => v.pss))).padStart(7)} MB`,
  );
