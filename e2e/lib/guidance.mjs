// Steps the first-run guidance tests share: cards found by title, stored flags, and pictures
// of each step at the usual window size (and the small one on request).
import { clickText, eventually } from "./app.mjs";

export const HEADER_KEY = "quorvel.header-section-visibility";

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function shot(app, name, { small = false } = {}) {
  await app.still();
  await pause(350);
  await app.screenshot(`${name}-wide`);
  if (!small) return;
  await app.driver.manage().window().setRect({ width: 1120, height: 760 });
  await pause(450);
  await app.screenshot(`${name}-small`);
  await app.driver.manage().window().setRect({ width: 1480, height: 920 });
  await pause(300);
}

export const text = (app, css) => app.script("return document.querySelector(arguments[0])?.textContent.trim() ?? null;", css);
export const stored = (app, key) => app.script("return localStorage.getItem(arguments[0]);", key);
export const cardTitle = (app) => text(app, ".intro-card .intro-card__title");

export async function waitForCard(app, title) {
  await eventually(async () => (await cardTitle(app)) === title, { timeout: 20000, message: `the card "${title}"` });
}

/**
 * Waits for the onboarding's language step as the script draws it: the page's own drawn copy,
 * shown before the script runs, takes no keys of its own and leaves the header as it is.
 */
export async function onboardingReady(app) {
  await app.waitFor(".onboarding .onboarding__language", 20000);
  await eventually(() => app.script("return document.querySelector('[data-first-frame]') === null"), { timeout: 20000, message: "the script's onboarding" });
}

/** Moves a guidance card on with its "Avanti" button. */
export const next = (app) => clickText(app, ".intro-card__actions button", "Avanti");
