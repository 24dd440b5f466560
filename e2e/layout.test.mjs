// Every section with records in it, at the smallest window and on a wide screen: nothing runs
// out of the window sideways, nothing lies under the floating footer once scrolled to the end,
// and the active header entry stays in sight, also when the window narrows under it. Screenshots of each, top and bottom, in out/e2e.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { startApp } from "./lib/app.mjs";
import { SECTIONS, activeEntryShown, showSection, useSampleProfile } from "./lib/sections.mjs";

const SIZES = [
  ["small", 1120, 760],
  ["wide", 1920, 1080],
];

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** How far the page runs out of the window sideways, with the widest culprit. */
const sidewaysOverflow = (app) =>
  app.script(
    `const width = document.documentElement.clientWidth;
     const over = document.documentElement.scrollWidth - width;
     if (over <= 0) return null;
     const culprit = [...document.querySelectorAll(".page-shell *")].filter((el) => el.getBoundingClientRect().right > width + 1)
       .sort((a, b) => b.getBoundingClientRect().right - a.getBoundingClientRect().right)[0];
     return { over, culprit: culprit ? culprit.outerHTML.slice(0, 120) : null };`,
  );

/** Scrolls the window and every scrolling area inside the page to its end (or back to its start). */
async function scrollPage(app, toEnd) {
  await app.script(
    `const scrolls = (el) => el === document.scrollingElement || getComputedStyle(el).overflowY !== "visible";
     for (const el of [document.scrollingElement, ...document.querySelectorAll(".content-shell, .content-shell *")])
       if (el.scrollHeight > el.clientHeight + 4 && scrolls(el)) el.scrollTop = arguments[0] ? el.scrollHeight : 0;`,
    toEnd,
  );
  await pause(300);
}

/** What the floating footer stack covers: controls and text whose right end lies under it. */
const coveredByFooter = (app) =>
  app.script(
    `const stack = document.querySelector(".app-mini-footer-stack");
     const pills = [...(stack?.children ?? [])].map((el) => el.getBoundingClientRect()).filter((r) => r.width && r.height);
     const ownText = (el) => [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
     const covered = [];
     for (const el of document.querySelectorAll(".content-shell *")) {
       if (!el.matches("button, input, select, textarea, a, [role=button], [tabindex]") && !ownText(el)) continue;
       const r = el.getBoundingClientRect();
       const x = r.right - 3, y = r.top + r.height / 2;
       if (!r.width || !r.height || !pills.some((p) => x >= p.left && x <= p.right && y >= p.top && y <= p.bottom)) continue;
       const hit = document.elementFromPoint(x, y);
       if (hit && stack.contains(hit)) covered.push(el.outerHTML.slice(0, 100));
     }
     return covered;`,
  );

describe("layout", () => {
  let app;

  before(async () => {
    app = await startApp();
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
    await useSampleProfile(app);
  });

  after(async () => {
    await app?.driver.manage().window().setRect({ width: 1480, height: 920 }).catch(() => {});
    await app?.stop();
  });

  test("every section reads at the smallest window and on a wide screen", async () => {
    const problems = [];
    for (const [size, width, height] of SIZES) {
      await app.driver.manage().window().setRect({ width, height });
      await pause(300);
      for (const [section] of SECTIONS) {
        await showSection(app, section);
        const overflow = await sidewaysOverflow(app);
        if (overflow) problems.push(`${section} at ${size}: ${overflow.over}px sideways, ${overflow.culprit}`);
        if (section !== "home" && !(await activeEntryShown(app))) problems.push(`${section} at ${size}: its header entry is out of sight`);
        await app.screenshot(`layout-${section}-${size}-top`);
        await scrollPage(app, true);
        for (const hidden of await coveredByFooter(app)) problems.push(`${section} at ${size}: under the footer at the end, ${hidden}`);
        await app.screenshot(`layout-${section}-${size}-end`);
        await scrollPage(app, false);
      }
    }
    assert.deepEqual(problems, []);
  });

  test("the active header entry stays in sight when the window narrows to its minimum", async () => {
    for (const section of ["board", "wallet", "files", "tracker"]) {
      await app.driver.manage().window().setRect({ width: 1920, height: 1080 });
      await showSection(app, section);
      await app.driver.manage().window().setRect({ width: 1120, height: 760 });
      await pause(400);
      assert.ok(await activeEntryShown(app), `${section}'s entry in sight at 1120x760`);
    }
    await app.screenshot("layout-header-narrowed-1120x760");
  });
});
