// The files page in the real window: a device, a folder chosen in the native picker with a
// full and a partial backup copy in temporary folders, a scan with its progress and the
// missing, outdated and extra files it finds, a second run cancelled half-way, and folders
// and files shown through a stand-in file manager on the session bus.
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { binary, eventually, startApp } from "./lib/app.mjs";
import { clickText, openSection, screenshots, select } from "./lib/page.mjs";

const home = process.env.HOME;

// Sets a field of the topmost dialog by its label, as typing or choosing would.
async function setField(app, label, value) {
  const done = await app.scriptInTask(
    `const dialogs = [...document.querySelectorAll("[role=dialog]")];
     const dialog = dialogs[dialogs.length - 1];
     const owner = [...dialog.querySelectorAll("label")].find((el) => el.firstChild && el.firstChild.textContent.trim() === arguments[0]);
     const field = owner && (owner.htmlFor ? document.getElementById(owner.htmlFor) : owner.querySelector("input, select, textarea"));
     if (!field) return false;
     if (field instanceof HTMLSelectElement) {
       const option = [...field.options].find((o) => o.textContent.trim() === arguments[1]);
       if (!option) return false;
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(field, option.value);
       field.dispatchEvent(new Event("change", { bubbles: true }));
     } else {
       const proto = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
       Object.getOwnPropertyDescriptor(proto, "value").set.call(field, arguments[1]);
       field.dispatchEvent(new Event("input", { bubbles: true }));
     }
     return true;`,
    label,
    value,
  );
  assert.ok(done, `no field "${label}" in the dialog`);
}

const fieldValue = (app, label) =>
  app.script(
    `const owner = [...document.querySelectorAll("[role=dialog] label")].find((el) => el.firstChild && el.firstChild.textContent.trim() === arguments[0]);
     const field = owner && (owner.htmlFor ? document.getElementById(owner.htmlFor) : owner.querySelector("input, select"));
     return field ? field.value : null;`,
    label,
  );

async function saveDialog(app) {
  await clickText(app, "[role=dialog] button[type=submit]", "Salva");
  await eventually(async () => (await app.script("return document.querySelectorAll('[role=dialog]').length")) === 0, {
    message: "the dialog to close",
  });
}

// Enters the folder row of the list with that name.
async function openRow(app, name) {
  await eventually(
    () =>
      app.script(
        `const row = [...document.querySelectorAll(".fx-row")].find((r) => r.querySelector(".fx-row__label")?.textContent === arguments[0]);
         if (row) row.click();
         return Boolean(row);`,
        name,
      ),
    { message: `the row ${name}` },
  );
}

const text = (app, css) => app.script("const el = document.querySelector(arguments[0]); return el ? el.textContent : null;", css);

function write(file, content, mtimeSeconds) {
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, content);
  utimesSync(file, mtimeSeconds, mtimeSeconds);
}

describe("files and backup scans", () => {
  let app;
  let root;
  let fileManager;
  let shown;
  const t0 = Math.floor(Date.UTC(2025, 5, 1) / 1000);

  before(async () => {
    root = mkdtempSync(path.join(home, "files-e2e-"));
    const src = path.join(root, "Alfa e2e");
    write(path.join(src, "a.txt"), "aaaa", t0);
    write(path.join(src, "b.txt"), "bbbb", t0);
    write(path.join(src, "docs/c.txt"), "cccc-new", t0 + 3600);
    write(path.join(src, "docs/d.txt"), "dddd", t0);
    const full = path.join(root, "copia completa");
    write(path.join(full, "a.txt"), "aaaa", t0);
    write(path.join(full, "docs/c.txt"), "cccc", t0);
    write(path.join(full, "docs/d.txt"), "dddd", t0);
    write(path.join(full, "extra.txt"), "x", t0);
    const partial = path.join(root, "copia parziale");
    write(path.join(partial, "a.txt"), "aaaa", t0);
    // A larger folder whose scan is cancelled; its copy is empty.
    const big = path.join(root, "Beta grande");
    for (let d = 0; d < 60; d++) {
      mkdirSync(path.join(big, `d${d}`), { recursive: true });
      for (let f = 0; f < 1000; f++) writeFileSync(path.join(big, `d${d}`, `f${f}.bin`), "");
    }
    mkdirSync(path.join(root, "copia beta"));

    shown = path.join(root, "shown.txt");
    fileManager = spawn(path.join(path.dirname(binary), "kelvara-fake-file-manager"), [shown], { stdio: ["ignore", "pipe", "inherit"] });
    await new Promise((resolve, reject) => {
      fileManager.stdout.once("data", resolve);
      fileManager.once("exit", (code) => reject(new Error(`the stand-in file manager ended (${code})`)));
    });
    app = await startApp();
  });

  after(async () => {
    await app?.stop();
    fileManager?.kill("SIGTERM");
    rmSync(root, { recursive: true, force: true });
  });

  test("the device dialog's buttons take the first click, with a field focused", async () => {
    await openSection(app, "File", ".fx-page .fx-sidebar");
    const cancelButton = () => app.script(`return [...document.querySelectorAll("[role=dialog] button")].find((el) => el.textContent.trim() === "Annulla") ?? null;`);
    const place = async () => app.script("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height].map(Math.round).join(',');", await cancelButton());
    for (const round of [1, 2]) {
      await clickText(app, ".fx-sidebar .fx-link", "+ Aggiungi dispositivo");
      await app.waitFor("[role=dialog] input[data-autofocus]");
      await app.script("document.querySelector('[role=dialog] input[data-autofocus]').value = arguments[0];", `Prova ${round}`);
      // Well past the dialog's entrance, with no other event on the page in between.
      await new Promise((resolve) => setTimeout(resolve, 800));
      const before = await place();
      await app.script("document.activeElement.blur()");
      assert.equal(await place(), before, "the Cancel button stays where it was when the field loses focus");
      await app.script("document.querySelector('[role=dialog] input[data-autofocus]').focus()");
      // A real pointer click, in the middle of which the field loses focus.
      await (await app.driver.findElement({ xpath: "//*[@role='dialog']//button[normalize-space(.)='Annulla']" })).click();
      await eventually(async () => (await app.script("return document.querySelectorAll('[role=dialog]').length")) === 0, { message: `the dialog closed by the first click (round ${round})` });
    }
    assert.deepEqual(await select(app, "SELECT id FROM file_devices WHERE name LIKE 'Prova %'"), []);
  });

  test("device, folder, copies, scans, cancel and reveal", async () => {
    await openSection(app, "File", ".fx-page .fx-sidebar");
    await screenshots(app, "files-start");

    // A device.
    await clickText(app, ".fx-sidebar .fx-link", "+ Aggiungi dispositivo");
    await setField(app, "Nome", "  Disco e2e ");
    await clickText(app, "[role=dialog] .fx-type", "USB");
    await saveDialog(app);
    const [device] = await select(app, "SELECT id, name, type, color FROM file_devices WHERE name = 'Disco e2e'");
    assert.deepEqual({ ...device, id: undefined }, { id: undefined, name: "Disco e2e", type: "USB", color: "#8fa6ff" });

    // A folder chosen in the native picker: "~" opens the picker in the home folder's child.
    await clickText(app, ".fx-header button", "+ Aggiungi cartella");
    const relative = `~/${path.basename(root)}/Alfa e2e`;
    await setField(app, "Cartella originale", relative);
    await clickText(app, "[role=dialog] .fx-path button", "Sfoglia…");
    const chooser = await eventually(
      () => execFileSync("xdotool", ["search", "--onlyvisible", "--name", "^Seleziona una cartella$"], { encoding: "utf8" }).trim().split("\n")[0],
      { message: "the folder chooser" },
    );
    execFileSync("xdotool", ["windowfocus", "--sync", chooser]);
    execFileSync("xdotool", ["key", "--clearmodifiers", "Return"]);
    const src = path.join(root, "Alfa e2e");
    await eventually(async () => (await fieldValue(app, "Cartella originale")) === src, { message: "the chosen folder in the field" });
    assert.equal(await fieldValue(app, "Nome"), "Alfa e2e");
    await saveDialog(app);
    const [folder] = await select(app, "SELECT id, path, name FROM file_folders WHERE name = 'Alfa e2e'");
    assert.equal(folder.path, src);

    // Two copies: a full one on the new device and a partial one on the sample NAS.
    await clickText(app, ".fx-route .fx-link", "+ Aggiungi destinazione di backup");
    await setField(app, "Cartella del backup", path.join(root, "copia completa"));
    await setField(app, "Dispositivo di destinazione", "Disco e2e");
    await saveDialog(app);
    await clickText(app, ".fx-route .fx-link", "+ Aggiungi destinazione di backup");
    await setField(app, "Cartella del backup", path.join(root, "copia parziale"));
    await setField(app, "Dispositivo di destinazione", "NAS Casa");
    await clickText(app, "[role=dialog] .fx-segmented button", "Parziale");
    await saveDialog(app);
    const backups = await select(app, "SELECT backup_type, status, last_backup_at FROM file_backups WHERE folder_id = $1 ORDER BY backup_type", [folder.id]);
    // A new backup has no date until the user gives one.
    assert.deepEqual(backups, [
      { backup_type: "Completo", status: "needs_update", last_backup_at: null },
      { backup_type: "Parziale", status: "needs_update", last_backup_at: null },
    ]);

    // The second folder, given with "~", without the picker, and its empty copy.
    await clickText(app, ".fx-header button", "+ Aggiungi cartella");
    await setField(app, "Cartella originale", `~/${path.basename(root)}/Beta grande`);
    await saveDialog(app);
    await clickText(app, ".fx-route .fx-link", "+ Aggiungi destinazione di backup");
    await setField(app, "Cartella del backup", `~/${path.basename(root)}/copia beta`);
    await setField(app, "Dispositivo di destinazione", "Disco e2e");
    await saveDialog(app);

    // The progress block as the page draws it, recorded while scans run.
    await app.script(`
      window.__progress = [];
      new MutationObserver(() => {
        const block = document.querySelector(".fx-progress");
        if (block) window.__progress.push(block.textContent);
      }).observe(document.body, { subtree: true, childList: true, characterData: true });`);

    // Scan the first folder from its own button.
    await clickText(app, ".fx-tree__name", "Alfa e2e");
    await clickText(app, ".fx-pane__head button", "Scansiona");
    await eventually(async () => (await text(app, ".fx-route")).includes("2 file da aggiornare"), { message: "the full copy's chip", timeout: 30000 });
    const route = await text(app, ".fx-route");
    assert.match(route, /2 file da aggiornare\s*1 solo nel backup/);
    assert.match(route, /Parziale · Manuale\s*Aggiornato/);
    assert.ok((await app.script("return window.__progress.some((t) => t.includes('Leggo Alfa e2e'))")), "the progress of the first scan");
    // Each row's cell under each copy's device (the columns follow the order of the records).
    const rows = await app.script(
      `const devices = [...document.querySelectorAll(".fx-list__device")].map((d) => d.textContent.trim());
       return [...document.querySelectorAll(".fx-row")].map((row) => {
         const cells = [...row.querySelectorAll("[role=cell]")].map((c) => c.textContent.trim());
         return [row.querySelector(".fx-row__label").textContent, ...devices.map((d, i) => d + ": " + cells[3 + i]).sort()];
       });`,
    );
    assert.deepEqual(rows, [
      ["docs", "Disco e2e: 1 da agg.", "NAS Casa: —"],
      ["a.txt", "Disco e2e: ✓", "NAS Casa: ✓"],
      ["b.txt", "Disco e2e: Mancante", "NAS Casa: —"],
    ]);
    assert.deepEqual(
      await select(app, "SELECT backup_type, status FROM file_backups WHERE folder_id = $1 ORDER BY backup_type", [folder.id]),
      [
        { backup_type: "Completo", status: "needs_update" },
        { backup_type: "Parziale", status: "updated" },
      ],
    );
    await openRow(app, "docs");
    await eventually(async () => (await text(app, ".fx-list")).includes("Più vecchio"), { message: "the outdated file" });
    await screenshots(app, "files-scanned");

    // Scan all: cancelled as soon as the second folder reports progress; the third never starts.
    await app.script(`
      new MutationObserver((_, observer) => {
        const block = document.querySelector(".fx-progress");
        const read = block && block.querySelector("small");
        if (block && block.textContent.includes("Beta grande") && read && !read.textContent.startsWith("0 ")) {
          observer.disconnect();
          [...block.querySelectorAll("button")].find((b) => b.textContent.trim() === "Annulla").click();
        }
      }).observe(document.body, { subtree: true, childList: true, characterData: true });`);
    const before = (await app.invoke("load_file_scans", {})).ok.find((r) => r.folderId === folder.id).scannedAt;
    await clickText(app, ".fx-header button", "Scansiona tutto");
    await eventually(async () => (await app.script("return document.querySelector('.fx-progress') === null")) && (await text(app, ".fx-header button.fx-button--primary")) === "Scansiona tutto", {
      message: "the run to end",
      timeout: 60000,
    });
    const progress = await app.script("return window.__progress");
    assert.ok(progress.some((t) => /Leggo Beta grande[\s\S]*file letti/.test(t)), progress.slice(-3).join(" | "));
    assert.ok(progress.some((t) => t.includes("Leggo Alfa e2e") && t.includes("2 in coda")), "the queue while the first folder is read");
    assert.equal(await app.script("return document.querySelector('.fx-page__notice')"), null, "a cancel shows no notice");
    const stored = (await app.invoke("load_file_scans", {})).ok;
    const [beta] = await select(app, "SELECT id FROM file_folders WHERE name = 'Beta grande'");
    const [lavoro] = await select(app, "SELECT id FROM file_folders WHERE name = 'Lavoro'");
    assert.ok(stored.find((r) => r.folderId === folder.id).scannedAt > before, "the first folder was scanned again");
    // The cancel is sent at Beta's first progress; on a very busy machine that event may reach
    // the page only after Beta's walk ended, and then Beta's complete result stays.
    const betaResult = stored.find((r) => r.folderId === beta.id);
    assert.ok(betaResult === undefined || betaResult.root?.fileCount === 60000, "a cancelled scan leaves no partial result");
    assert.equal(stored.find((r) => r.folderId === lavoro.id), undefined, "the third folder was not scanned");
    await screenshots(app, "files-cancelled");

    // Opened again, the page shows the scans it ran.
    await openSection(app, "Obiettivi", ".goals-page");
    await openSection(app, "File", ".fx-page .fx-sidebar");
    await clickText(app, ".fx-tree__name", "Alfa e2e");
    await openRow(app, "docs");
    await eventually(async () => (await text(app, ".fx-list")).includes("Più vecchio"), { message: "the outdated file after opening the page again" });

    // A scan that ends while the page is closed (run here straight through the host) shows when
    // the page opens again: the page reads again the stored result that changed on disk.
    await openSection(app, "Obiettivi", ".goals-page");
    write(path.join(src, "e.txt"), "eeee", t0);
    const alfaBackups = await select(app, "SELECT id, path FROM file_backups WHERE folder_id = $1 ORDER BY created_at", [folder.id]);
    const rescanned = await app.invoke("scan_backup_folder", {
      folderId: folder.id,
      sourcePath: folder.path,
      destinations: alfaBackups.map((backup) => ({ backupId: backup.id, path: backup.path })),
    });
    assert.ok(!rescanned.err, rescanned.err);
    await openSection(app, "File", ".fx-page .fx-sidebar");
    await clickText(app, ".fx-tree__name", "Alfa e2e");
    await eventually(async () => (await text(app, ".fx-list")).includes("e.txt"), { message: "the file the scan found while the page was closed" });

    // Reveal: the current tree folder from the menu, then a file by double click.
    await clickText(app, ".fx-tree__name", "Alfa e2e");
    await openRow(app, "docs");
    await app.script(`document.querySelector(".fx-pane__head [aria-label^='Altre azioni']").click();`);
    await clickText(app, "[role=menuitem]", "Mostra nel file manager");
    await eventually(() => existsSync(shown) && readFileSync(shown, "utf8").includes(pathToFileURL(path.join(src, "docs")).href), {
      message: "the folder shown in the file manager",
    });
    await app.script(
      `const row = [...document.querySelectorAll(".fx-row")].find((r) => r.textContent.includes("c.txt"));
       row.dispatchEvent(new MouseEvent("dblclick", { bubbles: true }));`,
    );
    await eventually(() => readFileSync(shown, "utf8").includes(pathToFileURL(path.join(src, "docs", "c.txt")).href), {
      message: "the file shown in the file manager",
    });
    // A folder stored with "~" is shown at its place in the home folder.
    await clickText(app, ".fx-tree__name", "Beta grande");
    await app.script(`document.querySelector(".fx-pane__head [aria-label^='Altre azioni']").click();`);
    await clickText(app, "[role=menuitem]", "Mostra nel file manager");
    await eventually(() => readFileSync(shown, "utf8").includes(pathToFileURL(path.join(root, "Beta grande")).href), {
      message: "the ~ folder shown in the file manager",
    });
  });
});
