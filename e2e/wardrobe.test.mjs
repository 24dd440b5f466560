// The wardrobe in the real window: items added through the dialog (one with an embedded picture,
// one whose picture address is refused), an outfit composed from them, and an item deleted
// out of it; screenshots of the catalogue, the item dialog and the outfits.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { describe, test } from "node:test";

import { eventually, startApp } from "./lib/app.mjs";
import { clickText, noDialog, openSection, screenshots, select, setField, texts } from "./lib/page.mjs";

const tag = randomUUID().slice(0, 6);
// A small drawing of a shirt, as an embedded picture.
const PICTURE = "data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHZpZXdCb3g9IjAgMCAxMjAgOTAiPjxyZWN0IHdpZHRoPSIxMjAiIGhlaWdodD0iOTAiIGZpbGw9IiNkZmU5ZjUiLz48cGF0aCBkPSJNNDIgMTQgMjQgMjZsOCAxNiA4LTR2NDBoNDBWMzhsOCA0IDgtMTYtMTgtMTJjLTIgNi04IDEwLTE0IDEwcy0xMi00LTE0LTEyWiIgZmlsbD0iIzRhNzhiOCIvPjwvc3ZnPg==";

async function addItem(app, { name, category, status, picture, seasons = [] }) {
  await clickText(app, ".wardrobe-hero button", "Aggiungi nell'armadio");
  await app.waitFor("[role=dialog] .wardrobe-dialog__body");
  await setField(app, "Nome capo", name);
  if (category) await setField(app, "Categoria", category);
  if (status) await setField(app, "Stato capo", status);
  for (const season of seasons) await clickText(app, "[role=dialog] .wardrobe-chip", season);
  if (picture) {
    await clickText(app, "[role=dialog] .wardrobe-link-button", "Inserisci immagine da URL");
    await setField(app, "URL immagine", picture);
  }
  await clickText(app, "[role=dialog] button[type=submit]", "Salva");
}

describe("wardrobe", () => {
  test("items, an outfit of them, and an item deleted out of it", async () => {
    const app = await startApp();
    try {
      await app.driver.manage().window().setRect({ width: 1480, height: 920 });
      await openSection(app, "Guardaroba", ".wardrobe-page .wardrobe-hero");
      await app.waitFor(".wardrobe-empty");

      // A picture on this machine is refused with a clear message; nothing is saved.
      await addItem(app, { name: `Felpa ${tag}`, category: "Felpe", picture: "file:///etc/hostname" });
      await eventually(async () => (await texts(app, "[role=dialog] .wardrobe-message"))[0]?.startsWith("Usa un indirizzo https://"), { message: "the refusal" });
      await setField(app, "URL immagine", "");
      await clickText(app, "[role=dialog] button[type=submit]", "Salva");
      await noDialog(app);

      await addItem(app, { name: `Camicia ${tag}`, category: "Camicie", picture: PICTURE, seasons: ["Estate", "Primavera"] });
      await noDialog(app);
      await addItem(app, { name: `Sneakers ${tag}`, category: "Scarpe", status: "to_buy" });
      await noDialog(app);
      await eventually(async () => (await texts(app, ".wardrobe-card__name")).length === 3, { message: "three items" });
      assert.deepEqual(await texts(app, ".wardrobe-counts dd"), ["3", "2", "1", "0"]);
      assert.equal(await app.script("return document.querySelectorAll('.wardrobe-card__picture img').length"), 1, "one item shows its picture");
      const [shirt] = await select(app, "SELECT season, image_data_url, main_color_name FROM wardrobe_items WHERE name = $1", [`Camicia ${tag}`]);
      assert.deepEqual(JSON.parse(shirt.season), ["Estate", "Primavera"]);
      assert.equal(shirt.image_data_url, PICTURE);
      assert.equal(shirt.main_color_name, "Bianco");

      await clickText(app, ".wardrobe-tab", "Scarpe 1");
      assert.deepEqual(await texts(app, ".wardrobe-card__name"), [`Sneakers ${tag}`]);
      await clickText(app, ".wardrobe-tab", "Tutti 3");
      await screenshots(app, "wardrobe-catalog");
      await clickText(app, ".wardrobe-card__name", `Camicia ${tag}`);
      await app.waitFor("[role=dialog] .wardrobe-frame img");
      await screenshots(app, "wardrobe-item");
      await app.script("document.querySelector('[role=dialog] .modal-close').click()");
      await noDialog(app);

      // An outfit of two items.
      await clickText(app, ".wardrobe-switch button", "Outfit");
      await app.waitFor(".wardrobe-compose");
      await clickText(app, ".wardrobe-compose button[type=submit]", "Salva outfit");
      assert.deepEqual(await texts(app, ".wardrobe-compose .wardrobe-message"), ["Nome outfit e almeno un capo sono obbligatori."]);
      await setField(app, "Nome outfit", `Serata ${tag}`, ".wardrobe-compose");
      await setField(app, "Occasione", "Serata", ".wardrobe-compose");
      await clickText(app, ".wardrobe-tile", `Camicia ${tag}`);
      await clickText(app, ".wardrobe-tile", `Felpa ${tag}`);
      assert.deepEqual(await texts(app, ".wardrobe-compose .wardrobe-group__header span"), ["2 selezionati"]);
      await clickText(app, ".wardrobe-compose button[type=submit]", "Salva outfit");
      await app.waitFor(".wardrobe-outfit");
      assert.deepEqual(await texts(app, ".wardrobe-outfit .wardrobe-card__meta"), ["Serata · 2 capi", `Camicia ${tag}, Felpa ${tag}`]);
      await eventually(async () => (await app.script("return document.querySelector('.wardrobe-compose input').value")) === "", { message: "the panel to be cleared" });
      await screenshots(app, "wardrobe-outfits");

      // Deleting an item takes it out of the outfit; the outfit stays.
      await clickText(app, ".wardrobe-switch button", "Catalogo");
      await clickText(app, ".wardrobe-card__name", `Felpa ${tag}`);
      await clickText(app, "[role=dialog] button", "Elimina capo");
      await noDialog(app);
      const [outfit] = await select(app, "SELECT id FROM outfits WHERE name = $1", [`Serata ${tag}`]);
      const remaining = await select(app, "SELECT w.name FROM outfit_items o JOIN wardrobe_items w ON w.id = o.wardrobe_item_id WHERE o.outfit_id = $1", [outfit.id]);
      assert.deepEqual(remaining, [{ name: `Camicia ${tag}` }]);
      await clickText(app, ".wardrobe-switch button", "Outfit");
      await eventually(async () => (await texts(app, ".wardrobe-outfit .wardrobe-card__meta"))[0] === "Serata · 1 capi", { message: "the outfit to lose the item" });
    } finally {
      await app.stop();
    }
  });
});
