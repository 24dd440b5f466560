// Fills the base database with ten years of wallet records, then measures in the real window
// the overview tab: from a click on the wallet's header entry, with the records already
// loaded, until the tab is drawn and the page has painted and is idle.
import { startApp } from "../../e2e/lib/app.mjs";
import { median, pause, sql, waitForTable } from "../lib/window.mjs";
import { cpuText, settle, withCpu, withProfile } from "../lib/cpu.mjs";
import { fillWallet, payOldStatements } from "./fill.mjs";

const runs = Number(process.env.KELVARA_BENCH_RUNS ?? 5);

const chooseWallet = `
  const done = arguments[arguments.length - 1];
  let start = 0;
  let dom = 0;
  const idle = () => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() =>
    done({ dom, idle: performance.now() - start, rows: document.querySelectorAll(".wallet-movement").length }))));
  const check = () => {
    const page = document.querySelector(".wallet-page");
    if (page && page.getAttribute("aria-busy") === "false" && document.querySelector(".wallet-chip") && document.querySelector(".wallet-movement")) {
      dom = performance.now() - start;
      idle();
    } else setTimeout(check, 1);
  };
  const entry = () => [...document.querySelectorAll(".top-header button")].find((b) => b.textContent.trim() === "Portafoglio");
  const click = () => {
    const button = entry();
    if (!button) return setTimeout(click, 5);
    start = performance.now();
    button.click();
    check();
  };
  click();`;

const goHome = `[...document.querySelectorAll(".top-header button")][0].click();`;

// The first start builds the schema; the records go in through the bridge. The second start
// stores ten years of closed statements; the old ones are then paid, as their owner would have.
let app = await startApp();
try {
  await app.waitFor(".top-header", 20000);
  await waitForTable(app, "wallet_tax_records");
  await pause(3000); // the rest of the schema routine and its seeds
  await fillWallet((query, values) => sql(app, query, values));
} finally {
  await app.stop();
}
app = await startApp();
try {
  await app.waitFor(".top-header", 20000);
  await pause(8000);
  await payOldStatements((query, values) => sql(app, query, values));
} finally {
  await app.stop();
}

const first = [];
const again = [];
for (let run = 1; run <= runs; run++) {
  app = await startApp();
  try {
    await app.waitFor(".top-header", 20000);
    await settle(app); // the start's loaders read ten years of records
    const one = await withProfile(app, `wallet-first-${run}`, () => withCpu(app, () => app.driver.executeAsyncScript(chooseWallet)));
    first.push(one);
    await app.script(goHome);
    await settle(app);
    const two = await withProfile(app, `wallet-again-${run}`, () => withCpu(app, () => app.driver.executeAsyncScript(chooseWallet)));
    again.push(two);
    console.log(`run ${run}: first ${one.dom.toFixed(0)} ms in the document, ${one.idle.toFixed(0)} ms painted; again ${two.dom.toFixed(0)} / ${two.idle.toFixed(0)} ms (${two.rows} movement rows)`);
  } finally {
    await app.stop();
  }
}
const med = (list, key) => median(list.map((m) => m[key])).toFixed(0);
console.log(`wallet overview in the real window, ten years of movements, median of ${runs} runs (aim: painted < 300 ms):`);
console.log(`  choose the wallet, first time: ${med(first, "dom")} ms in the document, ${med(first, "idle")} ms painted and idle`);
console.log(`  choose the wallet, again:      ${med(again, "dom")} ms in the document, ${med(again, "idle")} ms painted and idle`);
console.log(`  processor time meanwhile (medians): first ${cpuText(first)}; again ${cpuText(again)}`);
