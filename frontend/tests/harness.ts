// Test bridge: runs the real host (kelvara-harness) in a temporary configuration and
// data folder and installs a `window.__KELVARA__`-compatible object that speaks its
// JSON lines. Usage in a test file:
//
//   const host = await startHarness();      // installs globalThis.__KELVARA__
//   ... code under test calls the host module ...
//   await host.stop();                      // ends the process, removes the folder
import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { chmodSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, readlinkSync, realpathSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import type { HostCallback, KelvaraBridge } from "../src/host/bridge";

export interface RecordedCall {
  cmd: string;
  args: Record<string, unknown>;
}

/** The SQL text of a recorded call; empty for a call without one. */
export const queryOf = (call: RecordedCall): string => (typeof call.args.query === "string" ? call.args.query : "");

export interface HarnessExit {
  code: number | null;
  stderr: string;
}

export interface Harness {
  bridge: KelvaraBridge;
  // Folder holding config/ and data/; the databases live in config/com.dravin.quorvel.
  root: string;
  configDir: string;
  // Every call as the host received it (after JSON serialisation) and every event it emitted.
  calls: RecordedCall[];
  events: { event: string; payload: unknown }[];
  exited: Promise<HarnessExit>;
  // Addresses its desktop's browser visited (private sessions only).
  visitedUrls(): string[];
  // Ends the process; removes the folder unless `keepFiles` (to start again on it).
  stop(options?: { keepFiles?: boolean }): Promise<void>;
  // Ends the host process at once with SIGKILL, as a crash would, and keeps the folder.
  kill(): Promise<void>;
}

export interface StartOptions {
  // Reuse a folder of an earlier run (same databases).
  root?: string;
  // Install the bridge on globalThis (default true).
  install?: boolean;
  // Command-line options of kelvara-harness.
  args?: string[];
  // A desktop session of its own: HOME and XDG folders under the root, a private D-Bus with
  // an unlocked keyring of its own, and a default browser that visits what it is asked to
  // open (fakes/browser/visit.mjs). Each such harness is a device of its own.
  privateSession?: boolean;
  // The machine id (32 hex digits) its stable device id derives from; "" for a machine
  // whose id cannot be read.
  machineId?: string;
  // Private sessions only: "none" starts the secret service without an unlocked keyring, so
  // every write to the credential store fails (default "unlocked").
  keyring?: "unlocked" | "none";
}

const VISIT_SCRIPT = resolve(import.meta.dirname, "../../fakes/browser/visit.mjs");
const KEYRING_START = 'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; exec "$@"';
const NO_KEYRING_START = 'gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1; exec "$@"';

// Lays out the session's folders and its default browser; returns the environment.
function privateSessionEnv(root: string): NodeJS.ProcessEnv {
  const folders = { HOME: "home", XDG_CONFIG_HOME: "config", XDG_DATA_HOME: "data", XDG_CACHE_HOME: "cache", XDG_RUNTIME_DIR: "runtime" };
  const env: NodeJS.ProcessEnv = { ...process.env, NO_AT_BRIDGE: "1", KELVARA_VISITED_URLS: join(root, "visited-urls.txt") };
  for (const [name, folder] of Object.entries(folders)) {
    env[name] = join(root, folder);
    mkdirSync(env[name], { recursive: true });
  }
  chmodSync(join(root, "runtime"), 0o700);
  mkdirSync(join(root, "data", "applications"), { recursive: true });
  writeFileSync(
    join(root, "data", "applications", "kelvara-test-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=Test browser\nExec=${process.execPath} ${VISIT_SCRIPT} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\nNoDisplay=true\n`,
  );
  writeFileSync(
    join(root, "config", "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=kelvara-test-browser.desktop\nx-scheme-handler/https=kelvara-test-browser.desktop\n",
  );
  return env;
}

const APP_IDENTIFIER = "com.dravin.quorvel";

export function harnessBinary(): string {
  const path = process.env.KELVARA_HARNESS;
  if (!path) throw new Error("KELVARA_HARNESS is not set (run through scripts/test-frontend)");
  return path;
}

/** The processes under `root` (itself included), read from /proc. */
function processTree(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const entry of readdirSync("/proc")) {
    if (!/^[0-9]+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
    } catch {
      // gone meanwhile
    }
  }
  const tree: number[] = [];
  for (let queue = [root]; queue.length > 0; ) {
    const pid = queue.shift()!;
    tree.push(pid);
    queue = [...queue, ...(children.get(pid) ?? [])];
  }
  return tree;
}

/** The pid of the kelvara-harness process that `child` started (it may run under a D-Bus session). */
function harnessPid(child: ChildProcessWithoutNullStreams): number | null {
  const binary = realpathSync(harnessBinary());
  return (
    processTree(child.pid!).find((pid) => {
      try {
        return readlinkSync(`/proc/${pid}/exe`) === binary;
      } catch {
        return false;
      }
    }) ?? null
  );
}

export async function startHarness(options: StartOptions = {}): Promise<Harness> {
  const root = options.root ?? mkdtempSync(join(tmpdir(), "kelvara-harness-"));
  mkdirSync(join(root, "config"), { recursive: true });
  mkdirSync(join(root, "data"), { recursive: true });
  const args = [...(options.args ?? [])];
  if (options.machineId !== undefined) {
    writeFileSync(join(root, "machine-id"), options.machineId);
    args.push("--machine-id-file", join(root, options.machineId ? "machine-id" : "no-machine-id"));
  }
  const child: ChildProcessWithoutNullStreams = options.privateSession
    ? spawn("dbus-run-session", ["--", "sh", "-c", options.keyring === "none" ? NO_KEYRING_START : KEYRING_START, "sh", harnessBinary(), ...args], {
        env: privateSessionEnv(root),
        stdio: ["pipe", "pipe", "pipe"],
      })
    : spawn(harnessBinary(), args, {
        env: { ...process.env, XDG_CONFIG_HOME: join(root, "config"), XDG_DATA_HOME: join(root, "data") },
        stdio: ["pipe", "pipe", "pipe"],
      });

  const pending = new Map<number, { resolve: (value: unknown) => void; reject: (error: unknown) => void }>();
  const callbacks = new Map<number, { fn: HostCallback; once: boolean }>();
  const listeners = new Map<string, number>();
  const calls: RecordedCall[] = [];
  const events: { event: string; payload: unknown }[] = [];
  let nextRequest = 1;
  let nextCallback = 1;
  let stderr = "";
  let alive = true;

  // A write that races the process's end fails with EPIPE; its call is rejected on exit.
  child.stdin.on("error", () => {});
  child.stderr.setEncoding("utf8");
  child.stderr.on("data", (chunk: string) => (stderr += chunk));
  const exited = new Promise<HarnessExit>((resolve) => {
    child.on("exit", (code) => {
      alive = false;
      const reason = `kelvara-harness exited (code ${code})${stderr ? `: ${stderr.trim()}` : ""}`;
      for (const waiter of pending.values()) waiter.reject(reason);
      pending.clear();
      resolve({ code, stderr });
    });
  });

  const runCallback = (id: number, payload: unknown) => {
    const entry = callbacks.get(id);
    if (!entry) return;
    if (entry.once) callbacks.delete(id);
    entry.fn(payload);
  };

  createInterface({ input: child.stdout }).on("line", (line) => {
    if (!line.trim()) return;
    const message = JSON.parse(line) as Record<string, unknown>;
    if ("callback" in message) {
      runCallback(message.callback as number, message.payload);
    } else if ("event" in message) {
      events.push({ event: message.event as string, payload: message.payload });
    } else {
      const waiter = pending.get(message.id as number);
      if (!waiter) return;
      pending.delete(message.id as number);
      if ("err" in message) waiter.reject(message.err);
      else waiter.resolve(message.ok ?? null);
    }
  });

  const bridge: KelvaraBridge = {
    invoke(cmd, args = {}) {
      if (!alive) return Promise.reject(`kelvara-harness is not running: ${stderr.trim()}`);
      const id = nextRequest++;
      const text = JSON.stringify({ id, cmd, args });
      // Read back from the text sent only when a test looks at it (bulk calls carry megabytes).
      let sent: Record<string, unknown> | undefined;
      calls.push({
        cmd,
        get args() {
          return (sent ??= (JSON.parse(text) as RecordedCall).args);
        },
      });
      const answer = new Promise<unknown>((resolve, reject) => pending.set(id, { resolve, reject }));
      child.stdin.write(`${text}\n`);
      if (cmd === "plugin:event|listen") {
        const { event, handler } = args as { event: string; handler: number };
        void answer.then((eventId) => listeners.set(`${event}\u0000${eventId as number}`, handler), () => {});
      }
      return answer;
    },
    transformCallback(fn, once = false) {
      const id = nextCallback++;
      callbacks.set(id, { fn, once });
      return id;
    },
    unregisterCallback(id) {
      callbacks.delete(id);
    },
    runCallback,
    unregisterListener(event, eventId) {
      const key = `${event}\u0000${eventId}`;
      const handler = listeners.get(key);
      listeners.delete(key);
      if (handler !== undefined) callbacks.delete(handler);
    },
  };
  if (options.install !== false) globalThis.__KELVARA__ = bridge;

  return {
    bridge,
    root,
    configDir: join(root, "config", APP_IDENTIFIER),
    calls,
    events,
    exited,
    visitedUrls() {
      try {
        return readFileSync(join(root, "visited-urls.txt"), "utf8").split("\n").filter(Boolean);
      } catch {
        return [];
      }
    },
    async kill() {
      if (!alive) return;
      process.kill(harnessPid(child) ?? child.pid!, "SIGKILL");
      await exited;
      if (globalThis.__KELVARA__ === bridge) globalThis.__KELVARA__ = undefined;
    },
    async stop(stopOptions = {}) {
      if (alive) {
        child.stdin.end();
        const timer = setTimeout(() => child.kill("SIGKILL"), 5000);
        await exited;
        clearTimeout(timer);
      }
      if (globalThis.__KELVARA__ === bridge) globalThis.__KELVARA__ = undefined;
      if (!stopOptions.keepFiles) rmSync(root, { recursive: true, force: true });
    },
  };
}
