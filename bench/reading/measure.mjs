// Fills the base database with 50,000 books, then measures in the real window:
//  - opening the reading list: from a click on the header entry until its rows are drawn and
//    the page has painted and is idle;
//  - a reload of the books with the list open (what an import or a pull does): the longest
//    stretch in which the page could not answer, over the reload and the drawing after it.
import { startApp } from "../../e2e/lib/app.mjs";
import { median, pause, sql, waitForTable } from "../lib/window.mjs";
import { cpuText, withCpu } from "../lib/cpu.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 5);
const BOOKS = Number(process.env.KELVARA_BENCH_BOOKS ?? 50000);

async function fill(app) {
  const now = new Date().toISOString();
  await sql(
    app,
    `WITH RECURSIVE b(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM b WHERE n < $2 - 1)
     INSERT INTO reading_items (id, status, title, reading_year, rating, category, summary, notes, created_at, updated_at)
     SELECT 'bench-book-' || n, CASE n % 3 WHEN 0 THEN 'letto' WHEN 1 THEN 'da-leggere' ELSE 'in-lettura' END, 'Libro ' || n,
       2000 + n % 26, CASE WHEN n % 4 = 0 THEN 'buono' END, 'altro', '', '[]', $1, $1
     FROM b`,
    [now, BOOKS],
  );
}

// Resolves once the page has painted and the event loop is idle (two frames and a task later).
const OPEN = `
  const done = arguments[arguments.length - 1];
  const start = performance.now();
  const entry = [...document.querySelectorAll(".top-header button")].find((b) => b.textContent.trim() === "Lettura");
  entry.click();
  const check = () => {
    if (document.querySelector(".reading-page .reading-row")) {
      const dom = performance.now() - start;
      requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => done({ dom, idle: performance.now() - start, rows: document.querySelectorAll(".reading-row").length }))));
    } else setTimeout(check, 1);
  };
  check();`;

// A reload of the books with the list open; a timer every 5 ms finds the longest gap.
const RELOAD = `
  const done = arguments[arguments.length - 1];
  let last = performance.now();
  let longest = 0;
  const timer = setInterval(() => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
  }, 5);
  window.dispatchEvent(new CustomEvent("kelvara:sync-applied", { detail: { modules: ["reading"] } }));
  setTimeout(() => {
    clearInterval(timer);
    done({ longest, rows: document.querySelectorAll(".reading-row").length });
  }, 8000);`;

const app = await startApp();
try {
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  await waitForTable(app, "reading_items");
  await fill(app);
  const opens = [];
  const reloads = [];
  for (let run = 0; run < runs; run++) {
    await app.script("location.reload()");
    await app.waitFor(".top-header button", 60000);
    await pause(1500);
    opens.push(await withCpu(app, () => app.driver.executeAsyncScript(OPEN)));
    await pause(500);
    reloads.push(await withCpu(app, () => app.driver.executeAsyncScript(RELOAD)));
  }
  const ms = (value) => `${Math.round(value)} ms`;
  console.log(`reading list of ${BOOKS} books, ${runs} runs (medians); rows drawn: ${opens[0].rows}`);
  console.log(`  open: rows drawn ${ms(median(opens.map((o) => o.dom)))}, painted and idle ${ms(median(opens.map((o) => o.idle)))} (${cpuText(opens)})`);
  console.log(`  reload with the list open: longest unresponsive stretch ${ms(median(reloads.map((r) => r.longest)))} (${cpuText(reloads)})`);
} finally {
  await app.stop();
}
