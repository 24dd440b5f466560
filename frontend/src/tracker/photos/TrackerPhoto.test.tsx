// @vitest-environment jsdom
import { createElement } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../testing/render";
import { TrackerPhoto } from "./TrackerPhoto";

let view: Rendered | undefined;
afterEach(async () => {
  await view?.unmount();
  view = undefined;
});

describe("stored photos", () => {
  it.each([
    ["a WebP data URL", "data:image/webp;base64,UklGRg==", true],
    ["a JPEG data URL", "data:image/jpeg;base64,/9j/4A==", true],
    ["a web address", "https://example.invalid/p.png", false],
    ["a file path", "file:///etc/passwd", false],
    ["an SVG data URL", "data:image/svg+xml;base64,PHN2Zz4=", false],
    ["a data URL with markup after it", "data:image/png;base64,iVBO\" onerror=\"x", false],
  ])("loads %s only when it is an inline PNG, JPEG or WebP picture", async (_case, src, shown) => {
    view = await render(createElement(TrackerPhoto, { src, alt: "foto" }));
    const image = view.container.querySelector("img");
    expect(image?.getAttribute("src") ?? null).toBe(shown ? src : null);
    if (!shown) expect(view.container.querySelector('[role="img"]')?.getAttribute("aria-label")).toBe("Immagine non disponibile");
  });
});
