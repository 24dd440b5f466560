import { useMemo } from "react";
import { useI18n } from "./i18n/LanguageProvider";
import { isUnreadableNumber, numberText, readNumber, typedNumber, unreadableNumberMessage, type NumberReading } from "./numberReader";

export interface NumberReader {
  read: (text: string | null | undefined) => NumberReading;
  /** The typed number; null when empty or unreadable. */
  value: (text: string | null | undefined) => number | null;
  unreadable: (text: string | null | undefined) => boolean;
  /** The message naming the field when its text cannot be read, else null. */
  problem: (field: string, text: string | null | undefined) => string | null;
  /** A stored number as a field's text. */
  text: (value: number | null | undefined) => string;
}

/** The number reader bound to the interface language. */
export function useNumberReader(): NumberReader {
  const { language, t } = useI18n();
  return useMemo(
    () => ({
      read: (text) => readNumber(text, language),
      value: (text) => typedNumber(text, language),
      unreadable: (text) => isUnreadableNumber(text, language),
      problem: (field, text) => unreadableNumberMessage(t, language, field, text),
      text: (value) => numberText(value, language),
    }),
    [language, t],
  );
}
