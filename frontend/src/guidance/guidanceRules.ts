// When each guided layer starts and what its progress shows; one layer at a time.
import type { SectionId } from "../shell/sections";
import { CARD_SECTIONS, TUTORIAL_CARD_IDS, type TutorialCardId } from "./tutorialCardIds";

/** The language step and the eleven slides. */
export const ONBOARDING_STEP_COUNT = 12;

/** Which of the header's progress segments are active on a step. */
export const onboardingSegments = (step: number): boolean[] =>
  Array.from({ length: ONBOARDING_STEP_COUNT }, (_, index) => index <= step);

export const TRACKER_INTRO_STEPS = [
  "diary",
  "today",
  "habits",
  "linkedData",
  "habitSelection",
  "completeHabit",
  "finances",
  "workouts",
  "measurements",
  "ready",
  "welcome",
] as const;
export type TrackerIntroStep = (typeof TRACKER_INTRO_STEPS)[number];

export const TRACKER_QUESTIONS = ["finances", "workouts", "measurements"] as const;
export type TrackerQuestion = (typeof TRACKER_QUESTIONS)[number];

const stepIndex = (step: TrackerIntroStep) => TRACKER_INTRO_STEPS.indexOf(step);

export const isTrackerQuestion = (step: TrackerIntroStep): step is TrackerQuestion =>
  (TRACKER_QUESTIONS as readonly string[]).includes(step);

/** The steps shown over home (from the first question on). */
export const isHomeStep = (step: TrackerIntroStep) => stepIndex(step) >= stepIndex("finances");

/** "n of 5" for the tracker's steps and again for the home steps; the welcome page shows none. */
export function trackerIntroProgress(step: TrackerIntroStep): { current: number; total: number } | null {
  const index = stepIndex(step);
  if (step === "welcome") return null;
  if (index <= stepIndex("habitSelection")) return { current: index + 1, total: 5 };
  return { current: index - 4, total: 5 };
}

export function nextTrackerStep(step: TrackerIntroStep): TrackerIntroStep | null {
  return TRACKER_INTRO_STEPS[stepIndex(step) + 1] ?? null;
}

/** What the start checks look at. */
export interface GuidanceFacts {
  section: SectionId;
  onboardingCompleted: boolean;
  signInOpen: boolean;
  boardsLoaded: boolean;
  trackerStep: TrackerIntroStep | null;
  walletStep: number | null;
  boardStep: number | null;
  trackerIntroDone: boolean;
  walletTutorialDone: boolean;
  boardTutorialDone: boolean;
}

export const shouldStartTrackerIntro = (facts: GuidanceFacts) =>
  facts.trackerStep === null && facts.onboardingCompleted && !facts.signInOpen && facts.boardsLoaded && !facts.trackerIntroDone;

export const shouldStartWalletTutorial = (facts: GuidanceFacts) =>
  facts.section === "wallet" &&
  facts.trackerStep === null &&
  facts.walletStep === null &&
  facts.onboardingCompleted &&
  !facts.walletTutorialDone;

export const isBoardView = (section: SectionId) => section === "board" || section === "timeline" || section === "todo";

export const shouldStartBoardTutorial = (facts: GuidanceFacts) =>
  isBoardView(facts.section) &&
  facts.boardsLoaded &&
  facts.trackerStep === null &&
  facts.boardStep === null &&
  facts.onboardingCompleted &&
  !facts.boardTutorialDone;

/** The quick-guide card of a section, unless dismissed or the tracker introduction runs. */
export function cardForSection(
  section: SectionId,
  trackerSubView: "tracker" | "time",
  dismissed: readonly TutorialCardId[],
  trackerIntroActive: boolean,
): TutorialCardId | null {
  if (trackerIntroActive) return null;
  const card = TUTORIAL_CARD_IDS.find((id) => CARD_SECTIONS[id] === section);
  if (!card || dismissed.includes(card)) return null;
  if (card === "timeDurnix" && trackerSubView !== "time") return null;
  return card;
}
