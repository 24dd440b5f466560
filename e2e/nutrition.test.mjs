// Nutrition and recipes in the real window against the loopback service and FatSecret
// stand-ins: goals, foods from the online catalogue and a barcode added to two meals with the
// day's totals and goal bars; a recipe written in the editor, a shopping list from two
// recipes and a recipe put into the planner; FatSecret linked through the settings and the
// week imported, and the day's totals in the tracker; screenshots of each view at both
// window sizes.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { createRequire } from "node:module";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { eventually, openedUrls, startApp } from "./lib/app.mjs";
import { clickText, noDialog, openSection, screenshots, select } from "./lib/page.mjs";

const ROOT = new URL("..", import.meta.url).pathname;
const BASE = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810);
const tag = randomUUID().slice(0, 6);
const RECIPE = `Insalata ${tag}`;
const CONSUMER = { key: `ck-${tag}`, secret: `cs-${tag}` };

let app;
let service;
let fatSecret;

async function loadFake(file) {
  const require = createRequire(path.join(ROOT, "frontend/package.json"));
  const { runnerImport } = await import(require.resolve("vite"));
  return (await runnerImport(path.join(ROOT, file))).module;
}


/** Types into the field of the top dialog (or the page) whose label text starts with `label`. */
async function type(label, value, scope = "[role=dialog]") {
  await eventually(
    () =>
      app.scriptInTask(
        `const roots = [...document.querySelectorAll(arguments[2])];
         const root = roots[roots.length - 1] ?? document;
         const field = [...root.querySelectorAll("input, textarea, select")].find((node) =>
           node.getAttribute("aria-label") === arguments[0] || node.closest("label")?.firstChild?.textContent.trim() === arguments[0]);
         if (!field) return false;
         const proto = field instanceof HTMLSelectElement ? HTMLSelectElement.prototype : field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
         Object.getOwnPropertyDescriptor(proto, "value").set.call(field, arguments[1]);
         field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
         return true;`,
        label,
        value,
        scope,
      ),
    { message: `the field "${label}"`, timeout: 15000 },
  );
}

// The texts of the matching elements, their pieces joined by spaces.
const textOf = (css) =>
  app.script(
    `return [...document.querySelectorAll(arguments[0])].map((node) => {
       const walker = document.createTreeWalker(node, NodeFilter.SHOW_TEXT);
       const pieces = [];
       while (walker.nextNode()) pieces.push(walker.currentNode.textContent.trim());
       return pieces.filter(Boolean).join(" ").replace(/\\s+/g, " ");
     });`,
    css,
  );
const waitText = (css, wanted, message) =>
  eventually(async () => (await textOf(css)).some((text) => text.includes(wanted)), { message: message ?? `"${wanted}" in ${css}`, timeout: 20000 });

const today = () => {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate()).padStart(2, "0")}`;
};

// The build names fixed ports; another program's short-lived connection may hold one for a moment.
async function listening(start) {
  for (let attempt = 1; ; attempt++) {
    try {
      return await start();
    } catch (error) {
      if (error?.code !== "EADDRINUSE" || attempt === 20) throw error;
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
  }
}

before(async () => {
  const [{ startService }, { startFatSecretFake }] = await Promise.all([loadFake("fakes/service/server.ts"), loadFake("fakes/fatsecret/server.ts")]);
  service = await listening(() => startService({ port: BASE + 1 }));
  fatSecret = await listening(() => startFatSecretFake({ port: BASE + 4, consumers: { [CONSUMER.key]: CONSUMER.secret } }));
  app = await startApp();
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
});

after(async () => {
  await app?.stop();
  await Promise.all([service?.close(), fatSecret?.close()]);
});

describe("nutrition", () => {
  test("goals, the online catalogue and a barcode in two meals, with the day's totals and goal bars", async () => {
    await openSection(app, "Alimentazione", ".nutrition-page .nutrition-daybar");
    await clickText(app, ".nutrition-tab", "Obiettivi");
    await type("Energia (kcal)", "2000", ".nutrition-goals");
    await type("Proteine", "100", ".nutrition-goals");
    await clickText(app, ".nutrition-goals button", "Salva obiettivi");
    await waitText(".nutrition-status", "Obiettivi nutrizionali aggiornati.");

    await clickText(app, ".nutrition-tab", "Dashboard");
    await clickText(app, ".nutrition-meal[data-meal=breakfast] button", "+ Aggiungi");
    await type("Cerca alimento", "yo");
    await waitText(".nutrition-add__message", "Inserisci almeno 3 caratteri per cercare.");
    await type("Cerca alimento", "yogurt greco");
    await clickText(app, ".nutrition-result .nutrition-result__name", "Yogurt greco bianco");
    await app.screenshot("nutrition-add-online-1480x920");
    await clickText(app, ".nutrition-add__amount button", "Inserisci");
    await noDialog(app);

    await clickText(app, ".nutrition-meal[data-meal=lunch] button", "+ Aggiungi");
    await type("Codice a barre", "1234567");
    await clickText(app, ".nutrition-add__barcode button", "Cerca codice");
    await waitText(".nutrition-add__message", "Codice a barre non valido.");
    await type("Codice a barre", "2000000012345");
    await clickText(app, ".nutrition-add__barcode button", "Cerca codice");
    await waitText(".nutrition-result.is-active", "Petto di pollo");
    await type("Grammi", "200");
    await clickText(app, ".nutrition-add__amount button", "Inserisci");
    await noDialog(app);

    // 170 g of yogurt (its serving) and 200 g of chicken.
    await waitText(".nutrition-meal[data-meal=breakfast] .nutrition-entry", "Yogurt greco bianco 170 g 165 kcal");
    await waitText(".nutrition-meal[data-meal=lunch] .nutrition-entry", "Petto di pollo 200 g 220 kcal");
    await waitText(".nutrition-ring__inner", "19% 385 kcal");
    await waitText(".nutrition-macro[data-macro=protein]", "61,9 g / 100 g");
    const width = await app.script("return parseFloat(document.querySelector('.nutrition-macro[data-macro=protein] .nutrition-bar__fill').style.width)");
    assert.ok(Math.abs(width - 61.9) < 0.01, `protein bar at ${width}%`);
    const stored = await select(
      app,
      "SELECT f.name, f.barcode, e.meal_type, e.grams FROM nutrition_meal_entries e JOIN nutrition_foods f ON f.id = e.food_id WHERE e.date = $1 ORDER BY e.created_at",
      [today()],
    );
    assert.deepEqual(stored.slice(-2), [
      { name: "Yogurt greco bianco", barcode: "8001234567890", meal_type: "breakfast", grams: 170 },
      { name: "Petto di pollo", barcode: "2000000012345", meal_type: "lunch", grams: 200 },
    ]);
    await screenshots(app, "nutrition-dashboard");
  });

  test("a food typed in with Italian numbers, refused grams named, and its deletion saying what goes with it", async () => {
    const food = `Avena ${tag}`;
    await openSection(app, "Alimentazione", ".nutrition-page .nutrition-daybar");
    await clickText(app, ".nutrition-tab", "Alimenti");
    await clickText(app, ".nutrition-foods button", "Nuovo alimento");
    await type("Nome", food);
    await type("Energia per 100 g (kcal)", "1.500");
    await type("Proteine per 100 g", "13,5");
    await clickText(app, "[role=dialog] button[type=submit]", "Salva alimento");
    await noDialog(app);
    const [saved] = await select(app, "SELECT id, kcal_per_100g, protein_per_100g FROM nutrition_foods WHERE name = $1", [food]);
    assert.deepEqual([saved.kcal_per_100g, saved.protein_per_100g], [1500, 13.5]);

    // "80g" is named and inserts nothing; "80" goes in as 80 g.
    await clickText(app, ".nutrition-tab", "Dashboard");
    await clickText(app, ".nutrition-meal[data-meal=snack] button", "+ Aggiungi");
    await type("Cerca alimento", food);
    // The local food's row carries its "saved" badge after the name.
    await eventually(
      () =>
        app.script(
          `const row = [...document.querySelectorAll(".nutrition-result")].find((el) => el.querySelector(".nutrition-result__name")?.textContent.startsWith(arguments[0]));
           row?.click();
           return Boolean(row);`,
          food,
        ),
      { message: `the result ${food}`, timeout: 15000 },
    );
    await type("Grammi", "80g");
    await waitText("[role=dialog] .number-problem", "Grammi: «80g» non è un numero.");
    assert.equal(await app.script("return document.querySelector('.nutrition-add__amount button[type=submit]').disabled"), true);
    assert.equal(await app.script("return document.querySelector('.nutrition-add__preview')"), null, "no preview of an amount that cannot be read");
    await app.screenshot("nutrition-grams-unreadable-1480x920");
    await type("Grammi", "80");
    await clickText(app, ".nutrition-add__amount button", "Inserisci");
    await noDialog(app);
    await waitText(".nutrition-meal[data-meal=snack] .nutrition-entry", `${food} 80 g 1.200 kcal`);

    // Deleting it says that today's entry goes with it; cancelling keeps everything.
    await clickText(app, ".nutrition-tab", "Alimenti");
    await clickText(app, ".nutrition-food__name", food);
    await clickText(app, "[role=dialog] button", "Elimina");
    await waitText("[role=dialog] .nutrition-confirm", "Voci del diario alimentare: 1");
    await app.screenshot("nutrition-food-delete-confirm-1480x920");
    await clickText(app, "[role=dialog] button", "Annulla");
    assert.equal((await select(app, "SELECT id FROM nutrition_foods WHERE id = $1", [saved.id])).length, 1);
    await clickText(app, "[role=dialog] button", "Elimina");
    await clickText(app, "[role=dialog] button", "Elimina tutto");
    await noDialog(app);
    assert.deepEqual(await select(app, "SELECT id FROM nutrition_meal_entries WHERE food_id = $1", [saved.id]), []);
    assert.deepEqual(await select(app, "SELECT id FROM nutrition_foods WHERE id = $1", [saved.id]), []);
  });

  test("a recipe from the editor, a shopping list from two recipes, and a recipe in the planner", async () => {
    await openSection(app, "Ricette", ".recipes-page");
    await clickText(app, ".recipes-list__header button", "Nuova ricetta");
    await type("Nome", RECIPE);
    await type("Porzioni base", "2");
    await type("Energia", "800");
    await type("Ingrediente", "Lattuga");
    await type("Quantità", "200");
    await type("Passaggio", "Lava e taglia.");
    await type("Timer (min)", "2");
    await clickText(app, "[role=dialog] button[type=submit]", "Salva");
    await noDialog(app);
    await waitText(".recipes-detail h2", RECIPE);
    await waitText(".recipes-timer__time", "02:00");
    await clickText(app, ".recipes-servings button", "4");
    await waitText(".recipes-ingredients li", "400 g Lattuga");
    await screenshots(app, "recipes-detail");

    await clickText(app, ".recipes-tab", "Lista spesa");
    await clickText(app, ".recipes-pick-list label", RECIPE);
    await clickText(app, ".recipes-pick-list label", "Ricetta di esempio");
    await waitText("[data-testid=shopping-item]", "200 g Lattuga");
    await waitText("[data-testid=shopping-item]", "1 pz ingrediente 1");
    await screenshots(app, "recipes-shopping");

    await clickText(app, ".recipes-tab", "Ricette");
    await clickText(app, ".recipes-card--pick strong", RECIPE);
    await clickText(app, ".recipes-detail__actions button", "Aggiungi al piano alimentare");
    await type("Giorno", "2");
    await type("Pasto", "dinner");
    await clickText(app, "[role=dialog] button[type=submit]", "Aggiungi");
    await noDialog(app);
    const [recipe] = await select(app, "SELECT id FROM recipes WHERE name = $1", [RECIPE]);
    const planned = await select(app, "SELECT p.weekday, p.meal_slot, p.grams, f.kcal_per_100g FROM nutrition_planner_entries p JOIN nutrition_foods f ON f.id = p.food_id WHERE f.id = $1", [`recipe:${recipe.id}`]);
    assert.deepEqual(planned, [{ weekday: 2, meal_slot: "dinner", grams: 100, kcal_per_100g: 400 }]);

    await openSection(app, "Alimentazione", ".nutrition-page");
    await clickText(app, ".nutrition-tab", "Planner");
    await waitText(".nutrition-planner-day[data-weekday='2'] .nutrition-planner-slot[data-slot=dinner]", `${RECIPE} 1 porzioni · 400 kcal`);
    await screenshots(app, "nutrition-planner");
  });

  test("explores the public library read-only", async () => {
    await openSection(app, "Ricette", ".recipes-page");
    await clickText(app, ".recipes-tab", "Esplora");
    await clickText(app, ".recipes-card--pick strong", "Pasta al pesto");
    await waitText(".recipes-detail-pane .recipes-steps", "Cuoci la pasta in acqua salata.");
    assert.equal(await app.script("return document.querySelector('.recipes-detail-pane .recipes-detail__actions')"), null);
    await screenshots(app, "recipes-explore");
  });

  test("links FatSecret in the settings and imports the week ending today", async () => {
    await app.script("document.querySelector('.top-header__settings').click()");
    await (await app.waitFor('[data-settings-section="nutrition"]', 20000)).click();
    await app.waitFor(".nutrition-settings .nutrition-switch input", 20000);
    await (await app.find(".nutrition-settings .nutrition-switch input")).click();
    await type("Consumer key FatSecret", CONSUMER.key, ".nutrition-settings");
    await type("Consumer secret FatSecret", CONSUMER.secret, ".nutrition-settings");
    const before = openedUrls().length;
    await clickText(app, ".nutrition-settings button", "Connetti il tuo account FatSecret");
    const authorize = await eventually(() => openedUrls().slice(before).find((url) => url.includes("/oauth/authorize")), { message: "the browser to open FatSecret", timeout: 20000 });
    await fetch(authorize);
    const verifier = fatSecret.verifierFor(new URL(authorize).searchParams.get("oauth_token"));
    assert.ok(verifier);
    await type("Verifier code", verifier);
    await clickText(app, "[role=dialog] button[type=submit]", "Completa collegamento");
    await waitText("[data-testid=fatsecret-status]", "Stato collegamento: account collegato");
    await app.screenshot("nutrition-settings-1480x920");
    await app.script("document.querySelector('.settings-window .modal-close').click()");

    fatSecret.setFood("900", { food_id: "900", food_name: "Porridge FS", servings: { serving: [{ serving_id: "901", metric_serving_amount: "40.000", metric_serving_unit: "g", number_of_units: "1" }] } });
    fatSecret.setDay(today(), [
      { food_entry_id: `fs-${tag}`, food_id: "900", serving_id: "901", food_entry_name: "Porridge FS", number_of_units: "2", meal: "Dinner", calories: "300", carbohydrate: "50", protein: "10", fat: "6", sugar: "4" },
    ]);
    await openSection(app, "Alimentazione", ".nutrition-page");
    await clickText(app, ".nutrition-tab", "Dashboard");
    await (await app.find(".nutrition-daybar__menu .app-overflow-menu__toggle")).click();
    await clickText(app, ".app-overflow-menu__item", "Sinc. settimana con FatSecret");
    await waitText(".nutrition-status", "Settimana sincronizzata. Totale voci importate: 1.");
    await waitText(".nutrition-meal[data-meal=dinner] .nutrition-entry", "Porridge FS 80 g 300 kcal");
    const imported = await select(app, "SELECT id, grams FROM nutrition_meal_entries WHERE id = $1", [`fatsecret:entry:fs-${tag}`]);
    assert.deepEqual(imported, [{ id: `fatsecret:entry:fs-${tag}`, grams: 80 }]);
    await screenshots(app, "nutrition-imported");

    // The tracker shows the day's diary totals (165 + 220 + 300 kcal), locked against editing.
    await openSection(app, "Tracker", ".tracker-calendar .tracker-row");
    await (await app.find(`.tracker-row[data-date="${today()}"] .tracker-row__open`)).click();
    await app.waitFor(".tracker-day__nutrition input", 20000);
    const kcal = await eventually(
      () =>
        app.script(`const field = document.querySelector(".tracker-day__nutrition input");
          return field && field.value !== "" ? { value: field.value, readOnly: field.readOnly } : null;`),
      { message: "the tracker's energy of the day", timeout: 15000 },
    );
    assert.deepEqual(kcal, { value: "685", readOnly: true });
    await app.screenshot("nutrition-tracker-day-1480x920");
  });
});
