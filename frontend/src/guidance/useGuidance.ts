// The shell's guided layers: which one shows, its step, and the start checks that open them.
import { useCallback, useEffect, useMemo, useState } from "react";
import type { SectionId } from "../shell/sections";
import {
  forgetOnboardingCompleted,
  forgetTutorialProgress,
  isBoardTutorialDone,
  isOnboardingCompleted,
  isTrackerIntroDone,
  isWalletTutorialDone,
  loadDismissedCards,
  markBoardTutorialDone,
  markOnboardingCompleted,
  markTrackerIntroDone,
  markWalletTutorialDone,
  saveDismissedCards,
} from "./guidanceStorage";
import {
  cardForSection,
  isBoardView,
  shouldStartBoardTutorial,
  shouldStartTrackerIntro,
  shouldStartWalletTutorial,
  type GuidanceFacts,
  type TrackerIntroStep,
} from "./guidanceRules";
import { guidanceSignals } from "../shell/guidanceSignals";
import type { TutorialCardId } from "./tutorialCardIds";

interface DoneFlags {
  onboarding: boolean;
  trackerIntro: boolean;
  wallet: boolean;
  board: boolean;
}

const readDoneFlags = (): DoneFlags => ({
  onboarding: isOnboardingCompleted(),
  trackerIntro: isTrackerIntroDone(),
  wallet: isWalletTutorialDone(),
  board: isBoardTutorialDone(),
});

export interface GuidanceInputs {
  section: SectionId;
  navigate: (section: SectionId) => void;
  signInOpen: boolean;
  signedIn: boolean;
  openSignIn: () => void;
  closeSettings: () => void;
}

export interface Guidance {
  onboardingOpen: boolean;
  completeOnboarding: () => void;
  trackerStep: TrackerIntroStep | null;
  setTrackerStep: (step: TrackerIntroStep) => void;
  finishTrackerIntro: () => void;
  walletStep: number | null;
  setWalletStep: (step: number) => void;
  finishWalletTutorial: () => void;
  boardStep: number | null;
  setBoardStep: (step: number) => void;
  finishBoardTutorial: () => void;
  card: TutorialCardId | null;
  dismissCard: (card: TutorialCardId) => void;
  replayOnboarding: () => void;
  resetTutorials: () => void;
}

export function useGuidance({ section, navigate, signInOpen, signedIn, openSignIn, closeSettings }: GuidanceInputs): Guidance {
  const [done, setDone] = useState<DoneFlags>(readDoneFlags);
  const [trackerStep, setTrackerStepState] = useState<TrackerIntroStep | null>(null);
  const [walletStep, setWalletStepState] = useState<number | null>(null);
  const [boardStep, setBoardStepState] = useState<number | null>(null);
  const [dismissed, setDismissed] = useState<TutorialCardId[]>(loadDismissedCards);
  const signals = guidanceSignals.use();

  const facts: GuidanceFacts = {
    section,
    onboardingCompleted: done.onboarding,
    signInOpen,
    boardsLoaded: signals.boardsLoaded,
    trackerStep,
    walletStep,
    boardStep,
    trackerIntroDone: done.trackerIntro,
    walletTutorialDone: done.wallet,
    boardTutorialDone: done.board,
  };

  const startTracker = shouldStartTrackerIntro(facts);
  useEffect(() => {
    if (!startTracker) return;
    setWalletStepState(null);
    setBoardStepState(null);
    setTrackerStepState("diary");
    navigate("tracker");
  }, [startTracker, navigate]);

  const startWallet = shouldStartWalletTutorial(facts);
  useEffect(() => {
    if (startWallet) setWalletStepState(0);
  }, [startWallet]);
  const startBoard = shouldStartBoardTutorial(facts);
  useEffect(() => {
    if (startBoard) setBoardStepState(0);
  }, [startBoard]);

  // Leaving a section hides its tutorial; the next visit starts it again from the first step.
  useEffect(() => {
    if (section !== "wallet") setWalletStepState(null);
    if (!isBoardView(section)) setBoardStepState(null);
  }, [section]);

  const completeOnboarding = useCallback(() => {
    markOnboardingCompleted();
    setDone((flags) => ({ ...flags, onboarding: true }));
    if (!signedIn) openSignIn();
  }, [signedIn, openSignIn]);

  const finishTrackerIntro = useCallback(() => {
    markTrackerIntroDone();
    setDone((flags) => ({ ...flags, trackerIntro: true }));
    setTrackerStepState(null);
    navigate("home");
  }, [navigate]);

  const finishWalletTutorial = useCallback(() => {
    markWalletTutorialDone();
    setDone((flags) => ({ ...flags, wallet: true }));
    setWalletStepState(null);
  }, []);

  const finishBoardTutorial = useCallback(() => {
    markBoardTutorialDone();
    setDone((flags) => ({ ...flags, board: true }));
    setBoardStepState(null);
  }, []);

  const dismissCard = useCallback((card: TutorialCardId) => {
    setDismissed((before) => {
      const next = before.includes(card) ? before : [...before, card];
      saveDismissedCards(next);
      return next;
    });
  }, []);

  const replayOnboarding = useCallback(() => {
    forgetOnboardingCompleted();
    closeSettings();
    setDone((flags) => ({ ...flags, onboarding: false }));
  }, [closeSettings]);

  const resetTutorials = useCallback(() => {
    forgetTutorialProgress();
    setDismissed([]);
    closeSettings();
    // The start checks run again with the flags read afresh.
    setDone(readDoneFlags());
  }, [closeSettings]);

  const card = done.onboarding ? cardForSection(section, signals.trackerSubView, dismissed, trackerStep !== null) : null;

  return useMemo(
    () => ({
      onboardingOpen: !done.onboarding,
      completeOnboarding,
      trackerStep,
      setTrackerStep: setTrackerStepState,
      finishTrackerIntro,
      walletStep: done.onboarding && trackerStep === null && section === "wallet" ? walletStep : null,
      setWalletStep: setWalletStepState,
      finishWalletTutorial,
      boardStep: done.onboarding && trackerStep === null && isBoardView(section) ? boardStep : null,
      setBoardStep: setBoardStepState,
      finishBoardTutorial,
      card,
      dismissCard,
      replayOnboarding,
      resetTutorials,
    }),
    [
      done.onboarding,
      completeOnboarding,
      trackerStep,
      finishTrackerIntro,
      section,
      walletStep,
      finishWalletTutorial,
      boardStep,
      finishBoardTutorial,
      card,
      dismissCard,
      replayOnboarding,
      resetTutorials,
    ],
  );
}
