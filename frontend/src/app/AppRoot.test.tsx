// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { interact, render, type Rendered } from "../testing/render";
import { AGE_POLICY_CHANGED_EVENT, AGE_POLICY_KEY } from "../account/agePolicy";
import { AppRoot, webFontHref } from "./AppRoot";

const fontLink = () => document.head.querySelector<HTMLLinkElement>('link[rel="stylesheet"][href*="/css2?"]');

describe("AppRoot web font", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
    localStorage.clear();
    fontLink()?.remove();
  });

  it("builds the stylesheet address from the font host", () => {
    expect(webFontHref("http://127.0.0.1:47813/")).toBe(
      "http://127.0.0.1:47813/css2?family=Sora:wght@400;500;600;700&display=swap",
    );
    expect(webFontHref("  ")).toBeNull();
  });

  it("adds the link unless the stored band is under16, following policy changes", async () => {
    view = await render(<AppRoot fontHost="http://127.0.0.1:47813">x</AppRoot>);
    expect(fontLink()).not.toBeNull();
    localStorage.setItem(AGE_POLICY_KEY, JSON.stringify({ band: "under16", source: "self_declared", version: 1 }));
    await interact(() => void window.dispatchEvent(new Event(AGE_POLICY_CHANGED_EVENT)));
    expect(fontLink()).toBeNull();
    localStorage.setItem(AGE_POLICY_KEY, JSON.stringify({ band: "16to17", source: "self_declared", version: 1 }));
    await interact(() => void window.dispatchEvent(new StorageEvent("storage", { key: AGE_POLICY_KEY })));
    expect(document.head.querySelectorAll('link[href*="/css2?"]')).toHaveLength(1);
  });

  it("never requests the font for a stored under16 band", async () => {
    localStorage.setItem(AGE_POLICY_KEY, JSON.stringify({ band: "under16" }));
    view = await render(<AppRoot fontHost="http://127.0.0.1:47813">x</AppRoot>);
    expect(fontLink()).toBeNull();
  });
});
