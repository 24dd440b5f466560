// The assistant in the real window against the reference service: consent once, a question
// on the board whose answer streams in, a proposed task applied and found on the board, a
// picture sent along, a hostile answer that renders inert, and a routine created from the
// workouts' routines tab, saved from its card and found among the routines.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { Key, eventually, openedUrls, outDir, startApp } from "./lib/app.mjs";
import { startService } from "./lib/service.mjs";

const DB = "sqlite:quorvel.db";
const SEED_PROJECT_ID = "00000000-0000-4000-8000-000000000101";
// A 2×2 PNG.
const PICTURE = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGP4z8DAwMDAxMDAwMDAAAANHQEDasKb6QAAAABJRU5ErkJggg==",
  "base64",
);

let app;
let service;

async function select(query, values = []) {
  const answer = await app.invoke("plugin:sql|select", { db: DB, query, values });
  assert.ok(!answer.err, answer.err);
  return answer.ok;
}

async function clickText(css, text) {
  const done = await app.script(
    `const match = [...document.querySelectorAll(arguments[0])].find((el) => el.textContent.trim() === arguments[1]);
     if (!match) return false;
     match.click();
     return true;`,
    css,
    text,
  );
  assert.ok(done, `nothing matching ${css} with the text "${text}"`);
}

const text = (css) => app.script("return document.querySelector(arguments[0])?.textContent ?? null", css);
const answers = () => app.script("return [...document.querySelectorAll('.ai-bubble--assistant:not(.ai-bubble--streaming)')].map((el) => el.textContent)");

async function ask(question) {
  const input = await app.waitFor(".ai-chat__input");
  await input.sendKeys(question, Key.ENTER);
}

async function bothSizes(name) {
  await app.screenshot(`${name}-1480`);
  await app.driver.manage().window().setRect({ width: 1120, height: 760 });
  await app.screenshot(`${name}-1120`);
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
}

before(async () => {
  service = await startService();
  await service.hook("POST", "/reset");
  const signIn = await service.register("ai-e2e@example.test");
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  // The first page finishes its start (schema, seeds, loaders) before the signed-in reload.
  await clickText(".top-header button", "Bacheca");
  await app.waitFor(".board-page .board-column", 30000);
  await app.script("window.__e2eStale = true;");
  await app.script("localStorage.setItem('kelvara.authState', arguments[0]); location.reload();", JSON.stringify(signIn));
  await eventually(() => app.script("return !window.__e2eStale && document.querySelector('.page-shell') !== null && !document.querySelector('[data-first-frame]')"), {
    timeout: 20000,
    message: "the page to reload signed in",
  });
});

after(async () => {
  await app?.script("localStorage.removeItem('kelvara.authState'); localStorage.removeItem('kelvara_ai_consent_v1');").catch(() => {});
  await app?.stop();
  await service?.stop();
});

test("consent, a streamed answer on the board and its task proposal applied", async () => {
  await clickText(".top-header button", "Bacheca");
  await app.waitFor(".board-page .board-column", 30000);
  const [column] = await select("SELECT id, name FROM board_columns WHERE project_id = ? ORDER BY position LIMIT 1", [SEED_PROJECT_ID]);

  await (await app.waitFor(".ai-floating-button")).click();
  await app.waitFor(".ai-consent");
  assert.equal(await text(".ai-consent h2"), "✨ Prima di iniziare");
  await app.screenshot("assistant-consent");
  await clickText(".ai-consent button", "Continua");
  assert.equal(await app.script("return localStorage.getItem('kelvara_ai_consent_v1')"), "true");

  await (await app.waitFor(".ai-history__new", 20000)).click();
  await app.waitFor(".ai-chat__suggestion");
  assert.match(await text(".ai-chat__credits"), /^25 crediti rimasti · ~50k token$/);
  await bothSizes("assistant-new-chat");

  const proposal = [{ title: "Preparare la relazione", projectId: SEED_PROJECT_ID, columnId: column.id, effort: "Alta", startDate: null, dueDate: "2026-12-31", notes: "Dalla chat" }];
  const answer = `Ecco **tre** passi:\n\n| Passo | Quando |\n|---|---|\n| Bozza | oggi |\n\n- [x] raccolta dati\n\n\`\`\`task-proposal\n${JSON.stringify(proposal)}\n\`\`\``;
  // Small pieces, slowly, so that the answer is seen growing.
  await service.hook("POST", "/ai/scripts", { scripts: [{ tokens: answer.match(/[\s\S]{1,6}/g), chunkBytes: 48, delayMs: 50 }] });
  await ask("Cosa devo fare questa settimana?");

  // Seen while it streams: how much has arrived by the first look depends on the machine's load.
  const partial = await eventually(async () => {
    const shown = await text(".ai-bubble--streaming .ai-markdown");
    return shown && shown.length > 0 ? shown : null;
  }, { timeout: 15000, message: "the answer to stream in" });
  assert.ok(partial.startsWith("Ecco"), `partial answer: ${partial}`);
  await app.screenshot("assistant-streaming");

  await app.waitFor(".ai-proposal", 20000);
  assert.equal(await text(".ai-proposal__header"), "1 task proposti");
  const [shown] = await answers();
  assert.ok(shown.startsWith("Ecco tre passi:"), shown);
  assert.ok(!shown.includes("task-proposal"), "the block is cut out of the text");
  assert.equal(await app.script("return document.querySelectorAll('.ai-markdown table td').length"), 2);
  assert.equal(await app.script("return document.querySelectorAll('.ai-markdown input[type=checkbox]:checked').length"), 1);
  assert.match(await text(".ai-chat__credits"), /^24 crediti rimasti/);
  await bothSizes("assistant-proposal");

  await clickText(".ai-proposal__approve", "Crea task");
  await eventually(async () => (await text(".ai-proposal__success")) === "1 task creati", { message: "the tasks created" });
  const [task] = await select("SELECT column_id, effort, due_date, notes FROM tasks WHERE title = ?", ["Preparare la relazione"]);
  assert.deepEqual({ ...task }, { column_id: column.id, effort: "Alta", due_date: "2026-12-31", notes: "Dalla chat" });

  // The stored conversation keeps the raw answer, block included.
  const stored = await select("SELECT role, content FROM ai_messages ORDER BY created_at");
  assert.deepEqual(stored.map((row) => row.role), ["user", "assistant"]);
  assert.equal(stored[1].content, answer);

  await (await app.find(".ai-chat .ai-panel__bar button[aria-label='Chiudi']")).click();
  await eventually(async () => (await app.script("return document.querySelector('.ai-panel') === null")), { message: "the panel to close" });
  await eventually(
    () => app.script(
      `const column = [...document.querySelectorAll(".board-column")].find((el) => el.getAttribute("aria-label") === arguments[0]);
       return column ? [...column.querySelectorAll(".task-card__title")].some((el) => el.textContent === arguments[1]) : false;`,
      column.name,
      "Preparare la relazione",
    ),
    { message: "the new task on the board" },
  );
  await app.screenshot("assistant-task-on-board");
});

test("a picture goes with the message, and a hostile answer renders inert", async () => {
  await (await app.waitFor(".ai-floating-button")).click();
  // Consent was given once; the history lists the first conversation.
  await app.waitFor(".ai-history__row", 20000);
  assert.equal(await app.script("return document.querySelector('.ai-consent')"), null);
  await (await app.find(".ai-history__new")).click();

  mkdirSync(outDir, { recursive: true });
  const picture = path.join(outDir, "assistant-picture.png");
  writeFileSync(picture, PICTURE);
  // The photo menu item opens the system's file chooser; the test hands the file to its input.
  const photoInput = await app.waitFor("input[type=file][accept^='.jpg,.jpeg,.png,image']");
  await app.script("arguments[0].hidden = false;", photoInput);
  await photoInput.sendKeys(picture);
  await app.script("arguments[0].hidden = true;", photoInput);
  await app.waitFor(".ai-chat__chip img.ai-chat__thumb");
  assert.equal(await text(".ai-chat__chip-name"), "assistant-picture.png");
  await bothSizes("assistant-attachment");

  await ask("Cosa vedi?");
  await eventually(async () => (await answers()).some((shown) => shown.includes("Allegati ricevuti: 1")), { timeout: 20000, message: "the echoed answer" });
  const { requests } = await service.hook("GET", "/ai/requests");
  const last = requests.at(-1);
  assert.equal(last.message, "Cosa vedi?\n\n📎 assistant-picture.png");
  assert.deepEqual(last.attachments, [{ name: "assistant-picture.png", mimeType: "image/png", dataBase64: PICTURE.toString("base64") }]);
  assert.equal(last.locale, "it");

  const hostile = [
    "Attenzione<script>window.__pwned = 'script'</script>",
    "",
    "[apri](javascript:window.__pwned='link') e [sito](https://example.test/guida)",
    "",
    "![remota](https://127.0.0.1:9/spia.png?dati=segreti)",
    "",
    '<img src="x" onerror="window.__pwned=\'img\'"><iframe src="https://127.0.0.1:9/"></iframe>',
  ].join("\n");
  await service.hook("POST", "/ai/scripts", { scripts: [{ tokens: [hostile] }] });
  await ask("Mostrami qualcosa");
  await eventually(async () => (await answers()).some((shown) => shown.startsWith("Attenzione")), { timeout: 20000, message: "the hostile answer" });

  const last3 = await app.script(`
    const bubble = [...document.querySelectorAll('.ai-bubble--assistant')].at(-1);
    return {
      scripts: bubble.querySelectorAll('script, iframe').length,
      images: [...bubble.querySelectorAll('img')].map((img) => img.getAttribute('src')),
      links: [...bubble.querySelectorAll('a')].map((a) => a.getAttribute('href')),
      inert: [...bubble.querySelectorAll('.ai-markdown__inert-link')].map((el) => el.textContent),
    };`);
  assert.deepEqual(last3, {
    scripts: 0,
    images: [],
    links: ["https://example.test/guida", "https://127.0.0.1:9/spia.png?dati=segreti"],
    inert: ["apri"],
  });
  await app.script("[...document.querySelectorAll('.ai-markdown__inert-link')].at(-1).click()");
  await clickText(".ai-bubble--assistant a", "sito");
  await eventually(() => openedUrls().includes("https://example.test/guida"), { message: "the link opened in the browser" });
  assert.equal(await app.script("return window.__pwned ?? null"), null);
  await bothSizes("assistant-hostile");
});

// From now on, when each click reached the page (its clock, in ms since the epoch).
const watchClicks = () =>
  app.script(`
    window.__clicks = [];
    if (!window.__clicksWatched) {
      window.__clicksWatched = true;
      document.addEventListener("click", () => window.__clicks.push(Date.now()), true);
    }`);

// Clicks the chat's text field once, then again while `busy()` holds, and answers how long each
// click took from being sent to reaching the page: a page busy drawing answers it only after.
async function clickWhile(busy) {
  const delays = [];
  do {
    const field = await app.waitFor(".ai-chat__input", 20000);
    const seen = await app.script("return window.__clicks.length");
    const sent = Date.now();
    await field.click();
    const handled = await eventually(
      () => app.script("return window.__clicks.length > arguments[0] ? window.__clicks.at(-1) : null;", seen),
      { timeout: 60000, message: "the click to reach the page" },
    );
    delays.push(handled - sent);
  } while (await busy());
  return delays;
}

// A delimiter-heavy answer kept the page from answering for half a minute before; now a click
// must be answered while it streams in and when its conversation is opened again. The page needs
// tens of ms; the bound stays below that freeze but allows for a machine loaded several times
// over its cores, where the page's turn can come seconds late.
const CLICK_MS = 20000;
const QUESTION = "Una risposta piena di asterischi";

test("a 40 KB answer of emphasis marks streams in and reopens from the history while the window answers clicks", async (t) => {
  await (await app.waitFor(".ai-chat button[aria-label='Storico chat']")).click();
  await (await app.waitFor(".ai-history__new", 20000)).click();
  await app.waitFor(".ai-chat__suggestion");

  const answer = "*a".repeat(20 * 1024);
  await service.hook("POST", "/ai/scripts", { scripts: [{ tokens: answer.match(/[\s\S]{1,64}/g), chunkBytes: 512, delayMs: 40 }] });
  await watchClicks();
  await ask(QUESTION);
  await app.waitFor(".ai-bubble--streaming", 20000);
  const streaming = await clickWhile(() => app.script("return document.querySelector('.ai-bubble--streaming') !== null"));
  const whole = async () => (await answers()).some((shown) => shown.length >= answer.length / 2);
  await eventually(whole, { timeout: 60000, message: "the whole answer" });
  await bothSizes("assistant-heavy-answer");

  await (await app.find(".ai-chat button[aria-label='Storico chat']")).click();
  await app.waitFor(".ai-history__row", 20000);
  await watchClicks();
  await clickText(".ai-history__open .ai-history__name", QUESTION);
  const reopening = await clickWhile(async () => !(await whole()));
  await eventually(whole, { timeout: 60000, message: "the reopened answer" });
  await app.screenshot("assistant-heavy-answer-reopened");

  // The last click while streaming is the one in flight when the finished answer takes the streamed one's place.
  const handOver = streaming.slice(-1);
  t.diagnostic(`clicks answered while streaming ${streaming.slice(0, -1).join(", ")} ms, at the stream's end ${handOver} ms, while reopening ${reopening.join(", ")} ms`);
  for (const [phase, delays] of [["streaming", streaming], ["reopening", reopening]])
    for (const delay of delays) assert.ok(delay < CLICK_MS, `${phase}: a click waited ${delay} ms`);
  const stored = await select("SELECT content FROM ai_messages WHERE role = 'assistant' ORDER BY created_at DESC LIMIT 1");
  assert.equal(stored[0].content, answer);
});

test("a routine asked for from the routines tab: the catalogue goes along, the card saves it, the tab lists it", async () => {
  if (await app.script("return document.querySelector('.ai-panel') !== null")) {
    await (await app.find(".ai-panel__bar button[aria-label='Chiudi']")).click();
    await eventually(async () => (await app.script("return document.querySelector('[data-modal-root]') === null")), { message: "the panel to close" });
  }
  await clickText(".top-header button", "Workout");
  await app.waitFor(".workout-page .workout-tabs", 20000);
  await clickText(".workout-tabs button", "Schede");
  await (await app.waitFor(".workout-routines__ai")).click();
  await (await app.waitFor(".ai-history__new", 20000)).click();
  await app.waitFor(".ai-chat__suggestion");
  await ask("Crea una scheda total body");

  await app.waitFor(".ai-proposal", 20000);
  assert.equal(await text(".ai-proposal__header"), "Scheda proposta");
  assert.equal(await text(".ai-proposal__name"), "Scheda Kelvara");
  const { requests } = await service.hook("GET", "/ai/requests");
  const context = JSON.parse(requests.at(-1).context);
  assert.equal(requests.at(-1).contextType, "workout");
  assert.equal(context.allowRoutineCreation, true);
  assert.equal(context.contextVersion, 4);
  assert.ok(context.exerciseCatalog.length > 500, `${context.exerciseCatalog.length} catalogue lines`);
  assert.match(context.aiInstructions.routineProposal, /^exerciseCatalog usa metadata-v4/);
  const proposed = await app.script("return [...document.querySelectorAll('.ai-proposal__item strong')].map((el) => el.textContent.replace(/^\\d+\\. /, ''))");
  assert.equal(proposed.length, 3);
  await bothSizes("assistant-routine-proposal");

  await clickText(".ai-proposal__approve", "Conferma e salva scheda");
  await eventually(async () => (await text(".ai-proposal__success")) === "Scheda salvata", { message: "the routine saved" });
  const [routine] = await select("SELECT id, color FROM workout_routines WHERE name = ?", ["Scheda Kelvara"]);
  assert.equal(routine.color, "#4784ff");
  const exercises = await select(
    "SELECT e.catalog_key, e.exercise_title, (SELECT COUNT(*) FROM workout_routine_sets s WHERE s.routine_exercise_id = e.id) AS sets FROM workout_routine_exercises e WHERE e.routine_id = ? ORDER BY e.position",
    [routine.id],
  );
  assert.deepEqual(exercises.map((row) => [row.exercise_title, row.sets]), proposed.map((title) => [title, 3]));
  const catalogued = await select(`SELECT COUNT(*) AS n FROM workout_exercise_catalog WHERE catalog_key IN (${exercises.map(() => "?").join(", ")})`, exercises.map((row) => row.catalog_key));
  assert.equal(catalogued[0].n, 3, "each exercise is a catalogue item's");

  await (await app.find(".ai-chat .ai-panel__bar button[aria-label='Chiudi']")).click();
  await eventually(async () => (await app.script("return document.querySelector('.ai-panel') === null")), { message: "the panel to close" });
  await eventually(
    () => app.script("return [...document.querySelectorAll('.workout-routine-card h3')].some((el) => el.textContent === 'Scheda Kelvara')"),
    { message: "the routine among the routines" },
  );
  await bothSizes("assistant-routine-saved");
});
