// The application shell in the real window: start, header navigation, stored header
// visibility, language, the minimum window size, the error banner (also above a dialog),
// and the WebP reducer.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { By, Key, eventually, startApp } from "./lib/app.mjs";

const ROOT = new URL("..", import.meta.url).pathname;
const frontendRequire = createRequire(join(ROOT, "frontend/package.json"));
let app;
let driver;

const reloadWith = async (entries) => {
  await driver.executeScript(
    `for (const [key, value] of arguments[0]) value === null ? localStorage.removeItem(key) : localStorage.setItem(key, value);
     window.__shellTestStale = true;
     location.reload();`,
    entries,
  );
  await driver.wait(
    () => driver.executeScript("return !window.__shellTestStale && document.querySelector('.page-shell') !== null && !document.querySelector('[data-first-frame]')"),
    10_000,
  );
};
// The header's strip scrolls smoothly: bring an entry into view at once before clicking it.
const clickEntry = async (id) => {
  const entry = await driver.findElement(By.css(`.top-header__entry[data-section="${id}"]`));
  await driver.executeScript("arguments[0].scrollIntoView({ behavior: 'instant', inline: 'nearest', block: 'nearest' })", entry);
  await entry.click();
};
const section = () => driver.findElement(By.css(".page-shell")).getAttribute("data-section");
const entryIds = async () =>
  Promise.all((await driver.findElements(By.css(".top-header__entry"))).map((entry) => entry.getAttribute("data-section")));

before(async () => {
  app = await startApp();
  driver = app.driver;
  await driver.manage().window().setRect({ width: 1480, height: 920 });
});
after(() => app?.stop());

describe("shell", () => {
  it("starts on home with the home entry hidden by default", async () => {
    assert.equal(await section(), "home");
    assert.ok(!(await entryIds()).includes("home"));
  });

  it("moves between the built sections and saves a screenshot of each", async () => {
    await reloadWith([["quorvel.header-section-visibility", JSON.stringify({ home: true })]]);
    const ids = await entryIds();
    assert.ok(ids.includes("home"));
    for (const id of ids) {
      await clickEntry(id);
      assert.equal(await section(), id);
      // The section's module view is drawn (its code and texts loaded), not just chosen.
      await driver.wait(() => driver.executeScript("return document.querySelector('.content-shell > :not(.app-error-banner)') !== null"), 10_000);
      const active = await driver.findElements(By.css('.top-header__entry[aria-current="page"]'));
      assert.deepEqual(await Promise.all(active.map((entry) => entry.getAttribute("data-section"))), [id]);
      await app.screenshot(`shell-section-${id}`);
    }
    await driver.findElement(By.css(".top-header__brand")).click();
    assert.equal(await section(), "home");
  });

  it("loads the modules' pages and styles ahead of time once the window is idle", async () => {
    await reloadWith([]);
    assert.equal(await section(), "home");
    await driver.wait(
      () => driver.executeScript(`return [...document.querySelectorAll('link[rel="stylesheet"]')].some((l) => /BoardPage/.test(l.href))`),
      10_000,
    );
  });

  it("drops a hidden entry from the header and brings it back", async () => {
    const ids = await entryIds();
    const target = ids.at(-1);
    await reloadWith([["quorvel.header-section-visibility", JSON.stringify({ home: true, [target]: false })]]);
    assert.ok(!(await entryIds()).includes(target));
    await reloadWith([["quorvel.header-section-visibility", JSON.stringify({ home: true, [target]: true })]]);
    assert.deepEqual(await entryIds(), ids);
  });

  it("speaks the stored language", async () => {
    const texts = async () => ({
      lang: await driver.executeScript("return document.documentElement.lang"),
      arrow: await driver.findElement(By.css(".top-header__arrow")).getAttribute("aria-label"),
      greeting: await driver.findElement(By.css(".home-hero__greeting")).getText(),
    });
    await reloadWith([["kelvara.app-language", "en"]]);
    const english = await texts();
    await reloadWith([["kelvara.app-language", "fr"]]);
    const italian = await texts();
    assert.deepEqual([english.lang, english.arrow], ["en", "Scroll sections left"]);
    assert.deepEqual([italian.lang, italian.arrow], ["it", "Scorri le sezioni a sinistra"]);
    assert.notEqual(english.greeting, italian.greeting);
    await reloadWith([["kelvara.app-language", null]]);
  });

  it("keeps the header usable at the minimum window size", async () => {
    await driver.manage().window().setRect({ width: 1120, height: 760 });
    try {
      const reachable = await driver.executeScript(`
        const hit = (el) => { const r = el.getBoundingClientRect();
          return r.width > 0 && r.right <= innerWidth && r.bottom <= innerHeight &&
            el.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)); };
        return [".top-header__brand", ".top-header__arrow"].every((s) => hit(document.querySelector(s)));`);
      assert.equal(reachable, true);
      for (const id of await entryIds()) {
        await clickEntry(id);
        assert.equal(await section(), id);
      }
    } finally {
      await driver.manage().window().setRect({ width: 1480, height: 920 });
    }
  });

  it("shows a database failure in the error banner", async () => {
    const configDir = join(process.env.XDG_CONFIG_HOME ?? join(process.env.HOME, ".config"), "com.dravin.quorvel");
    mkdirSync(join(configDir, "kelvara-profile-e2eunopenable.db"), { recursive: true });
    const profile = { id: "e2eunopenable", name: "Guasto", url: "sqlite:kelvara-profile-e2eunopenable.db", createdAt: new Date().toISOString() };
    await reloadWith([
      ["kelvara.databaseProfiles", JSON.stringify([profile])],
      ["kelvara.activeDatabaseProfile", profile.id],
    ]);
    const banner = await driver.wait(async () => (await driver.findElements(By.css('[role="alert"]')))[0], 10_000);
    assert.match(await banner.getText(), /Non sono riuscito a caricare il database locale\./);
    await app.screenshot("shell-error-banner");
    await reloadWith([["kelvara.activeDatabaseProfile", null], ["kelvara.databaseProfiles", null]]);
    await driver.sleep(500);
    assert.equal((await driver.findElements(By.css('[role="alert"]'))).length, 0);
  });

  it("shows a write failing inside an open dialog above the dialog, reachable by keyboard", async () => {
    const sql = async (query) => {
      const answer = await app.invoke("plugin:sql|execute", { db: "sqlite:quorvel.db", query, values: [] });
      assert.equal(answer.err, undefined, answer.err);
    };
    await reloadWith([]);
    await clickEntry("board");
    await app.waitFor(".board-column__add", 20_000);
    await sql("CREATE TRIGGER e2e_refuse_tasks BEFORE INSERT ON tasks BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    try {
      await driver.executeScript('document.querySelector(".board-column__add").click()');
      await (await app.waitFor(".modal-card--board input")).sendKeys("Non salvabile");
      await driver.findElement(By.css(".modal-card--board button[type=submit]")).click();
      const alert = await app.waitFor('[role="alert"]');
      assert.match(await alert.getText(), /Non sono riuscito a creare il task\./);
      // Drawn on top of the dialog and not part of the inert page behind it.
      const onTop = await driver.executeScript(`
        const alert = document.querySelector('[role="alert"]');
        const r = alert.getBoundingClientRect();
        const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
        return { hit: alert.contains(hit), inert: alert.closest("[inert]") !== null, dialog: document.querySelector(".modal-card--board") !== null };`);
      assert.deepEqual(onTop, { hit: true, inert: false, dialog: true });
      await app.screenshot("shell-error-above-dialog");
      // Tab moves on from the dialog to the message's close button; Enter dismisses it.
      const onClose = () => driver.executeScript("return document.activeElement?.classList.contains('app-error-banner__close') ?? false");
      for (let presses = 0; presses < 20 && !(await onClose()); presses++) await driver.switchTo().activeElement().sendKeys(Key.TAB);
      assert.ok(await onClose(), "Tab never reached the message's close button");
      await driver.switchTo().activeElement().sendKeys(Key.ENTER);
      await eventually(async () => (await driver.findElements(By.css('[role="alert"]'))).length === 0, { message: "the message to go" });
      assert.ok(await driver.executeScript("return document.querySelector('.modal-card--board').contains(document.activeElement)"));
    } finally {
      await sql("DROP TRIGGER IF EXISTS e2e_refuse_tasks");
    }
    await driver.switchTo().activeElement().sendKeys(Key.ESCAPE);
    await eventually(async () => driver.executeScript("return document.querySelector('[data-modal-root]') === null"), { message: "the dialog to close" });
  });

  it("reduces a picture to a real WebP of at most 1024×1024", async () => {
    const { build } = await import(frontendRequire.resolve("vite"));
    const result = await build({
      configFile: false,
      root: join(ROOT, "frontend"),
      logLevel: "silent",
      define: { "import.meta.url": JSON.stringify("kelvara://localhost/") },
      build: {
        write: false,
        minify: false,
        lib: { entry: join(ROOT, "frontend/src/shell/imageFileToDataUrl.ts"), formats: ["iife"], name: "Reducer" },
      },
    });
    const code = (Array.isArray(result) ? result[0] : result).output[0].code;
    await driver.manage().setTimeouts({ script: 60_000 });
    // The page's policy runs no script from a blob, so the reducer comes with the test's own
    // script. Its encoder is inlined as a data: address, which the policy does not fetch (the
    // app fetches it from its own origin): the test hands over those bytes itself. The
    // WebAssembly compiles under the page's policy.
    const reduced = await driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       const pageFetch = window.fetch;
       window.fetch = async (url, init) => String(url).startsWith("data:")
         ? new Response(Uint8Array.from(atob(String(url).split(",")[1]), (c) => c.charCodeAt(0)))
         : pageFetch(url, init);
       ${code}
       const canvas = document.createElement("canvas");
       canvas.width = arguments[0]; canvas.height = arguments[1];
       const g = canvas.getContext("2d");
       g.fillStyle = "#6d5cff"; g.fillRect(0, 0, canvas.width, canvas.height);
       g.fillStyle = "#ffffff"; g.fillRect(100, 100, canvas.width / 2, canvas.height / 2);
       canvas.toBlob(async (blob) => {
         try {
           const url = await Reducer.imageFileToDataUrl(blob);
           window.fetch = pageFetch;
           const image = new Image();
           image.onload = () => done({ prefix: url.slice(0, 23), magic: atob(url.split(",")[1]).slice(0, 12), width: image.naturalWidth, height: image.naturalHeight });
           image.onerror = () => done({ error: "the result does not decode" });
           image.src = url;
         } catch (error) { done({ error: String(error).slice(0, 300) }); }
       }, "image/png");`,
      4000,
      3000,
    );
    assert.equal(reduced.error, undefined);
    assert.equal(reduced.prefix, "data:image/webp;base64,");
    assert.equal(reduced.magic.slice(0, 4), "RIFF");
    assert.equal(reduced.magic.slice(8, 12), "WEBP");
    assert.deepEqual([reduced.width, reduced.height], [1024, 768]);
  });
});
