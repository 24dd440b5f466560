// The window, the embedded page, the page's bridge to the host and the navigation rule.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, describe, test } from "node:test";

import { By, eventually, openedUrls, startApp, startUrl } from "./lib/app.mjs";

describe("the main window", () => {
  let app;
  before(async () => {
    app = await startApp();
  });
  after(async () => {
    await app?.stop();
  });

  test("shows the embedded page at 1480x920 with a minimum of 1120x760", async () => {
    assert.equal(await app.driver.getCurrentUrl(), startUrl);
    assert.equal(await app.driver.getTitle(), "Kelvara");
    const page = await app.script(
      "return { width: innerWidth, height: innerHeight, secure: isSecureContext, subtle: Boolean(crypto.subtle) };",
    );
    assert.deepEqual(page, { width: 1480, height: 920, secure: true, subtle: true });

    const windowId = execFileSync("xdotool", ["search", "--onlyvisible", "--pid", String(app.pid)], {
      encoding: "utf8",
    })
      .trim()
      .split("\n")[0];
    const hints = execFileSync("xprop", ["-id", windowId, "WM_NORMAL_HINTS", "WM_NAME"], { encoding: "utf8" });
    assert.match(hints, /program specified minimum size: 1120 by 760/);
    assert.match(hints, /WM_NAME\(\w+\) = "Kelvara"/);
    await app.screenshot("window-start");
  });

  test("lets the end of a long page scroll clear of the footer at the minimum window size", async () => {
    await app.driver.manage().window().setRect({ width: 1120, height: 760 });
    const view = await app.driver.wait(() => app.driver.findElement(By.css(".content-shell > :last-child")), 10_000);
    try {
      // A page far taller than the window.
      await app.driver.executeScript("arguments[0].style.minHeight = '2400px'", view);
      const place = await app.driver.executeAsyncScript(`
        const done = arguments[arguments.length - 1];
        window.scrollTo(0, document.documentElement.scrollHeight);
        requestAnimationFrame(() => requestAnimationFrame(() => done({
          end: arguments[0].getBoundingClientRect().bottom,
          footer: document.querySelector(".app-mini-footer-stack").getBoundingClientRect().top,
          scrolled: window.scrollY > 0,
        })));`, view);
      assert.ok(place.scrolled, "the page scrolls");
      assert.ok(place.end <= place.footer, `the page ends at ${place.end}, under the footer from ${place.footer}`);
    } finally {
      await app.driver.executeScript("arguments[0].style.minHeight = ''; window.scrollTo(0, 0)", view);
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
    }
  });

  test("serves assets with their types and answers deep links with the page", async () => {
    const answers = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const probe = async (path) => {
        const r = await fetch(path);
        const body = await r.text();
        return { status: r.status, type: r.headers.get("content-type"), page: body.includes('<div id="root">') };
      };
      Promise.all(["/favicon.png", "/index.html", "/boards/deep/link", "/index"].map(probe)).then(done);`);
    assert.deepEqual(answers, [
      { status: 200, type: "image/png", page: false },
      { status: 200, type: "text/html", page: true },
      { status: 200, type: "text/html", page: true },
      { status: 200, type: "text/html", page: true },
    ]);
    const sheet = await app.script(
      "return [...document.styleSheets].some((s) => s.href && s.href.startsWith('kelvara://localhost/assets/'));",
    );
    assert.equal(sheet, true);
  });

  test("answers the page's commands through the bridge", async () => {
    const cases = [
      ["plugin:app|version", {}, { ok: "0.3.7" }],
      ["plugin:app|name", undefined, { ok: "Kelvara" }],
      [
        "keychain_get",
        {},
        { err: "invalid args `key` for command `keychain_get`: command keychain_get missing required key key" },
      ],
      ["Keychain_get", { key: "x" }, { err: "Command Keychain_get not found" }],
      ["plugin:path|join", { paths: ["a", "b", "..", "c"] }, { ok: "a/c" }],
      ["plugin:window|title", { label: "main" }, { ok: "Kelvara" }],
      ["plugin:window|inner_size", { label: "main" }, { ok: { width: 1480, height: 920 } }],
      ["plugin:window|get_all_windows", {}, { ok: ["main"] }],
      ["plugin:window|is_resizable", { label: "main" }, { ok: true }],
      ["plugin:window|scale_factor", { label: "main" }, { ok: 1 }],
      ["plugin:window|title", { label: "second" }, { err: "window not found" }],
      ["plugin:webview|webview_size", { label: "main" }, { ok: { width: 1480, height: 920 } }],
      ["plugin:webview|get_all_webviews", {}, { ok: [{ label: "main", windowLabel: "main" }] }],
    ];
    for (const [cmd, args, expected] of cases) assert.deepEqual(await app.invoke(cmd, args), expected, cmd);

    // A point far outside every screen answers the nearest monitor.
    const monitorAt = (x, y) => app.invoke("plugin:window|monitor_from_point", { label: "main", x, y });
    const onScreen = await monitorAt(10, 10);
    assert.ok(onScreen.ok?.size, "the monitor under a point on the screen is described");
    for (const [x, y] of [[1e300, -1e300], [-1e300, 1e300]]) assert.deepEqual(await monitorAt(x, y), onScreen, `${x},${y}`);
  });

  test("refuses facility commands outside the grant", async () => {
    for (const cmd of ["plugin:dialog|message", "plugin:dialog|save", "plugin:window|set_size", "plugin:fs|read"]) {
      const answer = await app.invoke(cmd, {});
      assert.match(answer.err ?? "", /not allowed/, cmd);
    }
    const before = openedUrls().length;
    const refused = await app.invoke("plugin:opener|open_url", { url: "file:///etc/passwd" });
    assert.ok(refused.err, "a file: address is refused");
    assert.equal(openedUrls().length, before);
  });

  test("routes alert and confirm to the dialog facility, which the grant refuses", async () => {
    const got = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const alerted = alert("e2e alert");
      confirm("e2e confirm").then((answer) => ({ answer }), (error) => ({ error: String(error) }))
        .then((confirmed) => done({ alerted: alerted === undefined, confirmed }));`);
    assert.equal(got.alerted, true);
    assert.match(got.confirmed.error ?? "", /^plugin:dialog\|confirm not allowed/);
    assert.equal(await app.driver.getCurrentUrl(), startUrl);
  });

  test("answers only messages from the app's own top-frame script", async () => {
    // A message without the bridge's token is refused; frames cannot load at all (see
    // security.test.mjs).
    const got = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const message = { cmd: "plugin:app|version", args: "{}", token: "guessed" };
      webkit.messageHandlers.kelvara.postMessage(message).then(
        (r) => done({ answered: r }), (e) => done({ refused: e.message }));`);
    assert.deepEqual(got, { refused: "the host answers only the application's own page" });
  });

  test("delivers events and callbacks to the page as JSON", async () => {
    const got = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const bridge = window.__KELVARA__;
      const seen = [];
      const handler = bridge.transformCallback((event) => seen.push(event.payload));
      (async () => {
        const eventId = await bridge.invoke("plugin:event|listen",
          { event: "e2e-ping", target: { kind: "Any" }, handler });
        const payload = { text: "</script><b>\\u2028\\"quoted\\"", n: 1.5, list: [null, true] };
        await bridge.invoke("plugin:event|emit", { event: "e2e-ping", payload });
        while (seen.length < 1) await new Promise((r) => setTimeout(r, 10));
        bridge.unregisterListener("e2e-ping", eventId);
        await bridge.invoke("plugin:event|unlisten", { event: "e2e-ping", eventId });
        await bridge.invoke("plugin:event|emit", { event: "e2e-ping", payload: 2 });
        await new Promise((r) => setTimeout(r, 200));
        done({ seen, frozen: Object.isFrozen(bridge), eventId });
      })().catch((e) => done({ error: String(e) }));`);
    assert.deepEqual(got.seen, [{ text: '</script><b>\u2028"quoted"', n: 1.5, list: [null, true] }]);
    assert.equal(got.frozen, true);
    assert.equal(typeof got.eventId, "number");
  });

  test("opens outside links in the default browser and keeps the page", async () => {
    const cases = [
      // [target, address, opened]
      ["_blank", "https://127.0.0.1:47999/e2e-blank", true],
      ["", "https://127.0.0.1:47999/e2e-plain", true], // the window never leaves the app
      ["_blank", "mailto:someone@127.0.0.1", true],
      ["_blank", "file:///etc/hostname", false],
    ];
    for (const [target, href, opened] of cases) {
      const id = `e2e-link-${cases.findIndex((c) => c[1] === href)}`;
      await app.script(
        `const a = document.createElement("a");
         a.id = arguments[0]; a.href = arguments[1]; a.textContent = arguments[1];
         if (arguments[2]) a.target = arguments[2];
         a.style.cssText = "position:fixed;left:40px;top:300px;z-index:99999;font-size:24px;background:#fff";
         document.body.appendChild(a);`,
        id,
        href,
        target,
      );
      await app.driver.findElement(By.id(id)).click();
      if (opened) {
        await eventually(() => openedUrls().includes(href), { message: `${href} to reach the browser` });
      } else {
        await new Promise((r) => setTimeout(r, 500));
        assert.ok(!openedUrls().includes(href), `${href} is not opened`);
      }
      assert.equal(await app.driver.getCurrentUrl(), startUrl, `the page stays after ${href}`);
      await app.script("document.getElementById(arguments[0]).remove();", id);
    }
    assert.equal(await app.script("return Boolean(window.__KELVARA__);"), true);
  });
});
