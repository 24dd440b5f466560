// What the settings' welcome card resets: the onboarding's and the tutorials' completion marks.
import { removeStored } from "./storage";

export const ONBOARDING_COMPLETED_KEY = "kelvara.onboarding-completed";
export const TUTORIAL_KEYS = [
  "kelvara.dismissedTutorialCards",
  "kelvara.tutorial.tracker.completedVersion",
  "kelvara.tutorial.wallet.completed",
  "kelvara.tutorial.board.completed",
] as const;

export function forgetOnboardingCompleted(): void {
  removeStored(ONBOARDING_COMPLETED_KEY);
}

export function forgetTutorialProgress(): void {
  for (const key of TUTORIAL_KEYS) removeStored(key);
}
