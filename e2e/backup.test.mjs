// The JSON backup in the real window: the settings' backup section, an export saved where the
// desktop's downloads go, a new profile, the file imported there, and the exported book and
// wardrobe item found on the new profile's pages without a restart (the wardrobe open behind
// the settings while the import ran); then hostile files whose colours and pictures point at
// a listener on this machine, which must never be asked for anything.
import assert from "node:assert/strict";
import { mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import net from "node:net";
import path from "node:path";
import { after, before, test } from "node:test";

import { eventually, outDir, startApp } from "./lib/app.mjs";
import { DB, openSection, screenshots, texts } from "./lib/page.mjs";

const TITLE = "Il libro del backup";
const BOOK_ID = "e2e-backup-book";
const GARMENT = "Giacca del backup";
const GARMENT_ID = "e2e-backup-garment";
const started = Date.now();
let app;

const text = (css) => app.script("return document.querySelector(arguments[0])?.textContent ?? null;", css);
const click = async (css) => (await app.waitFor(css)).click();
const still = () =>
  eventually(() => app.script("return document.getAnimations().every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity)"), {
    message: "animations to end",
  });

async function execute(query, values = []) {
  const answer = await app.invoke("plugin:sql|execute", { db: DB, query, values });
  assert.ok(!answer.err, answer.err);
}

async function openBackupSection() {
  await click(".top-header__settings");
  await app.waitFor(".settings-window .settings-section .settings-section__header", 20000);
  await click('[data-settings-section="backup"]');
  await app.waitFor('.settings-section[data-settings-panel="backup"] .settings-backup', 20000);
  await still();
}

// Where the window saves downloads: the desktop's downloads folder, or the home folder without one.
function savedBackups() {
  const home = process.env.HOME;
  return [path.join(home, "Downloads"), home].flatMap((folder) => {
    try {
      return readdirSync(folder)
        .filter((name) => /^quorvel-backup-\d{4}-\d{2}-\d{2}.*\.json$/.test(name))
        .map((name) => path.join(folder, name))
        .filter((file) => statSync(file).mtimeMs >= started - 1000);
    } catch {
      return [];
    }
  });
}

before(async () => {
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  await app.waitFor(".page-shell", 20000);
  // The schema routine runs while the first page loads.
  await eventually(async () => {
    const answer = await app.invoke("plugin:sql|select", { db: DB, query: "SELECT name FROM sqlite_master WHERE name = 'reading_items'", values: [] });
    return answer.ok?.length === 1;
  }, { message: "the schema", timeout: 20000 });
  const now = new Date().toISOString();
  await execute(
    "INSERT OR REPLACE INTO reading_items (id, status, title, reading_year, rating, category, summary, notes, created_at, updated_at) VALUES ($1, 'letto', $2, 2024, NULL, 'altro', '', '[]', $3, $3)",
    [BOOK_ID, TITLE, now],
  );
  await execute(
    "INSERT OR REPLACE INTO wardrobe_items (id, name, category, main_color, main_color_name, ownership_status, season, image_data_url, notes, created_at, updated_at) VALUES ($1, $2, 'Giacche', '#334455', 'Blu', 'owned', '[\"Tutte\"]', NULL, '', $3, $3)",
    [GARMENT_ID, GARMENT, now],
  );
});

after(async () => {
  for (const file of savedBackups()) rmSync(file, { force: true });
  await execute("DELETE FROM reading_items WHERE id = $1", [BOOK_ID]).catch(() => {});
  await execute("DELETE FROM wardrobe_items WHERE id = $1", [GARMENT_ID]).catch(() => {});
  await app?.script('for (const key of ["kelvara.databaseProfiles", "kelvara.activeDatabaseProfile"]) localStorage.removeItem(key);').catch(() => {});
  await app?.stop();
});

test("exports from the settings, creates a profile, imports the file there and finds the same book", async () => {
  await openBackupSection();
  assert.equal(await text(".settings-backup__summary"), "12 di 12 sezioni");
  await click(".settings-backup__picker > summary");
  await still();
  const labels = await texts(app, ".settings-backup__sections label");
  assert.deepEqual(labels.slice(0, 3), ["Bacheca", "Tracker", "Misurazioni"]);
  assert.equal(labels[6], "Armadio");
  assert.equal(await app.script("return document.querySelector('.settings-backup__bulk button').disabled"), true);
  await screenshots(app, "settings-backup");

  await click('[data-action="export-backup"]');
  await eventually(async () => (await text(".settings-backup .settings-note"))?.startsWith("Backup esportato con successo."), { message: "the export note", timeout: 20000 });
  const [file] = await eventually(() => (savedBackups().length === 1 ? savedBackups() : null), { message: "the saved backup file", timeout: 20000 });
  const backup = await eventually(() => {
    try {
      return JSON.parse(readFileSync(file, "utf8"));
    } catch {
      return null;
    }
  }, { message: "the whole file to be written" });
  assert.equal(backup.format, "quorvel-backup");
  assert.equal(backup.sections.length, 12);
  assert.ok(backup.tables.readingItems.some((row) => row.id === BOOK_ID && row.title === TITLE));
  assert.ok(backup.tables.wardrobeItems.some((row) => row.id === GARMENT_ID));

  // A new profile from the general section's database card (the page reloads onto it).
  await click('[data-settings-section="general"]');
  const name = await app.waitFor("#settings-database-name");
  await name.sendKeys("Ripristino");
  await app.script("window.__e2eStale = true;");
  await click(".settings-database__form button[type=submit]");
  await eventually(() => app.script("return !window.__e2eStale && document.querySelector('.page-shell') !== null && !document.querySelector('[data-first-frame]')"), { timeout: 20000, message: "the page to reload" });

  await openSection(app, "Lettura", ".reading-page .reading-hero");
  assert.ok(!(await texts(app, ".reading-row__title")).includes(TITLE), "the new profile starts without the book");
  await openSection(app, "Guardaroba", ".wardrobe-page .wardrobe-hero");
  await app.waitFor(".wardrobe-empty");

  await openBackupSection();
  await (await app.find("[data-backup-file]")).sendKeys(file);
  const note = await eventually(async () => {
    const shown = await text(".settings-backup .settings-note");
    return shown?.startsWith("Import") ? shown : null;
  }, { message: "the import note", timeout: 60000 });
  assert.match(note, /^Import completato\. Inseriti: [1-9]\d*, Aggiornati: 0, Saltati: \d+, Falliti: \d+\./);
  await app.screenshot("settings-backup-imported-1480x920");

  await click(".settings-window .modal-close");
  await eventually(async () => (await texts(app, ".wardrobe-card__name")).includes(GARMENT), { message: "the imported item in the wardrobe left open" });
  await app.screenshot("backup-wardrobe-after-import");
  await openSection(app, "Lettura", ".reading-page .reading-hero");
  await eventually(async () => (await texts(app, ".reading-row__title")).includes(TITLE), { message: "the imported book on the reading page" });
  await app.screenshot("backup-reading-after-import");
});

// A listener on this machine that records every connection made to it.
function startListener() {
  const connections = [];
  const server = net.createServer((socket) => {
    connections.push(Date.now());
    socket.destroy();
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({ port: server.address().port, connections, close: () => server.close() })));
}

function backupFile(name, tables) {
  mkdirSync(outDir, { recursive: true });
  const file = path.join(outDir, name);
  writeFileSync(file, JSON.stringify({ format: "quorvel-backup", version: 1, tables }));
  return file;
}

// Imports `file` from the backup section (opened unless it is), and answers the note that follows.
async function importFile(file) {
  if (!(await app.script("return document.querySelector('.settings-backup [data-backup-file]') !== null"))) await openBackupSection();
  const before = await text(".settings-backup .settings-note");
  await (await app.find("[data-backup-file]")).sendKeys(file);
  return eventually(async () => {
    const shown = await text(".settings-backup .settings-note");
    return shown?.startsWith("Import") && shown !== before ? shown : null;
  }, { message: "the import note", timeout: 60000 });
}

test("a backup whose accent and colours are styles with addresses, or whose picture is on this machine, sends nothing to this machine", async () => {
  const listener = await startListener();
  try {
    const now = new Date().toISOString();
    const here = `127.0.0.1:${listener.port}`;
    const item = { id: "e2e-hostile-item", name: "Giacca ostile", category: "Giacche", main_color: "#123456", main_color_name: "", ownership_status: "owned", season: "Inverno", notes: "", created_at: now, updated_at: now };

    // The trailing dot once let a loopback host through the picture rule.
    const picture = backupFile("hostile-picture-backup.json", { wardrobeItems: [{ ...item, image_data_url: `https://localhost.:${listener.port}/spia.png` }] });
    const refused = await importFile(picture);
    assert.match(refused, /^Import non riuscito/);
    assert.match(await text(".settings-backup .settings-note"), /image_data_url/);
    await app.screenshot("settings-backup-hostile-picture-refused");

    const project = { id: "e2e-hostile-project", name: "Progetto ostile", description: "", show_in_all_workspaces: 1, accent: `url(http://${here}/accento.png)`, icon: "", status: "active", parent_project_id: null, created_at: now };
    const colours = backupFile("hostile-colour-backup.json", {
      projects: [project],
      wardrobeItems: [{ ...item, main_color: `#000 url(http://${here}/colore.png)`, image_data_url: "" }],
    });
    assert.match(await importFile(colours), /^Import completato\. Inseriti: 2,/);
    await click(".settings-window .modal-close");

    await openSection(app, "Bacheca", ".board-page .board-column");
    const dot = `.workspace-chip[data-project-id="${project.id}"] .workspace-chip__dot`;
    await app.waitFor(dot, 20000);
    assert.equal(await app.script("return getComputedStyle(document.querySelector(arguments[0])).backgroundColor", dot), "rgb(128, 97, 77)");
    await app.screenshot("backup-hostile-accent-board");
    await openSection(app, "Guardaroba", ".wardrobe-page .wardrobe-hero");
    await eventually(async () => (await texts(app, ".wardrobe-card__name")).includes(item.name), { message: "the imported item" });
    assert.equal(await app.script("return getComputedStyle(document.querySelector('.wardrobe-card')).getPropertyValue('--wardrobe-color').trim()"), "#ffffff");
    await app.screenshot("backup-hostile-colour-wardrobe");

    // Whatever the page would fetch has had time to start.
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.deepEqual(listener.connections, []);
  } finally {
    listener.close();
  }
});
