import { readStoredText, writeStoredText } from "../storage";

export type AppLanguage = "it" | "en";

export const APP_LANGUAGE_KEY = "kelvara.app-language";

export interface LanguageOption {
  id: AppLanguage;
  labelKey: string;
  flagClass: string;
}

export const LANGUAGE_OPTIONS: readonly LanguageOption[] = [
  { id: "it", labelKey: "settings.language.italian", flagClass: "settings-language-flag--it" },
  { id: "en", labelKey: "settings.language.english", flagClass: "settings-language-flag--en" },
];

/** The stored interface language: only "en" selects English (and "it" without a page). */
export function loadAppLanguage(): AppLanguage {
  return readStoredText(APP_LANGUAGE_KEY) === "en" ? "en" : "it";
}

export function saveAppLanguage(language: AppLanguage): void {
  writeStoredText(APP_LANGUAGE_KEY, language);
}

export function localeForLanguage(language: string): "en-US" | "it-IT" {
  return language === "en" ? "en-US" : "it-IT";
}
