// Processor time used by the app's processes (the window's and the web view's), read from
// /proc, so that a benchmark on a busy machine can say where its time went besides waiting.
import { readFileSync } from "node:fs";

const TICK_MS = 10; // USER_HZ is 100 on Linux

function usage(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const name = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"));
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return { name, ms: (Number(fields[11]) + Number(fields[12])) * TICK_MS };
  } catch {
    return null;
  }
}

/** Processor milliseconds of each of the app's processes, by process name. */
export function cpuSnapshot(app) {
  const byName = {};
  for (const pid of app.processes()) {
    const used = usage(pid);
    if (used) byName[used.name] = (byName[used.name] ?? 0) + used.ms;
  }
  return byName;
}

/** Runs `action` and answers its result with the processor time each process used meanwhile. */
export async function withCpu(app, action) {
  const before = cpuSnapshot(app);
  const result = await action();
  const after = cpuSnapshot(app);
  const cpu = Object.fromEntries(Object.entries(after).map(([name, ms]) => [name, ms - (before[name] ?? 0)]));
  return { ...result, cpu };
}

/** "WebKitWebProcess 120 ms, kelvara 30 ms" from a list of `cpu` records (medians). */
export function cpuText(list) {
  const names = [...new Set(list.flatMap((entry) => Object.keys(entry.cpu ?? {})))];
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  return names
    .map((name) => [name, median(list.map((entry) => entry.cpu?.[name] ?? 0))])
    .filter(([, ms]) => ms > 0)
    .sort((a, b) => b[1] - a[1])
    .map(([name, ms]) => `${name} ${ms} ms`)
    .join(", ");
}

/**
 * With KELVARA_BENCH_PERF set to a folder, records a `perf` profile of the app's processes
 * while `action` runs into <folder>/<name>.data; otherwise just runs it.
 */
export async function withProfile(app, name, action) {
  const folder = process.env.KELVARA_BENCH_PERF;
  if (!folder) return action();
  const { spawn } = await import("node:child_process");
  const recorder = spawn("perf", ["record", "-q", "-F", "999", "-g", "-o", `${folder}/${name}.data`, "-p", app.processes().join(",")], { stdio: "ignore" });
  await new Promise((resolve) => setTimeout(resolve, 500));
  try {
    return await action();
  } finally {
    const ended = new Promise((resolve) => recorder.once("exit", resolve));
    recorder.kill("SIGINT");
    await ended;
  }
}

/**
 * Waits until the app's processes are quiet: under `busyMs` of processor time in each
 * `windowMs` (the start's loaders may take long on a busy machine). Gives up after `timeout`.
 */
export async function settle(app, { windowMs = 1000, busyMs = 60, timeout = 120000 } = {}) {
  const total = () => Object.values(cpuSnapshot(app)).reduce((sum, ms) => sum + ms, 0);
  const end = Date.now() + timeout;
  let before = total();
  while (Date.now() < end) {
    await new Promise((resolve) => setTimeout(resolve, windowMs));
    const now = total();
    if (now - before < busyMs) return;
    before = now;
  }
}
