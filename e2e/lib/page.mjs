// Steps a person takes in the window, shared by the module journeys: choosing a header entry,
// clicking by visible text, filling a labelled field, and screenshots at both window sizes.
import assert from "node:assert/strict";

import { Key, eventually } from "./app.mjs";

export const DB = "sqlite:quorvel.db";

export async function select(app, query, values = []) {
  const answer = await app.invoke("plugin:sql|select", { db: DB, query, values });
  assert.ok(!answer.err, answer.err);
  return answer.ok;
}

/** Clicks the first enabled element under `css` whose trimmed text is `text`. */
export async function clickText(app, css, text) {
  const done = await eventually(
    () =>
      app.script(
        `const match = [...document.querySelectorAll(arguments[0])].find((el) => el.textContent.trim() === arguments[1] && !el.disabled);
         if (!match) return false;
         match.click();
         return true;`,
        css,
        text,
      ),
    { message: `something enabled matching ${css} with the text "${text}"`, timeout: 15000 },
  ).catch(async (error) => {
    await app.diagnose(`clicking "${text}" in ${css}`);
    throw error;
  });
  assert.ok(done);
}

/**
 * Waits until the field `name` holds `value`, reading it again through `read` (a page script
 * that finds the field anew, so one drawn again in its place is what is read, and answers its
 * value, or null when there is none): a keystroke or value lost on its way into a form fails
 * here, naming the field and what it holds, rather than later as an empty saved record. A field
 * set by script (`set`: what it held once the page had handled the input; `read` then answers
 * {value, same}) also says which happened: the page put another value back as it handled the
 * input, another element took the field's place, or the field was emptied later.
 */
async function holds(app, name, value, read, set = null) {
  const valueOf = (answer) => (answer !== null && typeof answer === "object" ? answer.value : answer);
  let held = null;
  try {
    await eventually(
      async () => {
        held = valueOf(await read());
        return held === value;
      },
      { message: `${name} to hold ${JSON.stringify(value)}`, timeout: 5000 },
    );
  } catch {
    await app.diagnose(`typing into ${name}`);
    if (held === null) assert.fail(`${name} is gone after typing into it`);
    let story = "";
    if (set !== null) {
      const now = await read().catch(() => null);
      if (set.value !== value) story = ` (the page put back ${JSON.stringify(set.value)} as it handled the input)`;
      else if (now !== null && !now.same) story = " (another element took the field's place)";
      else story = " (the field was emptied later)";
    }
    assert.fail(`${name} holds ${JSON.stringify(held)} instead of the typed ${JSON.stringify(value)}${story}`);
  }
}

// The field of a label (its first text is arguments[0]) inside the element arguments[2] names, or the topmost dialog.
const LABELLED_FIELD = `const dialogs = [...document.querySelectorAll("[role=dialog]")];
  const root = arguments[2] ? document.querySelector(arguments[2]) : dialogs[dialogs.length - 1];
  const owner = root && [...root.querySelectorAll("label")].find((el) => el.firstChild && el.firstChild.textContent.trim() === arguments[0]);
  const field = owner && owner.querySelector("input, select, textarea");`;

// Sets `field` to arguments[1] through its own value setter and tells the page, as typing or
// choosing would; marks the element and answers what it holds once the page has handled it.
const SET_VALUE = `const proto = field instanceof HTMLSelectElement ? HTMLSelectElement.prototype : field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(proto, "value").set.call(field, arguments[1]);
  field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
  field.__e2eSet = arguments[1];
  return { value: field.value };`;

// What the field holds, and whether it is the element that was set.
const READ_VALUE = "return field ? { value: field.value, same: field.__e2eSet !== undefined } : null;";

/**
 * Sets the field of a label (its first text is `label`) inside `scope` (default: the topmost
 * dialog), as typing or choosing would, and waits until it holds `value`.
 */
export async function setField(app, label, value, scope = null) {
  const set = await app.scriptInTask(`${LABELLED_FIELD}\n if (!field) return null;\n ${SET_VALUE}`, label, value, scope);
  const name = `the field "${label}" in ${scope ?? "the dialog"}`;
  assert.ok(set, `no ${name}`);
  await holds(app, name, value, () => app.script(`${LABELLED_FIELD}\n ${READ_VALUE}`, label, value, scope), set);
}

// The input or textarea arguments[0] selects, the arguments[2]-th of them.
const SELECTED_FIELD = "const field = document.querySelectorAll(arguments[0])[arguments[2]];";

/** Sets the input or textarea found by a selector (the `index`-th it matches), as typing would, and waits until it holds `value`. */
export async function typeInto(app, css, value, index = 0) {
  const set = await app.scriptInTask(`${SELECTED_FIELD}\n if (!field) return null;\n ${SET_VALUE}`, css, value, index);
  const name = `the field ${css} #${index}`;
  assert.ok(set, `no ${name}`);
  await holds(app, name, value, () => app.script(`${SELECTED_FIELD}\n ${READ_VALUE}`, css, value, index), set);
}

export const noDialog = (app) =>
  eventually(async () => app.script("return document.querySelector('[data-modal-root]') === null"), { message: "the dialog to close", timeout: 15000 });

export async function openSection(app, name, css, timeout = 20000) {
  await eventually(
    () =>
      app.script(
        `const entry = [...document.querySelectorAll(".top-header button")].find((el) => el.textContent.trim() === arguments[0]);
         if (entry) entry.click();
         return Boolean(entry);`,
        name,
      ),
    { message: `the header entry ${name}`, timeout: 20000 },
  );
  await app.waitFor(css, timeout);
}

/** The trimmed texts of the elements under `css`. */
export const texts = (app, css) => app.script("return [...document.querySelectorAll(arguments[0])].map((el) => el.textContent.trim())", css);

export async function screenshots(app, name) {
  for (const [width, height] of [
    [1480, 920],
    [1120, 760],
  ]) {
    await app.driver.manage().window().setRect({ width, height });
    await new Promise((resolve) => setTimeout(resolve, 300));
    await app.screenshot(`${name}-${width}x${height}`);
  }
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
}

// The field of a label (its first text is `label`, or starts with it and a space, as "Peso (kg)"),
// or the field named `label`, inside `scope` (default: the topmost dialog).
export async function fieldOf(app, label, scope = null) {
  return eventually(
    () =>
      app.script(
        `const dialogs = [...document.querySelectorAll("[role=dialog]")];
         const root = arguments[1] ? document.querySelector(arguments[1]) : dialogs[dialogs.length - 1];
         const labels = root ? [...root.querySelectorAll("label")].filter((el) => el.firstChild) : [];
         const owner = labels.find((el) => el.firstChild.textContent.trim() === arguments[0]) ?? labels.find((el) => el.firstChild.textContent.trim().startsWith(arguments[0] + " "));
         const field = owner && (owner.htmlFor ? document.getElementById(owner.htmlFor) : owner.querySelector("input, select, textarea"));
         return field || (root && [...root.querySelectorAll("input, select, textarea")].find((el) => el.getAttribute("aria-label") === arguments[0])) || null;`,
        label,
        scope,
      ),
    { message: `the field "${label}" in ${scope ?? "the dialog"}`, timeout: 10000 },
  );
}

/** Clicks into the labelled field, selects what it holds and types `text` over it; waits until it holds `text`. */
export async function typeField(app, label, text, scope = null) {
  const field = await fieldOf(app, label, scope);
  await field.click();
  await app.script("arguments[0].select();", field);
  await field.sendKeys(text === "" ? Key.BACK_SPACE : text);
  await holds(app, `the field "${label}" in ${scope ?? "the dialog"}`, text, async () => app.script("return arguments[0].value;", await fieldOf(app, label, scope)));
}

/** Types `text` over what the field found by `css` holds; waits until it holds `text`. */
export async function typeOver(app, css, text) {
  const field = await app.waitFor(css);
  await field.click();
  await app.script("arguments[0].select();", field);
  await field.sendKeys(text);
  await holds(app, `the field ${css}`, text, () => app.script("return document.querySelector(arguments[0])?.value ?? null;", css));
}

/** Picks the option shown as `text` in the labelled select, with the keyboard as a user would. */
export async function chooseOption(app, label, text, scope = null) {
  const field = await fieldOf(app, label, scope);
  const index = await app.script("return [...arguments[0].options].findIndex((o) => o.textContent.trim() === arguments[1]);", field, text);
  assert.ok(index >= 0, `no option "${text}" in "${label}"`);
  const option = (await field.findElements({ css: "option" }))[index];
  await option.click();
  await eventually(async () => (await app.script("return arguments[0].selectedIndex;", field)) === index, { message: `"${text}" chosen in "${label}"` });
}
