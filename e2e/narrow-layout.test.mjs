// Widths below the smallest window: the window can't be made narrower than 1120x760, so each
// section, as drawn at that size, is copied without its scripts into a frame of the narrower
// width in the same web view. The frame's own width drives the stylesheet's width rules, so
// every section must still fit sideways. Screenshots of each frame in out/e2e.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { Key, eventually, startApp } from "./lib/app.mjs";
import { SECTIONS, forEachTab, showSection, useSampleProfile } from "./lib/sections.mjs";

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const WIDTHS = [1100, 980, 860, 760, 640, 480];
const SHOWN = new Set([860, 480]);

/** Puts a script-free copy of the page in a frame `width` pixels wide over the window. */
const openCopy = (app, width) =>
  app.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     const copy = document.documentElement.cloneNode(true);
     copy.querySelectorAll("script").forEach((el) => el.remove());
     const still = document.createElement("style");
     still.textContent = "*, *::before, *::after { animation: none !important; transition: none !important; }";
     copy.querySelector("head").append(still);
     const frame = document.createElement("iframe");
     frame.id = "narrow-copy";
     frame.style.cssText = "position:fixed;inset:0 auto auto 0;height:100vh;border:0;z-index:2147483647;background:#030304;box-shadow:0 0 0 100vw #030304";
     frame.style.width = arguments[0] + "px";
     frame.onload = () => requestAnimationFrame(() => requestAnimationFrame(() => done(true)));
     frame.srcdoc = "<!doctype html>" + copy.outerHTML;
     document.body.append(frame);`,
    width,
  );

/** In the frame: how far the copy runs out sideways, and what a reader loses off the right edge of `root`. */
const overflowInCopy = (app, width, root = ".page-shell") =>
  app.script(
    `const frame = document.getElementById("narrow-copy");
     frame.style.width = arguments[0] + "px";
     const doc = frame.contentDocument, view = frame.contentWindow;
     const over = doc.documentElement.scrollWidth - doc.documentElement.clientWidth;
     const scrollsSideways = (el) => {
       for (let up = el.parentElement; up; up = up.parentElement) if (/auto|scroll/.test(view.getComputedStyle(up).overflowX)) return true;
       return false;
     };
     const ownText = (el) => [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
     // Charts are drawn by script at the width they measure, which the copy has no script to redo.
     const cut = [...doc.querySelectorAll(arguments[1] + " *")]
       .filter((el) => (ownText(el) || el.matches("button, input, select, textarea")) && el.getClientRects().length && !el.closest("svg"))
       .filter((el) => el.getBoundingClientRect().right > doc.documentElement.clientWidth + 1 && !scrollsSideways(el))
       .map((el) => el.outerHTML.slice(0, 100));
     return { over, cut: cut.slice(0, 3) };`,
    width,
    root,
  );

/** A computed style of the first `css` element in the frame (`inFrame`) or in the window itself. */
const styleOf = (app, css, property, inFrame) =>
  app.script(
    `const doc = arguments[2] ? document.getElementById("narrow-copy").contentDocument : document;
     const el = doc.querySelector(arguments[0]);
     return el ? doc.defaultView.getComputedStyle(el)[arguments[1]] : null;`,
    css,
    property,
    inFrame,
  );

const tracks = (columns) => (columns ? columns.split(" ").length : null);

// [section, element, property, width of the frame (null: the window at 1120x760), what it must read]
const RULES = [
  ["files", ".fx-body", "gridTemplateColumns", null, 2],
  ["files", ".fx-body", "gridTemplateColumns", 901, 2],
  ["files", ".fx-body", "gridTemplateColumns", 900, 1],
  ["tracker", ".tracker-row__open", "gridTemplateColumns", 640, 4],
  ["tracker", ".tracker-row__open", "gridTemplateColumns", 620, 3],
  ["home", ".home-today__tiles", "gridTemplateColumns", 541, 2],
  ["home", ".home-today__tiles", "gridTemplateColumns", 540, 1],
  // The widget's own width decides: narrow in the window's grid, a full row in a 520 px frame.
  ["home", ".home-widget__row", "flexWrap", null, "wrap"],
  ["home", ".home-widget__row", "flexWrap", 520, "nowrap"],
];

describe("narrow layout", () => {
  let app;

  before(async () => {
    app = await startApp();
    await useSampleProfile(app);
    await app.driver.manage().window().setRect({ width: 1120, height: 760 });
  });

  after(async () => {
    await app?.driver.manage().window().setRect({ width: 1480, height: 920 }).catch(() => {});
    await app?.stop();
  });

  test("every section and tab fits sideways at each narrower width", async () => {
    const problems = [];
    for (const [section] of SECTIONS) {
      await showSection(app, section);
      await forEachTab(app, section, async (tab) => {
        const view = tab === 1 ? section : `${section}-tab${tab}`;
        await openCopy(app, WIDTHS[0]);
        for (const width of WIDTHS) {
          const { over, cut } = await overflowInCopy(app, width);
          if (over > 0) problems.push(`${view} at ${width}px: ${over}px sideways`);
          for (const lost of cut) problems.push(`${view} at ${width}px: cut at the right edge, ${lost}`);
          if (SHOWN.has(width)) {
            await pause(400); // a busy web view can take longer than two frames to draw the change
            await app.screenshot(`narrow-${view}-${width}`);
          }
        }
        await app.script('document.getElementById("narrow-copy").remove();');
      });
    }
    assert.deepEqual(problems, []);
  });

  test("the width rules take effect at their widths, for the window and for an element's own width", async () => {
    const wrong = [];
    for (const [section, css, property, width, expected] of RULES) {
      await showSection(app, section);
      if (width) await openCopy(app, width);
      const value = await styleOf(app, css, property, Boolean(width));
      const read = property === "gridTemplateColumns" ? tracks(value) : value;
      if (read !== expected) wrong.push(`${section} ${css} ${property} at ${width ?? "the window"}: ${read} (${value}), not ${expected}`);
      if (width) await app.script('document.getElementById("narrow-copy").remove();');
    }
    assert.deepEqual(wrong, []);
  });

  test("the settings window turns its sidebar into a strip under 860 px and fits sideways down to 480 px", async () => {
    await showSection(app, "home");
    await app.find(".top-header__settings").click();
    await app.waitFor(".settings-window");
    await app.still();
    try {
      const problems = [];
      await openCopy(app, 861);
      if ((await styleOf(app, ".settings-sidebar", "flexDirection", true)) !== "column") problems.push("at 861px the sidebar is not a column");
      for (const width of [860, ...WIDTHS.filter((w) => w < 860)]) {
        const { over, cut } = await overflowInCopy(app, width, ".settings-window");
        if (over > 0) problems.push(`at ${width}px: ${over}px sideways`);
        for (const lost of cut) problems.push(`at ${width}px: cut at the right edge, ${lost}`);
        const direction = await styleOf(app, ".settings-sidebar", "flexDirection", true);
        if (direction !== "row") problems.push(`at ${width}px the sidebar is a ${direction}, not a strip`);
        if (SHOWN.has(width)) {
          await pause(400);
          await app.screenshot(`narrow-settings-${width}`);
        }
      }
      assert.deepEqual(problems, []);
    } finally {
      await app.script('document.getElementById("narrow-copy")?.remove();');
      await app.driver.actions().sendKeys(Key.ESCAPE).perform();
      await eventually(() => app.script("return document.querySelector('.settings-window') === null"), { message: "the settings to close" });
    }
  });
});
