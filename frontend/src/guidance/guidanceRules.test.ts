// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import {
  cardForSection,
  onboardingSegments,
  shouldStartBoardTutorial,
  shouldStartTrackerIntro,
  shouldStartWalletTutorial,
  trackerIntroProgress,
  TRACKER_INTRO_STEPS,
  type GuidanceFacts,
} from "./guidanceRules";
import { DISMISSED_CARDS_KEY, TRACKER_INTRO_VERSION_KEY, isTrackerIntroDone, loadDismissedCards, parseDismissedCards } from "./guidanceStorage";
import { holeAround, placeCard } from "./spotlight/spotlightPlacement";

describe("progress", () => {
  it("counts the tracker's steps 1 to 5, then the home steps 1 to 5 again, and none on the welcome page", () => {
    expect(TRACKER_INTRO_STEPS.map((step) => trackerIntroProgress(step))).toEqual([
      { current: 1, total: 5 },
      { current: 2, total: 5 },
      { current: 3, total: 5 },
      { current: 4, total: 5 },
      { current: 5, total: 5 },
      { current: 1, total: 5 },
      { current: 2, total: 5 },
      { current: 3, total: 5 },
      { current: 4, total: 5 },
      { current: 5, total: 5 },
      null,
    ]);
  });

  it("lights the onboarding's twelve segments up to the current step", () => {
    expect(onboardingSegments(0)).toEqual([true, ...Array(11).fill(false)]);
    expect(onboardingSegments(4).filter(Boolean)).toHaveLength(5);
    expect(onboardingSegments(11).every(Boolean)).toBe(true);
  });
});

const ready: GuidanceFacts = {
  section: "home",
  onboardingCompleted: true,
  signInOpen: false,
  boardsLoaded: true,
  trackerStep: null,
  walletStep: null,
  boardStep: null,
  trackerIntroDone: true,
  walletTutorialDone: false,
  boardTutorialDone: false,
};

describe("start checks", () => {
  it.each<[string, Partial<GuidanceFacts>, boolean]>([
    ["starts once everything is settled", { trackerIntroDone: false }, true],
    ["waits for the onboarding", { trackerIntroDone: false, onboardingCompleted: false }, false],
    ["waits for the sign-in dialog to close", { trackerIntroDone: false, signInOpen: true }, false],
    ["waits for the boards to load", { trackerIntroDone: false, boardsLoaded: false }, false],
    ["does not start twice", { trackerIntroDone: false, trackerStep: "today" }, false],
    ["stays done", {}, false],
  ])("tracker introduction: %s", (_, change, expected) => {
    expect(shouldStartTrackerIntro({ ...ready, ...change })).toBe(expected);
  });

  it.each<[string, Partial<GuidanceFacts>, boolean, boolean]>([
    ["on its own section", { section: "wallet" }, true, false],
    ["on the board's other views", { section: "timeline" }, false, true],
    ["the to-do view too", { section: "todo" }, false, true],
    ["nowhere else", { section: "tracker" }, false, false],
    ["not while the tracker introduction runs", { section: "wallet", trackerStep: "finances" }, false, false],
    ["not before the onboarding is done", { section: "board", onboardingCompleted: false }, false, false],
    ["not once done", { section: "wallet", walletTutorialDone: true }, false, false],
    ["not again while running", { section: "board", boardStep: 2 }, false, false],
    ["the board's not before its records load", { section: "board", boardsLoaded: false }, false, false],
  ])("wallet and board tutorials start %s", (_, change, wallet, board) => {
    const facts = { ...ready, ...change };
    expect([shouldStartWalletTutorial(facts), shouldStartBoardTutorial(facts)]).toEqual([wallet, board]);
  });

  it("shows a section's card unless dismissed or the tracker introduction runs; the tracker's only in its time view", () => {
    expect(cardForSection("workout", "tracker", [], false)).toBe("workout");
    expect(cardForSection("workout", "tracker", ["workout"], false)).toBeNull();
    expect(cardForSection("workout", "tracker", [], true)).toBeNull();
    expect(cardForSection("tracker", "tracker", [], false)).toBeNull();
    expect(cardForSection("tracker", "time", [], false)).toBe("timeDurnix");
    expect(cardForSection("home", "time", [], false)).toBeNull();
  });
});

describe("stored marks", () => {
  afterEach(() => localStorage.clear());

  it.each<[string, unknown, string[]]>([
    ["keeps card ids", ["workout", "goals"], ["workout", "goals"]],
    ["drops unknown ids, repeats and non-texts", ["workout", "wallet", 3, null, "workout"], ["workout"]],
    ["reads an object as none", { workout: true }, []],
    ["reads nothing as none", undefined, []],
  ])("dismissed cards: %s", (_, stored, expected) => {
    expect(parseDismissedCards(stored)).toEqual(expected);
  });

  it("reads unreadable stored cards as none, and the tracker introduction as done from version 1 on", () => {
    const storage = localStorage;
    storage.setItem(DISMISSED_CARDS_KEY, "[workout");
    expect(loadDismissedCards()).toEqual([]);
    for (const [value, done] of [
      ["1", true],
      ["2", true],
      ["0", false],
      ["yes", false],
    ] as const) {
      storage.setItem(TRACKER_INTRO_VERSION_KEY, value);
      expect(isTrackerIntroDone()).toBe(done);
    }
  });
});

describe("spotlight card placement", () => {
  const view = { width: 1000, height: 800 };
  const card = { width: 300, height: 200 };

  it("grows the target by the padding, and a box without area is no target", () => {
    expect(holeAround({ left: 100, top: 100, width: 50, height: 20 }, 8)).toEqual({ left: 92, top: 92, width: 66, height: 36 });
    expect(holeAround({ left: 100, top: 100, width: 0, height: 20 }, 8)).toBeNull();
    expect(holeAround(null, 8)).toBeNull();
  });

  it.each([
    ["below the hole when it fits", { left: 400, top: 100, width: 200, height: 50 }, { left: 350, top: 168 }],
    ["above it when only that fits", { left: 400, top: 500, width: 200, height: 100 }, { left: 350, top: 282 }],
    ["kept 16 px inside the window", { left: 0, top: 100, width: 40, height: 40 }, { left: 16, top: 158 }],
    ["kept inside on the right", { left: 960, top: 100, width: 40, height: 40 }, { left: 684, top: 158 }],
    ["centred at the bottom when neither fits", { left: 400, top: 150, width: 200, height: 500 }, { left: 350, top: 568 }],
    ["centred at the bottom without a target", null, { left: 350, top: 568 }],
  ])("%s", (_, hole, expected) => {
    expect(placeCard(hole, card, view)).toEqual(expected);
  });
});
