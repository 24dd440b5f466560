// Streams scripted answers of the reference service into the assistant's chat in the real
// window and times each token from its arrival at the host (when the service's loopback
// socket sent the piece that carries it) to the frame that shows its text (taken just after
// that frame's paint):
//   realistic: about 100 tokens a second, in pieces of 1 to 4 tokens (p95 over the tokens);
//   full speed: 2,000 tokens sent at once (the last token).
import { Key, startApp } from "../../e2e/lib/app.mjs";
import { startService } from "../../e2e/lib/service.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 3);
const FULL_TOKENS = 2000;
const PACED_TOKENS = 400;
const PACE_MS = 25; // pieces of 1, 2, 3, 4 tokens in turn: 100 tokens a second
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const visible = (text) => text.replace(/\s/g, "").length;

// Paragraphs of 40 words, as answers come.
const tokenTexts = (count) => Array.from({ length: count }, (_, index) => (index % 40 === 39 ? `parola${index}\n\n` : `parola${index} `));
const block = (value) => `data: ${JSON.stringify(value)}\n\n`;
const DONE = block({ type: "done", creditsRemaining: 900, tokensUsed: 10 });

// Every frame until the whole answer shows: when it was painted and how much text it showed.
const probe = `
const done = arguments[arguments.length - 1];
const total = arguments[0];
const frames = [];
const now = () => performance.timeOrigin + performance.now();
const shown = () => {
  const bubble = document.querySelector(".ai-bubble--streaming .ai-markdown") ?? [...document.querySelectorAll(".ai-bubble--assistant")].at(-1);
  return bubble ? bubble.textContent.replace(/\\s/g, "").length : 0;
};
const frame = () => {
  // A task queued in the frame runs once the frame has been painted; what shows then is what
  // it painted. (Read here, in the probe's own frame callback, the text would miss what the
  // chat draws in its frame callbacks that run after this one, in the same frame.)
  setTimeout(() => {
    const length = shown();
    frames.push({ at: now(), shown: length });
    if (length >= total) done({ frames });
    else requestAnimationFrame(frame);
  }, 0);
};
window.__aiProbeReady = true;
requestAnimationFrame(frame);`;

async function clickText(app, css, text) {
  await app.script(`[...document.querySelectorAll(arguments[0])].find((el) => el.textContent.trim() === arguments[1]).click();`, css, text);
}

/** Sends one message answered by `script` and times its tokens: for each, when it was painted minus when it arrived. */
async function stream(app, service, run, tokens, script, pieceOfToken) {
  await (await app.waitFor(".ai-floating-button")).click();
  await (await app.waitFor(".ai-history__new", 20000)).click();
  const input = await app.waitFor(".ai-chat__input");
  await service.hook("POST", "/ai/scripts", { scripts: [script] });
  const total = visible(tokens.join(""));
  const measured = app.driver.executeAsyncScript(probe, total);
  await app.driver.wait(() => app.script("return window.__aiProbeReady === true"), 10000);
  await input.sendKeys(`Domanda ${run}`, Key.ENTER);
  const { frames } = await measured;
  await app.script("window.__aiProbeReady = false;");
  const { streams } = await service.hook("GET", "/ai/streams");
  const { sentAt } = streams.at(-1);
  let length = 0;
  const delays = tokens.map((token, index) => {
    length += visible(token);
    const painted = frames.find((frame) => frame.shown >= length).at;
    return painted - sentAt[pieceOfToken[index]];
  });
  await app.script("document.querySelector('.ai-panel__bar button[aria-label=\"Chiudi\"]').click()");
  await app.driver.wait(() => app.script("return document.querySelector('.ai-panel') === null"), 10000);
  return delays;
}

/** About 100 tokens a second: pieces of 1, 2, 3 and 4 tokens in turn, one every PACE_MS. */
function pacedAnswer() {
  const tokens = tokenTexts(PACED_TOKENS);
  const chunks = [];
  const pieceOfToken = [];
  for (let at = 0, size = 1; at < tokens.length; at += size, size = (size % 4) + 1) {
    const piece = tokens.slice(at, at + size);
    piece.forEach(() => pieceOfToken.push(chunks.length));
    chunks.push(piece.map((content) => block({ type: "token", content })).join(""));
  }
  chunks[chunks.length - 1] += DONE;
  return { tokens, pieceOfToken, script: { chunks, delayMs: PACE_MS } };
}

/** Every token at once, in the service's pieces of 4,096 bytes. */
function fullSpeedAnswer() {
  const tokens = tokenTexts(FULL_TOKENS);
  let bytes = 0;
  const pieceOfToken = tokens.map((content) => {
    bytes += Buffer.byteLength(block({ type: "token", content }));
    return Math.floor((bytes - 1) / 4096);
  });
  return { tokens, pieceOfToken, script: { tokens } };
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
    // The first page finishes its start (schema, seeds, loaders) before the signed-in reload; a
    // loaded machine may take a minute or more.
    await clickText(app, ".top-header button", "Bacheca");
    await app.waitFor(".board-column", 120000);
    await app.script("window.__stale = true;");
    await app.script(
      "localStorage.setItem('kelvara.authState', arguments[0]); localStorage.setItem('kelvara_ai_consent_v1', 'true'); location.reload();",
      JSON.stringify(signIn),
    );
    await app.driver.wait(async () => app.script("return !window.__stale && document.querySelector('.page-shell') !== null && !document.querySelector('[data-first-frame]')"), 20000);
    await clickText(app, ".top-header button", "Bacheca");
    await app.waitFor(".board-column", 120000);
    const paced = [];
    const lastFull = [];
    for (let run = 0; run < runs; run += 1) {
      const p = pacedAnswer();
      const pacedDelays = await stream(app, service, `${run}a`, p.tokens, p.script, p.pieceOfToken);
      paced.push(...pacedDelays);
      const f = fullSpeedAnswer();
      const fullDelays = await stream(app, service, `${run}b`, f.tokens, f.script, f.pieceOfToken);
      lastFull.push(fullDelays.at(-1));
      console.log(
        `run ${run + 1}: ~100 tokens/s: p95 ${percentile(pacedDelays, 0.95).toFixed(1)} ms, median ${percentile(pacedDelays, 0.5).toFixed(1)} ms; ` +
          `${FULL_TOKENS} tokens at full speed: last painted ${fullDelays.at(-1).toFixed(1)} ms after it arrived`,
      );
    }
    console.log(`assistant, from a token's arrival at the host to its text painted:`);
    console.log(`  ~100 tokens/s in pieces of 1-4: p95 ${percentile(paced, 0.95).toFixed(1)} ms, median ${percentile(paced, 0.5).toFixed(1)} ms over ${paced.length} tokens (aim p95 <= 50 ms)`);
    console.log(`  ${FULL_TOKENS} tokens at full speed: the last token painted ${percentile(lastFull, 0.5).toFixed(1)} ms after it arrived, median of ${lastFull.length} (aim <= 50 ms)`);
  } finally {
    await app?.stop();
    await service.stop();
  }
}

await main();
