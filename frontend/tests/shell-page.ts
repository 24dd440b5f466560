// Helpers for tests of section pages in the shell under jsdom: queries, waiting, typing,
// and a page load on a new database profile.
import { createElement } from "react";
import { expect, vi } from "vitest";
import type { SqlDatabase } from "../src/host";
import { render, type Rendered } from "../src/testing/render";
import { markGuidanceDone } from "../src/testing/guidanceDone";

export const $ = <T extends Element = HTMLElement>(css: string) => document.querySelector<T>(css);
export const all = <T extends Element = HTMLElement>(css: string) => [...document.querySelectorAll<T>(css)];

export function byText(css: string, text: string): HTMLElement {
  const found = all(css).find((element) => element.textContent?.trim() === text);
  if (!found) throw new Error(`no ${css} with the text "${text}"`);
  return found;
}

/** Waits until the check (which may be asynchronous) gives something truthy. */
export const until = (check: () => unknown, timeout = 15_000) =>
  vi.waitFor(async () => expect(await check()).toBeTruthy(), { timeout, interval: 20 });

/** The first load of a new profile builds its schema: on a busy machine that takes a while. */
export const FIRST_LOAD_TIMEOUT = 45_000;

/** Sets a field's value the way typing does, so that React sees the change. */
export function setValue(input: HTMLInputElement | HTMLTextAreaElement, value: string): void {
  const prototype = input instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, "value")!.set!.call(input, value);
  input.dispatchEvent(new Event("input", { bubbles: true }));
}

/** A page load on a new profile named `name`, with the given local-storage values, rendering the shell. */
export async function renderShellOnNewProfile(name: string, stored: Record<string, string> = {}): Promise<{ view: Rendered; db: SqlDatabase }> {
  vi.resetModules();
  localStorage.clear();
  const id = crypto.randomUUID().replace(/-/g, "");
  localStorage.setItem(
    "kelvara.databaseProfiles",
    JSON.stringify([{ id, name, url: `sqlite:kelvara-profile-${id}.db`, createdAt: new Date().toISOString() }]),
  );
  localStorage.setItem("kelvara.activeDatabaseProfile", id);
  markGuidanceDone();
  for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
  const { AppShell } = await import("../src/app/AppShell");
  const data = await import("../src/data");
  const view = await render(createElement(AppShell));
  return { view, db: await data.loadActiveDatabase() };
}
