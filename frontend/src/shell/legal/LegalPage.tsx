import type { LegalPageRecord } from "./legalPage";

/** One legal page: its header, then a card per section with its paragraphs. */
export function LegalPage({ page }: { page: LegalPageRecord }) {
  return (
    <section className="legal-page">
      <header className="legal-page__header">
        <p className="eyebrow">{page.eyebrow}</p>
        <h1 className="legal-page__title">{page.title}</h1>
        <p className="legal-page__updated">{`${page.updatedLabel}: ${page.updatedAt}`}</p>
      </header>
      {page.sections.map((section) => (
        <article key={section.title} className="legal-page__section">
          <h2>{section.title}</h2>
          {section.body.map((paragraph, index) => (
            <p key={index}>{paragraph}</p>
          ))}
        </article>
      ))}
    </section>
  );
}
