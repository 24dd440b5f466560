// The page's confinement in the real window: the content-security policy on every page
// response, and what it refuses (inline and foreign scripts, eval, frames) so that no such
// script reaches the bridge; the page cannot close the window; deep arguments are refused.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import http from "node:http";
import { after, before, describe, test } from "node:test";

import { By, eventually, isRunning, startApp, startUrl } from "./lib/app.mjs";

// The web-font service of the test build (its host is a build setting): a stylesheet whose
// font is one of the system's own.
function fontServer() {
  const base = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810);
  const served = [];
  const server = http.createServer((req, res) => {
    served.push(req.url.split("?")[0]);
    if (req.url.startsWith("/css2?")) {
      res.writeHead(200, { "content-type": "text/css" });
      res.end(`@font-face { font-family: "Sora"; src: url(http://127.0.0.1:${base + 3}/sora.ttf) format("truetype"); }`);
    } else {
      res.writeHead(200, { "content-type": "font/ttf", "access-control-allow-origin": "*" });
      res.end(readFileSync("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    }
  });
  return new Promise((resolve) => server.listen(base + 3, "127.0.0.1", () => resolve({ server, served })));
}

// A loopback server whose script reports to the page; counts the requests it answers.
function foreignScriptServer() {
  const served = [];
  const server = http.createServer((req, res) => {
    served.push(req.url);
    res.writeHead(200, { "content-type": "text/javascript", "access-control-allow-origin": "*" });
    res.end("window.__foreignRan = typeof window.__KELVARA__;");
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({ server, served })));
}

describe("the page's confinement", () => {
  let app;
  let foreign;
  let fonts;
  before(async () => {
    foreign = await foreignScriptServer();
    fonts = await fontServer();
    app = await startApp();
    // Violations the page reports, from now on.
    await app.script(`window.__violations = [];
      document.addEventListener("securitypolicyviolation", (e) =>
        window.__violations.push(e.effectiveDirective || e.violatedDirective));`);
  });
  after(async () => {
    await app?.stop();
    foreign?.server.close();
    fonts?.server.close();
  });

  test("the app's own pages, styles and scripts load without a violation", async () => {
    const section = () => app.find(".page-shell").getAttribute("data-section");
    for (const entry of await app.driver.findElements(By.css(".top-header__entry"))) {
      const id = await entry.getAttribute("data-section");
      await entry.click();
      await eventually(async () => (await section()) === id, { message: `section ${id}` });
    }
    await app.find(".top-header__brand").click();
    await app.waitFor(".home-hero__greeting");
    await eventually(() => app.script("return document.getAnimations().every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity);"), {
      message: "the page's transitions to end",
    });
    await app.screenshot("security-home");
    const page = await app.script(`return {
      mounted: document.querySelectorAll("#root *").length > 10,
      sheets: [...document.styleSheets].filter((s) => s.href && s.href.startsWith("kelvara://localhost/")).length > 0,
      violations: window.__violations,
    };`);
    assert.deepEqual(page, { mounted: true, sheets: true, violations: [] });
  });

  test("the web font's stylesheet and font come from the font host", async () => {
    const loaded = await eventually(
      () => app.script(`return [...document.fonts].some((f) => f.family.replace(/"/g, "") === "Sora" && f.status === "loaded");`),
      { message: "the web font" },
    );
    assert.equal(loaded, true);
    assert.deepEqual([...new Set(fonts.served)].sort(), ["/css2", "/sora.ttf"]);
  });

  test("every page response carries the policy", async () => {
    const policies = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      Promise.all(["/index.html", "/boards/deep/link", "/favicon.png"].map(async (path) =>
        (await fetch(path)).headers.get("content-security-policy"))).then(done);`);
    for (const policy of policies) {
      assert.match(policy ?? "", /script-src 'self' 'wasm-unsafe-eval'/);
      assert.match(policy, /frame-src 'none'/);
      assert.match(policy, /connect-src 'self'/);
      assert.match(policy, /base-uri 'none'/);
      assert.match(policy, /object-src 'none'/);
    }
  });

  test("refuses inline script, eval and a foreign script", async () => {
    const url = `http://127.0.0.1:${foreign.server.address().port}/foreign.js`;
    const got = await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       const result = {};
       const inline = document.createElement("script");
       inline.textContent = "window.__inlineRan = typeof window.__KELVARA__;";
       document.head.appendChild(inline);
       const handler = document.createElement("img");
       handler.setAttribute("onerror", "window.__handlerRan = true");
       handler.src = "data:,not-an-image";
       document.body.appendChild(handler);
       try { result.eval = eval("typeof window.__KELVARA__"); } catch (e) { result.eval = e.name; }
       try { result.fn = new Function("return typeof window.__KELVARA__")(); } catch (e) { result.fn = e.name; }
       const outside = document.createElement("script");
       outside.src = arguments[0];
       outside.onload = () => (result.foreign = "loaded");
       outside.onerror = () => (result.foreign = "refused");
       document.head.appendChild(outside);
       setTimeout(() => {
         handler.remove();
         done({ ...result, inline: window.__inlineRan ?? null, handler: window.__handlerRan ?? null,
                foreignRan: window.__foreignRan ?? null, violations: window.__violations });
       }, 700);`,
      url,
    );
    assert.deepEqual(
      { eval: got.eval, fn: got.fn, inline: got.inline, handler: got.handler, foreign: got.foreign, foreignRan: got.foreignRan },
      { eval: "EvalError", fn: "EvalError", inline: null, handler: null, foreign: "refused", foreignRan: null },
    );
    assert.deepEqual(foreign.served, [], "the foreign script was never even requested");
    assert.ok(got.violations.some((v) => v.startsWith("script-src")), got.violations.join());
  });

  test("frames cannot load, so none reaches the bridge", async () => {
    const got = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const heard = [];
      addEventListener("message", (e) => heard.push(e.data));
      const probe = "<script>parent.postMessage({ bridge: typeof parent.__KELVARA__ }, '*');" +
        "parent.__KELVARA__.invoke('get_stable_device_id').then((id) => parent.postMessage({ id }, '*'));</" + "script>";
      const srcdoc = document.createElement("iframe");
      srcdoc.srcdoc = probe;
      document.body.appendChild(srcdoc);
      const blob = document.createElement("iframe");
      blob.src = URL.createObjectURL(new Blob([probe], { type: "text/html" }));
      document.body.appendChild(blob);
      const data = document.createElement("iframe");
      data.src = "data:text/html," + encodeURIComponent(probe);
      document.body.appendChild(data);
      setTimeout(() => {
        for (const f of [srcdoc, blob, data]) f.remove();
        done({ heard, violations: window.__violations });
      }, 1000);`);
    assert.deepEqual(got.heard, []);
    assert.ok(got.violations.some((v) => v.startsWith("frame-src") || v.startsWith("script-src")), got.violations.join());
  });

  test("window.close() from the page leaves the window open", async () => {
    await app.script("window.close(); return true;");
    await new Promise((r) => setTimeout(r, 500));
    assert.ok(isRunning(app.pid));
    assert.equal(await app.driver.getCurrentUrl(), startUrl);
    assert.equal(await app.script("return Boolean(window.__KELVARA__);"), true);
  });

  test("arguments nested too deep are refused, and the host keeps answering", async () => {
    const got = await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      let deep = "k";
      for (let i = 0; i < 600; i++) deep = [deep];
      window.__KELVARA__.invoke("keychain_get", { key: deep }).then(
        (value) => done({ value }), (error) => done({ error: String(error) }));`);
    assert.deepEqual(got, { error: "the command's arguments nest deeper than 512 levels" });
    assert.deepEqual(await app.invoke("plugin:app|name"), { ok: "Kelvara" });
  });
});
