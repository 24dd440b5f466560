// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { LanguageProvider } from "../../../shell/i18n/LanguageProvider";
import { interact, render, type Rendered } from "../../../testing/render";
import { NEW_READING_ITEM, type ReadingItem } from "../types";
import { READING_ROWS_PER_PAGE, ReadingList } from "./ReadingList";

const books = (count: number): ReadingItem[] =>
  Array.from({ length: count }, (_, index) => ({ ...NEW_READING_ITEM, id: `b${index}`, title: `Libro ${index}`, createdAt: "x", updatedAt: "x" }));

// The end marker's observer, fired by hand as scrolling would.
let reachEnd: (() => void) | null = null;
class EndObserver {
  constructor(private readonly callback: IntersectionObserverCallback) {}
  observe() {
    reachEnd = () => this.callback([{ isIntersecting: true } as IntersectionObserverEntry], this as unknown as IntersectionObserver);
  }
  disconnect() {}
}

let view: Rendered | undefined;
afterEach(async () => {
  await view?.unmount();
  view = undefined;
  vi.unstubAllGlobals();
});

describe("the reading list", () => {
  it("draws a library of 50,000 books a page at a time, adding a page when its end comes near", async () => {
    vi.stubGlobal("IntersectionObserver", EndObserver);
    view = await render(
      <LanguageProvider language="it">
        <ReadingList items={books(50_000)} onOpen={() => {}} onOpenNotes={() => {}} />
      </LanguageProvider>,
    );
    const rows = () => view!.container.querySelectorAll(".reading-row").length;
    expect(rows()).toBe(READING_ROWS_PER_PAGE);
    await interact(() => reachEnd?.());
    expect(rows()).toBe(2 * READING_ROWS_PER_PAGE);
    expect(view.container.querySelector(".reading-row:last-child .reading-row__title")?.textContent).toBe(`Libro ${2 * READING_ROWS_PER_PAGE - 1}`);
  });

  it("draws a short library whole, without an end marker", async () => {
    view = await render(
      <LanguageProvider language="it">
        <ReadingList items={books(3)} onOpen={() => {}} onOpenNotes={() => {}} />
      </LanguageProvider>,
    );
    expect(view.container.querySelectorAll(".reading-row")).toHaveLength(3);
    expect(view.container.querySelector(".reading-list__more")).toBeNull();
  });
});
