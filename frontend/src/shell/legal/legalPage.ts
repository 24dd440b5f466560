export interface LegalSection {
  title: string;
  /** One entry per paragraph; line breaks inside an entry are kept. */
  body: readonly string[];
}

export interface LegalPageRecord {
  eyebrow: string;
  title: string;
  updatedLabel: string;
  updatedAt: string;
  sections: readonly LegalSection[];
}

export type LegalPageId = "privacy" | "cookie" | "terms";

/** A page whose first section stands alone and whose others are numbered "1. ", "2. ", ... */
export function legalPage(
  head: Omit<LegalPageRecord, "sections">,
  first: LegalSection,
  numbered: readonly LegalSection[],
): LegalPageRecord {
  return {
    ...head,
    sections: [first, ...numbered.map((section, index) => ({ ...section, title: `${index + 1}. ${section.title}` }))],
  };
}
