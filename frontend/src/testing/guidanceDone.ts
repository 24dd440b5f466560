// Tests of the shell mark the first-run guidance done, so it does not cover what they test.
import { TUTORIAL_CARD_IDS } from "../guidance/tutorialCardIds";
import {
  BOARD_TUTORIAL_KEY,
  DISMISSED_CARDS_KEY,
  ONBOARDING_COMPLETED_KEY,
  TRACKER_INTRO_VERSION,
  TRACKER_INTRO_VERSION_KEY,
  WALLET_TUTORIAL_KEY,
} from "../guidance/guidanceStorage";

export function markGuidanceDone(): void {
  localStorage.setItem(ONBOARDING_COMPLETED_KEY, "true");
  localStorage.setItem(TRACKER_INTRO_VERSION_KEY, String(TRACKER_INTRO_VERSION));
  localStorage.setItem(WALLET_TUTORIAL_KEY, "true");
  localStorage.setItem(BOARD_TUTORIAL_KEY, "true");
  localStorage.setItem(DISMISSED_CARDS_KEY, JSON.stringify(TUTORIAL_CARD_IDS));
}
