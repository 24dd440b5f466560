// Helpers for end-to-end tests of the real window (run through e2e/run). A test starts
// the app with startApp(): a WebKitWebDriver on a free loopback port launches the
// binary with "--automation", and the returned App drives the page and ends everything
// it started with stop().
import { spawn } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync, readlinkSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import net from "node:net";
import path from "node:path";

import { pictureOfWindow } from "./window-picture.mjs";

const require = createRequire(new URL("../../frontend/package.json", import.meta.url));
const { Builder, By, Key, until, error: driverErrors } = require("selenium-webdriver");
export { By, Key, until };

export const binary = process.env.KELVARA_BIN;
export const outDir = process.env.KELVARA_E2E_OUT ?? path.resolve("out/e2e");
export const openedUrlsFile = process.env.KELVARA_OPENED_URLS;
export const startUrl = "kelvara://localhost/index.html";

// Polls `check` until it returns something truthy (which it returns) or time runs out.
export async function eventually(check, { timeout = 10000, interval = 50, message = "condition" } = {}) {
  const end = Date.now() + timeout;
  let lastError;
  for (;;) {
    try {
      const value = await check();
      if (value) return value;
    } catch (error) {
      lastError = error;
    }
    if (Date.now() > end) throw new Error(`timed out waiting for ${message}${lastError ? `: ${lastError}` : ""}`);
    await new Promise((resolve) => setTimeout(resolve, interval));
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// ---- processes, read from /proc ----

function processInfo(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return { pid, state: fields[0], ppid: Number(fields[1]) };
  } catch {
    return null;
  }
}

function allProcesses() {
  return readdirSync("/proc")
    .filter((name) => /^\d+$/.test(name))
    .map((name) => processInfo(Number(name)))
    .filter((p) => p && p.state !== "Z");
}

export function isRunning(pid) {
  const info = processInfo(pid);
  return Boolean(info && info.state !== "Z");
}

// Every living process below `pid`.
export function descendants(pid) {
  const table = allProcesses();
  const found = [];
  const queue = [pid];
  while (queue.length) {
    const parent = queue.shift();
    for (const p of table)
      if (p.ppid === parent) {
        found.push(p.pid);
        queue.push(p.pid);
      }
  }
  return found;
}

export function commandLine(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0").slice(0, -1);
  } catch {
    return null;
  }
}

function executableOf(pid) {
  try {
    return readlinkSync(`/proc/${pid}/exe`);
  } catch {
    return null;
  }
}

// Living processes of the app's binary (or of another copy of it).
export function appProcesses(program = binary) {
  return allProcesses()
    .map((p) => p.pid)
    .filter((pid) => executableOf(pid) === program);
}

function terminate(pids) {
  for (const pid of pids) {
    try {
      process.kill(pid, "SIGTERM");
    } catch {
      // already gone
    }
  }
}

// ---- the app ----

function defaultBinary() {
  if (!binary) throw new Error("KELVARA_BIN is not set: run the tests through e2e/run");
  return binary;
}

export class App {
  constructor(driver, driverProcess, pid) {
    this.driver = driver;
    this.driverProcess = driverProcess;
    this.pid = pid;
  }

  find(css) {
    return this.driver.findElement(By.css(css));
  }

  // An element removed while the driver finds it (the page's drawn copy of a part, taken over by
  // the script) is waited past: the part the script draws in its place is found next.
  async waitFor(css, timeout = 10000) {
    try {
      return await this.driver.wait(
        async () => {
          try {
            return (await this.driver.findElements(By.css(css)))[0] ?? null;
          } catch (error) {
            if (error instanceof driverErrors.StaleElementReferenceError) return null;
            throw error;
          }
        },
        timeout,
        `Waiting for element to be located By(css selector, ${css})`,
      );
    } catch (error) {
      await this.diagnose(`waiting for ${css}`);
      throw error;
    }
  }

  // Leaves evidence of a failed wait: a picture of the window and where the page stands (its
  // section, whether and how long ago it was loaded or reloaded, the open modals, the focus).
  async diagnose(what) {
    try {
      const file = await this.screenshot(`failure-${Date.now()}`);
      const state = await this.script(
        `const navigation = performance.getEntriesByType("navigation")[0];
         return { href: location.href, navigation: navigation?.type, sinceLoadMs: Math.round(performance.now()),
           section: document.querySelector(".page-shell")?.dataset.section ?? null,
           modals: document.querySelectorAll("[data-modal-root]").length,
           focus: !document.activeElement || document.activeElement === document.body ? null : document.activeElement.outerHTML.slice(0, 120) };`,
      );
      console.log(`failed ${what}: ${JSON.stringify(state)}; ${file}`);
    } catch (error) {
      console.log(`failed ${what}; the window could not be read: ${error}`);
    }
  }

  script(source, ...args) {
    return this.driver.executeScript(source, ...args);
  }

  // Runs the page script `source` in a task of its own, as the window delivers a user's input:
  // a script run by WebDriver can have updates the page queued before it still pending, and
  // those run between the listeners of an event it dispatches (drawing a field's old value over
  // the one just set, before the page reads it). Answers what `source` returns.
  async scriptInTask(source, ...args) {
    const answer = await this.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       setTimeout(() => {
         try {
           done({ value: (() => { ${source} })() });
         } catch (error) {
           done({ error: String(error && error.stack || error) });
         }
       }, 0);`,
      ...args,
    );
    if (answer.error !== undefined) throw new Error(`page script failed: ${answer.error}`);
    return answer.value;
  }

  // Calls a host command from the page: {ok: value} or {err: text}.
  invoke(cmd, args) {
    return this.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       window.__KELVARA__.invoke(arguments[0], arguments[1]).then(
         (value) => done({ ok: value === undefined ? null : value }),
         (error) => done({ err: typeof error === "string" ? error : String(error) }));`,
      cmd,
      args ?? {},
    );
  }

  // Waits until no animation runs (ignoring those that never end): a dialog that is still
  // scaling in moves under the pointer. Asked from inside a frame: the engine brings an
  // animation's styles up to date only when it draws, so between frames a fade that has ended
  // by the clock can still read as half-way.
  still() {
    return eventually(
      () =>
        this.driver.executeAsyncScript(
          `const done = arguments[arguments.length - 1];
           requestAnimationFrame(() => done(document.getAnimations().every((a) => a.playState !== "running" || a.effect?.getTiming().iterations === Infinity)));`,
        ),
      { message: "animations to end" },
    );
  }

  // The app's process and every process it started (the web view's among them).
  processes() {
    return [this.pid, ...descendants(this.pid)].filter(isRunning);
  }

  // Saves a picture of the window once the page has drawn its latest changes.
  async screenshot(name) {
    await this.driver.executeAsyncScript("const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));");
    mkdirSync(outDir, { recursive: true });
    const file = path.join(outDir, `${name}.png`);
    writeFileSync(file, await pictureOfWindow(this.pid));
    return file;
  }

  // Ends the session, then whatever is left of the processes this test started.
  async stop() {
    const started = this.processes();
    await Promise.race([this.driver.quit().catch(() => {}), new Promise((r) => setTimeout(r, 10000))]);
    terminate(started.filter(isRunning));
    this.driverProcess.kill("SIGTERM");
    await eventually(() => this.driverProcess.exitCode !== null || this.driverProcess.signalCode !== null, {
      message: "WebKitWebDriver to end",
    }).catch(() => this.driverProcess.kill("SIGKILL"));
  }
}

// The test files share one desktop session and so the page's local storage, which the web
// view writes to disk only now and then: a file that stopped half-way through, or whose
// clean-up was not yet written when its window closed, must not leave the next one starting
// in another language, signed in, with sync on, in debug mode, on another database profile, in
// another wallet mood or with the header changed. A test that restarts the app names the keys
// it keeps (`keep`).
const SESSION_KEYS = [
  "kelvara.app-language",
  "kelvara.authState",
  "kelvara.debugMode",
  "kelvara_ai_consent_v1",
  "kelvara.databaseProfiles",
  "kelvara.activeDatabaseProfile",
  "kelvara.walletMood",
  "quorvel.header-section-order",
  "quorvel.header-section-visibility",
];
const SESSION_PREFIXES = ["kelvara.sync", "kelvara.age"];

// First-run guidance (the onboarding, the tracker introduction, the wallet and board tutorials
// and the quick-guide cards) would cover every test: it counts as done unless a test asks for
// a first run, which starts with none of it done.
const TUTORIAL_CARD_IDS = ["timeDurnix", "workout", "nutrition", "recipes", "measurements", "subscriptions", "goals"];
export const GUIDANCE_DONE = {
  "kelvara.onboarding-completed": "true",
  "kelvara.tutorial.tracker.completedVersion": "1",
  "kelvara.tutorial.wallet.completed": "true",
  "kelvara.tutorial.board.completed": "true",
  "kelvara.dismissedTutorialCards": JSON.stringify(TUTORIAL_CARD_IDS),
};

async function startFromCleanSlate(app, ready, keep, firstRun) {
  const { found, guidance } = await app.script(
    `const found = Object.keys(localStorage).filter((key) => !arguments[2].includes(key) && (arguments[0].includes(key) ? key !== "kelvara.app-language" || localStorage.getItem(key) !== "it" : arguments[1].some((prefix) => key.startsWith(prefix))));
     const guidance = Object.entries(arguments[3])
       .filter(([key, value]) => arguments[4] ? localStorage.getItem(key) !== null : localStorage.getItem(key) !== value)
       .map(([key]) => key);
     return { found, guidance };`,
    SESSION_KEYS,
    SESSION_PREFIXES,
    keep,
    GUIDANCE_DONE,
    firstRun,
  );
  if (found.length === 0 && guidance.length === 0) return;
  await app.script(
    `window.__e2eStale = true;
     for (const key of arguments[0]) localStorage.removeItem(key);
     for (const key of arguments[1]) if (arguments[3]) localStorage.removeItem(key); else localStorage.setItem(key, arguments[2][key]);
     location.reload();`,
    found,
    guidance,
    GUIDANCE_DONE,
    firstRun,
  );
  await eventually(() => app.script("return !window.__e2eStale && document.querySelector(arguments[0]) !== null;", ready), {
    timeout: 20000,
    message: "the page to reload from a clean slate",
  });
}

// Starts the app under WebDriver with "--automation" (unless `automation` is false) and
// `args`, and waits until the front end has mounted into #root. Benchmarks and tests may
// start another program the same way (`program`: its binary, WebDriver name and ready
// selector; a copy of the app needs only its binary). `keep`: session keys of local storage
// left as they are (see startFromCleanSlate). `firstRun` starts with the first-run guidance
// not yet done (otherwise all of it counts as done).
export async function startApp({ args = [], automation = true, program = {}, keep = [], firstRun = false } = {}) {
  // Ready once the script has taken over the first frame the page drew before it ran.
  const { binary: executable = defaultBinary(), browserName = "kelvara", ready = "#root > :not([data-first-frame])" } = program;
  const port = await freePort();
  const driverProcess = spawn("WebKitWebDriver", [`--port=${port}`, "--host=local"], {
    stdio: ["ignore", "ignore", "inherit"],
  });
  const server = `http://127.0.0.1:${port}`;
  let driver;
  try {
    await eventually(async () => (await fetch(`${server}/status`)).ok, { message: "WebKitWebDriver" });
    driver = await new Builder()
      .usingServer(server)
      .withCapabilities({
        browserName,
        "webkitgtk:browserOptions": { binary: executable, args: automation ? ["--automation", ...args] : args },
      })
      .build();
    const pid = await eventually(() => descendants(driverProcess.pid).find((p) => executableOf(p) === executable), {
      message: "the app's process",
    });
    const app = new App(driver, driverProcess, pid);
    await app.waitFor(ready, 20000);
    if (!program.binary) await startFromCleanSlate(app, ready, keep, firstRun);
    return app;
  } catch (error) {
    if (driver) await driver.quit().catch(() => {});
    terminate(descendants(driverProcess.pid));
    driverProcess.kill("SIGTERM");
    throw error;
  }
}

// The addresses the desktop's default browser was asked to open so far.
export function openedUrls() {
  try {
    return readFileSync(openedUrlsFile, "utf8").split("\n").filter(Boolean);
  } catch {
    return [];
  }
}

// ---- helpers the section tests share ----

// Rows of a select on a database of the app (the base database by default); fails on an error.
export async function selectRows(app, query, values = [], db = "sqlite:quorvel.db") {
  const answer = await app.invoke("plugin:sql|select", { db, query, values });
  if (answer.err) throw new Error(answer.err);
  return answer.ok;
}

// Clicks the first element matching `css` whose trimmed text is `text`, once it is there
// (a menu or dialog may still be opening); fails when none shows up.
export async function clickText(app, css, text) {
  await eventually(
    () =>
      app.script(
        `const match = [...document.querySelectorAll(arguments[0])].find((el) => el.textContent.trim() === arguments[1]);
         if (!match) return false;
         match.scrollIntoView({ block: "center" });
         match.click();
         return true;`,
        css,
        text,
      ),
    { message: `something matching ${css} with the text "${text}"` },
  );
}
