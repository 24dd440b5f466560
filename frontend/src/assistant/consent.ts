// The user's consent to the assistant, given once and kept.
import { readStoredText, writeStoredText } from "../shell/storage";

export const AI_CONSENT_KEY = "kelvara_ai_consent_v1";

export function hasAiConsent(): boolean {
  return readStoredText(AI_CONSENT_KEY) === "true";
}

export function giveAiConsent(): void {
  writeStoredText(AI_CONSENT_KEY, "true");
}
