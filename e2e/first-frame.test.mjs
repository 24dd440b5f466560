// The first frame the page draws before its script runs is the one the script then draws:
// the header and home for a returning user, the onboarding's first step for a new one.
// Compared as pictures of the window: the page as the script leaves it, and the same page
// drawn again without its script (the page's own markup and start scripts only).
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { eventually, outDir, startApp } from "./lib/app.mjs";
import { onboardingReady } from "./lib/guidance.mjs";

const require = createRequire(new URL("../frontend/package.json", import.meta.url));
const { PNG } = require("pngjs");

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page again, as it stands before its script runs: the same document without the module script.
async function drawWithoutScript(app) {
  const html = await app.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     fetch("/index.html").then((answer) => answer.text()).then(done, (error) => done("failed: " + error));`,
  );
  assert.match(html, /<script type="module"[^>]*><\/script>/);
  // The page's running script is stopped first (its scheduler and timers do nothing more), so it
  // cannot draw into the document written in its place, which shares its window.
  await app.script(
    `MessagePort.prototype.postMessage = () => {};
     window.setTimeout = () => 0;
     window.setInterval = () => 0;
     window.requestIdleCallback = () => 0;
     document.open();
     document.write(arguments[0]);
     document.close();`,
    html.replace(/<script type="module"[^>]*><\/script>/, ""),
  );
  await eventually(() => app.script("return document.querySelector('[data-first-frame]') !== null && document.readyState === 'complete'"), {
    message: "the page drawn without its script",
  });
}

const rectOf = (app, css) =>
  app.script("const r = document.querySelector(arguments[0]).getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height };", css);

async function picture(app, name) {
  await eventually(() => app.script("return [...document.images].every((image) => image.complete)"), { message: "the pictures to load" });
  // Loaded is not yet drawn: each picture decoded before the window is taken.
  await app.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     Promise.all([...document.images].map((image) => image.decode().catch(() => undefined))).then(() => done());`,
  );
  await app.still();
  // An animation that never ends (the day's sun or moon breathing) stands at its start in both pictures.
  await app.script("for (const a of document.getAnimations()) if (a.effect?.getTiming().iterations === Infinity) { a.pause(); a.currentTime = 0; }");
  await pause(300);
  const file = await app.screenshot(name);
  return PNG.sync.read(readFileSync(file));
}

// The two pictures are compared as an eye sees them, each pixel averaged with its
// neighbours: the rasteriser may draw an edge (of a rounded shape, a shadow, an icon's
// stroke) a fraction of a pixel apart from one paint to another, which the average evens
// out; a changed word, picture or colour does not even out. A few levels apart is also the
// translucent overlay over what lies behind it, which the script fills in afterwards.
const VISIBLE = 12;
// A scaled picture's or an animated mark's edge may still land just past the mark at a few
// pixels; a changed word, picture or colour moves hundreds.
const STRAY = 24;
// The overlay scrollbar shows at the window's right edge in one picture or the other, as the
// page below the first frame is longer or shorter: left out of the compared area.
const SCROLLBAR = 16;

/** The mean of each colour channel over the 3 by 3 pixels around (x, y). */
function around(picture, x, y) {
  const sum = [0, 0, 0];
  for (let dy = -1; dy <= 1; dy += 1)
    for (let dx = -1; dx <= 1; dx += 1) {
      const i = ((y + dy) * picture.width + x + dx) * 4;
      for (let c = 0; c < 3; c += 1) sum[c] += picture.data[i + c];
    }
  return sum.map((value) => value / 9);
}

/** Pixels of `area` (CSS pixels, device pixel ratio 1) that differ visibly between the pictures; writes a map of them. */
function differences(a, b, area, name) {
  const diff = new PNG({ width: a.width, height: a.height });
  let count = 0;
  let worst = 0;
  const [left, top] = [Math.ceil(area.x) + 1, Math.ceil(area.y) + 1];
  const [right, bottom] = [Math.floor(area.x + area.width) - 1, Math.floor(area.y + area.height) - 1];
  for (let y = top; y < bottom; y += 1)
    for (let x = left; x < right; x += 1) {
      const [p, q] = [around(a, x, y), around(b, x, y)];
      const delta = Math.max(...p.map((value, c) => Math.abs(value - q[c])));
      worst = Math.max(worst, delta);
      if (delta <= VISIBLE) continue;
      count += 1;
      diff.data.set([255, 0, 0, 255], (y * a.width + x) * 4);
    }
  if (count > 0) {
    writeFileSync(path.join(outDir, `${name}-differences.png`), PNG.sync.write(diff));
    console.log(`${name}: ${count} pixels differ visibly (at most ${worst.toFixed(1)} levels)`);
  }
  return count;
}

/** The texts of a part. */
const textOf = (app, css) => app.script("return document.querySelector(arguments[0]).textContent", css);
const hour = (app) => app.script("return new Date().getHours()");

describe("the first frame", () => {
  // A profile of its own: nothing another test left (a failing import's banner) moves the page,
  // and nothing it leaves (the graphics driver's shader cache, which slows the next window's
  // first start on a new database several times over) reaches the files after it.
  const DIRS = { XDG_CONFIG_HOME: "config", XDG_DATA_HOME: "data", XDG_CACHE_HOME: "cache" };
  const saved = Object.fromEntries(Object.keys(DIRS).map((name) => [name, process.env[name]]));
  let home;
  before(() => {
    home = mkdtempSync(path.join(os.tmpdir(), "kelvara-e2e-first-frame-"));
    for (const [name, dir] of Object.entries(DIRS)) process.env[name] = path.join(home, dir);
  });
  after(() => {
    for (const [name, value] of Object.entries(saved)) {
      if (value === undefined) delete process.env[name];
      else process.env[name] = value;
    }
    rmSync(home, { recursive: true, force: true });
  });

  test("a returning user: the header and home's greeting, as the script draws them", async () => {
    const app = await startApp({ keep: [] });
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await app.waitFor(".home-hero");
      // The start's loaders end; a failure they report (an import the desktop session's stored key
      // starts) would push home down: dismissed, as a user would.
      await pause(1500);
      await app.script("document.querySelectorAll('.app-error-banner__close').forEach((button) => button.click())");
      const scripted = await picture(app, "first-frame-home-script");
      const header = await rectOf(app, ".top-header");
      const hero = await rectOf(app, ".home-hero");
      const texts = [await textOf(app, ".top-header"), await textOf(app, ".home-hero")];
      const before = await hour(app);

      await drawWithoutScript(app);
      const drawn = await picture(app, "first-frame-home-drawn");
      assert.deepEqual(await rectOf(app, ".top-header"), header);
      assert.deepEqual(await rectOf(app, ".home-hero"), hero);
      // The greeting follows the hour: a new one may begin between the two pictures.
      if ((await hour(app)) !== before) return;
      assert.deepEqual([await textOf(app, ".top-header"), await textOf(app, ".home-hero")], texts);
      const area = { x: 0, y: 0, width: scripted.width - SCROLLBAR, height: hero.y + hero.height };
      assert.ok(differences(scripted, drawn, area, "first-frame-home") <= STRAY);
    } finally {
      await app.stop();
    }
  });

  test("a new user: the onboarding's first step, as the script draws it", async () => {
    const app = await startApp({ firstRun: true });
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await onboardingReady(app);
      const scripted = await picture(app, "first-frame-onboarding-script");
      const window = await rectOf(app, ".onboarding__window");
      const text = await textOf(app, ".onboarding__window");
      // Its rounded corners show the page behind, which the script fills in afterwards.
      const corner = await app.script("return parseFloat(getComputedStyle(document.querySelector('.onboarding__window')).borderTopLeftRadius)");
      const inside = { x: window.x + corner, y: window.y + corner, width: window.width - 2 * corner, height: window.height - 2 * corner };

      await drawWithoutScript(app);
      assert.ok(await app.script("return document.getElementById('first-frame-onboarding') !== null"));
      const drawn = await picture(app, "first-frame-onboarding-drawn");
      assert.deepEqual(await rectOf(app, ".onboarding__window"), window);
      assert.equal(await textOf(app, ".onboarding__window"), text);
      assert.ok(differences(scripted, drawn, inside, "first-frame-onboarding") <= STRAY);
    } finally {
      await app.stop();
    }
  });
});
