import { createContext, useContext, useMemo, type ReactNode } from "react";
import { localeForLanguage, type AppLanguage } from "./language";
import { createTranslator, type Translate } from "./translator";

export interface I18n {
  language: AppLanguage;
  locale: "en-US" | "it-IT";
  t: Translate;
}

function buildI18n(language: AppLanguage): I18n {
  return { language, locale: localeForLanguage(language), t: createTranslator(language) };
}

const I18nContext = createContext<I18n>(buildI18n("it"));

export function LanguageProvider({ language = "it", children }: { language?: AppLanguage; children: ReactNode }) {
  const value = useMemo(() => buildI18n(language), [language]);
  return <I18nContext.Provider value={value}>{children}</I18nContext.Provider>;
}

export function useI18n(): I18n {
  return useContext(I18nContext);
}
