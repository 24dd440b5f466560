import { useI18n } from "../i18n/LanguageProvider";
import type { SectionViewProps } from "../moduleTypes";
import type { LegalPageId } from "./legalPage";
import { LegalPage } from "./LegalPage";
import { ENGLISH_LEGAL_PAGES } from "./pagesEn";
import { ITALIAN_LEGAL_PAGES } from "./pagesIt";
import "../../styles/legal.css";

/** The legal section on screen, in the interface language. */
export default function LegalView({ section }: SectionViewProps) {
  const { language } = useI18n();
  const pages = language === "en" ? ENGLISH_LEGAL_PAGES : ITALIAN_LEGAL_PAGES;
  return <LegalPage page={pages[section as LegalPageId] ?? pages.privacy} />;
}
