// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../testing/render";
import { LanguageProvider } from "../i18n/LanguageProvider";
import type { LegalPageId } from "./legalPage";
import LegalView from "./LegalView";
import { ENGLISH_LEGAL_PAGES } from "./pagesEn";
import { ITALIAN_LEGAL_PAGES } from "./pagesIt";

describe("legal pages", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
  });

  it.each([
    ["en", "terms", "Terms", "Kelvara Terms and Conditions", "Last updated: September 28, 2026"],
    ["it", "terms", "Termini", "Termini e Condizioni di Kelvara", "Ultimo aggiornamento: 28 settembre 2026"],
    ["en", "cookie", "Cookie", "Kelvara Cookie Policy", "Last updated: September 28, 2026"],
    ["it", "cookie", "Cookie", "Cookie Policy di Kelvara", "Ultimo aggiornamento: 30 Giugno 2026"],
    ["en", "privacy", "Privacy", "Kelvara Privacy Policy", "Last updated: September 28, 2026"],
    ["it", "privacy", "Privacy", "Privacy Policy di Kelvara", "Ultimo aggiornamento: 28 settembre 2026"],
  ] as const)("renders the %s %s page", async (language, section, eyebrow, title, updated) => {
    view = await render(
      <LanguageProvider language={language}>
        <LegalView section={section} />
      </LanguageProvider>,
    );
    const page = view.container.querySelector("section.legal-page")!;
    expect(page.querySelector(".eyebrow")?.textContent).toBe(eyebrow);
    expect(page.querySelector("h1")?.textContent).toBe(title);
    expect(page.querySelector(".legal-page__updated")?.textContent).toBe(updated);
    const headings = [...page.querySelectorAll("article h2")].map((heading) => heading.textContent ?? "");
    expect(headings[0]).not.toMatch(/^\d/);
    expect(headings.slice(1).map((heading) => heading.match(/^(\d+)\. /)?.[1])).toEqual(
      headings.slice(1).map((_, index) => String(index + 1)),
    );
  });

  it("has the same sections and paragraphs in both languages", () => {
    for (const id of ["privacy", "cookie", "terms"] satisfies LegalPageId[]) {
      const shape = (pages: typeof ENGLISH_LEGAL_PAGES) => pages[id].sections.map((section) => section.body.length);
      expect(shape(ITALIAN_LEGAL_PAGES)).toEqual(shape(ENGLISH_LEGAL_PAGES));
    }
  });
});
