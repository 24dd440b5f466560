// The onboarding's, the tutorials' and the quick-guide cards' completion marks in local storage.
import { readStoredJson, readStoredText, removeStored, writeStoredJson, writeStoredText } from "../shell/storage";
import { TUTORIAL_CARD_IDS, type TutorialCardId } from "./tutorialCardIds";

export const ONBOARDING_COMPLETED_KEY = "kelvara.onboarding-completed";
export const TRACKER_INTRO_VERSION_KEY = "kelvara.tutorial.tracker.completedVersion";
export const WALLET_TUTORIAL_KEY = "kelvara.tutorial.wallet.completed";
export const BOARD_TUTORIAL_KEY = "kelvara.tutorial.board.completed";
export const DISMISSED_CARDS_KEY = "kelvara.dismissedTutorialCards";
export const TRACKER_INTRO_VERSION = 1;

export const TUTORIAL_KEYS = [DISMISSED_CARDS_KEY, TRACKER_INTRO_VERSION_KEY, WALLET_TUTORIAL_KEY, BOARD_TUTORIAL_KEY] as const;

export const isOnboardingCompleted = () => readStoredText(ONBOARDING_COMPLETED_KEY) === "true";
export const markOnboardingCompleted = () => writeStoredText(ONBOARDING_COMPLETED_KEY, "true");
export const forgetOnboardingCompleted = () => removeStored(ONBOARDING_COMPLETED_KEY);

/** Done when the stored number is at least the current version. */
export function isTrackerIntroDone(): boolean {
  const stored = Number(readStoredText(TRACKER_INTRO_VERSION_KEY) ?? "");
  return Number.isFinite(stored) && stored >= TRACKER_INTRO_VERSION;
}
export const markTrackerIntroDone = () => writeStoredText(TRACKER_INTRO_VERSION_KEY, String(TRACKER_INTRO_VERSION));

export const isWalletTutorialDone = () => readStoredText(WALLET_TUTORIAL_KEY) === "true";
export const markWalletTutorialDone = () => writeStoredText(WALLET_TUTORIAL_KEY, "true");
export const isBoardTutorialDone = () => readStoredText(BOARD_TUTORIAL_KEY) === "true";
export const markBoardTutorialDone = () => writeStoredText(BOARD_TUTORIAL_KEY, "true");

/** The dismissed card ids: ids that are not cards are dropped; anything but an array reads as none. */
export function parseDismissedCards(stored: unknown): TutorialCardId[] {
  if (!Array.isArray(stored)) return [];
  const known: readonly string[] = TUTORIAL_CARD_IDS;
  return [...new Set(stored.filter((id): id is TutorialCardId => typeof id === "string" && known.includes(id)))];
}

export const loadDismissedCards = () => parseDismissedCards(readStoredJson(DISMISSED_CARDS_KEY));
export const saveDismissedCards = (ids: readonly TutorialCardId[]) => writeStoredJson(DISMISSED_CARDS_KEY, ids);

export function forgetTutorialProgress(): void {
  for (const key of TUTORIAL_KEYS) removeStored(key);
}
