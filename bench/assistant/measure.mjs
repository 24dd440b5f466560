// Streams a scripted 2,000-token answer at full speed into the assistant's chat in the real
// window and measures, for each batch of tokens drawn in one frame, the time from the first
// token event of the batch to the frame that shows its text (taken just after that frame's
// paint). The page listens to the token event itself, before the chat does.
import { Key, startApp } from "../../e2e/lib/app.mjs";
import { startService } from "../../e2e/lib/service.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 3);
const TOKENS = 2000;
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// Installs the page's probe: the token events' times and, every frame, which of them the
// streaming bubble shows. Resolves when all tokens are drawn.
const probe = `
const done = arguments[arguments.length - 1];
const total = arguments[0];
const events = [];
let text = "";
const id = window.__KELVARA__.transformCallback(({ payload }) => {
  text += payload.content;
  events.push({ at: performance.now(), length: text.replace(/\s/g, "").length });
});
window.__KELVARA__.invoke("plugin:event|listen", { event: "kelvara-ai-token", target: { kind: "Any" }, handler: id }).then((eventId) => {
  const batches = [];
  let drawn = 0;
  const frame = () => {
    const bubble = document.querySelector(".ai-bubble--streaming .ai-markdown");
    const shown = bubble && events.length > 0 ? bubble.textContent.replace(/\s/g, "").length : 0;
    let first = null;
    while (drawn < events.length && events[drawn].length <= shown) {
      if (first === null) first = drawn;
      drawn += 1;
    }
    // The finished answer replaces the streaming bubble: what was left is drawn in it.
    const finished = events.length >= total && document.querySelector(".ai-bubble--streaming") === null && document.querySelector(".ai-bubble--assistant") !== null;
    if (finished && drawn < events.length) {
      if (first === null) first = drawn;
      drawn = events.length;
    }
    // A task queued in the frame runs once the frame has been painted.
    if (first !== null) {
      const since = events[first].at;
      setTimeout(() => batches.push(performance.now() - since), 0);
    }
    if (drawn >= total) {
      setTimeout(() => {
        window.__KELVARA__.invoke("plugin:event|unlisten", { event: "kelvara-ai-token", eventId });
        done({ batches, tokens: events.length });
      }, 50);
    } else requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  window.__aiProbeReady = true;
});`;

async function clickText(app, css, text) {
  await app.script(`[...document.querySelectorAll(arguments[0])].find((el) => el.textContent.trim() === arguments[1]).click();`, css, text);
}

async function main() {
  const service = await startService();
  let app;
  try {
    await service.hook("POST", "/reset");
    const signIn = await service.register("ai-bench@example.test");
    await service.hook("POST", "/ai/credits", { email: "ai-bench@example.test", credits: 1000 });
    app = await startApp();
    await app.driver.manage().window().setRect({ width: 1480, height: 920 });
    await app.driver.manage().setTimeouts({ script: 120000 });
    // The first page finishes its start (schema, seeds, loaders) before the signed-in reload.
    await clickText(app, ".top-header button", "Bacheca");
    await app.waitFor(".board-column", 30000);
    await app.script("window.__stale = true;");
    await app.script(
      "localStorage.setItem('kelvara.authState', arguments[0]); localStorage.setItem('kelvara_ai_consent_v1', 'true'); location.reload();",
      JSON.stringify(signIn),
    );
    await app.driver.wait(async () => app.script("return !window.__stale && document.querySelector('.page-shell') !== null"), 20000);
    await clickText(app, ".top-header button", "Bacheca");
    await app.waitFor(".board-column", 30000);
    // Paragraphs of 40 words, as answers come.
    const tokens = Array.from({ length: TOKENS }, (_, index) => (index % 40 === 39 ? `parola${index}\n\n` : `parola${index} `));
    const all = [];
    for (let run = 0; run < runs; run += 1) {
      await (await app.waitFor(".ai-floating-button")).click();
      await (await app.waitFor(".ai-history__new", 20000)).click();
      const input = await app.waitFor(".ai-chat__input");
      await service.hook("POST", "/ai/scripts", { scripts: [{ tokens }] });
      const measured = app.driver.executeAsyncScript(probe, TOKENS);
      await app.driver.wait(() => app.script("return window.__aiProbeReady === true"), 10000);
      await input.sendKeys(`Domanda ${run}`, Key.ENTER);
      const result = await measured;
      const { batches, tokens: received } = result;
      await app.script("window.__aiProbeReady = false;");
      console.log(`run ${run + 1}: ${received} tokens in ${batches.length} painted batches, median ${percentile(batches, 0.5).toFixed(1)} ms, p95 ${percentile(batches, 0.95).toFixed(1)} ms`);
      all.push(...batches);
      await app.script("document.querySelector('.ai-panel__bar button[aria-label=\"Chiudi\"]').click()");
      await app.driver.wait(() => app.script("return document.querySelector('.ai-panel') === null"), 10000);
    }
    console.log(`assistant: token event to painted text, median ${percentile(all, 0.5).toFixed(1)} ms, p95 ${percentile(all, 0.95).toFixed(1)} ms over ${all.length} batches (aim < 16 ms)`);
  } finally {
    await app?.stop();
    await service.stop();
  }
}

await main();
