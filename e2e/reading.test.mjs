// The reading list in the real window: books added through the dialog, sticky notes kept on
// one of them, and the year and status filters; screenshots of the page and the notes.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { describe, test } from "node:test";

import { eventually, startApp } from "./lib/app.mjs";
import { clickText, noDialog, openSection, screenshots, select, setField, texts, typeInto } from "./lib/page.mjs";

const tag = randomUUID().slice(0, 6);

async function addBook(app, { title, year, status }) {
  await clickText(app, ".reading-hero button", "Aggiungi libro");
  await app.waitFor("[role=dialog] form");
  await setField(app, "Titolo", title);
  await setField(app, "Anno di lettura", year);
  await setField(app, "Stato", status);
  await clickText(app, "[role=dialog] button[type=submit]", "Crea libro");
  await noDialog(app);
}

const rowTitles = (app) => texts(app, ".reading-row__title");

describe("reading list", () => {
  test("books with notes, filtered by year and status", async () => {
    const app = await startApp();
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openSection(app, "Lettura", ".reading-page .reading-hero");
      await app.waitFor(".reading-empty");

      await addBook(app, { title: `Il Gattopardo ${tag}`, year: "2024", status: "letto" });
      await addBook(app, { title: `Dune ${tag}`, year: "2023", status: "letto" });
      await addBook(app, { title: `Siddharta ${tag}`, year: "2024", status: "in-lettura" });
      await addBook(app, { title: `Walden ${tag}`, year: "", status: "da-comprare" });
      await eventually(async () => (await rowTitles(app)).length === 4, { message: "four books" });
      assert.deepEqual(await texts(app, ".reading-count dd"), ["4", "2", "1", "1"]);
      assert.ok((await texts(app, ".reading-row__meta")).some((line) => line.endsWith("Anno non indicato")));

      // Two sticky notes on one book, kept only once saved.
      await app.script(
        `const row = [...document.querySelectorAll(".reading-row")].find((el) => el.textContent.includes(arguments[0]));
         row.querySelector(".reading-row__notes-button").click();`,
        `Il Gattopardo ${tag}`,
      );
      await app.waitFor("[role=dialog] .empty-panel");
      for (const [title, content] of [
        ["Personaggi", "Il principe di Salina"],
        ["Frase", "Se vogliamo che tutto rimanga com'è, bisogna che tutto cambi."],
      ]) {
        await clickText(app, "[role=dialog] button", "Nuova nota");
        await typeInto(app, ".note-card.is-editing input", title);
        await typeInto(app, ".note-card.is-editing textarea", content);
        await clickText(app, ".note-card.is-editing button", "Salva");
      }
      assert.deepEqual(await texts(app, ".note-card strong"), ["Personaggi", "Frase"]);
      await screenshots(app, "reading-notes");
      await clickText(app, ".notes-save-row button", "Salva");
      await eventually(async () => app.script("return document.querySelector('.notes-save-row') === null"), { message: "the notes to be saved" });
      await app.script("document.querySelector('[role=dialog] .modal-close').click()");
      await noDialog(app);
      const [stored] = await select(app, "SELECT notes FROM reading_items WHERE title = $1", [`Il Gattopardo ${tag}`]);
      assert.deepEqual(
        JSON.parse(stored.notes).map((note) => [note.title, note.color]),
        [
          ["Personaggi", "#f9e566"],
          ["Frase", "#f9a8b8"],
        ],
      );
      await eventually(async () => (await texts(app, ".reading-row__notes")).includes("2 appunti"), { message: "the notes line" });

      // Year and status filters together.
      await setField(app, "Mostra solo anno", "2024", ".reading-filters");
      assert.deepEqual((await rowTitles(app)).sort(), [`Il Gattopardo ${tag}`, `Siddharta ${tag}`]);
      await setField(app, "Mostra solo...", "letto", ".reading-filters");
      assert.deepEqual(await rowTitles(app), [`Il Gattopardo ${tag}`]);
      await setField(app, "Mostra solo anno", "", ".reading-filters");
      await setField(app, "Ordina per anno", "asc", ".reading-filters");
      assert.deepEqual(await rowTitles(app), [`Dune ${tag}`, `Il Gattopardo ${tag}`]);
      await setField(app, "Mostra solo...", "", ".reading-filters");
      assert.equal((await rowTitles(app))[0], `Walden ${tag}`, "a book without a year comes first in ascending order");
      await screenshots(app, "reading");
    } finally {
      await app.stop();
    }
  });
});
