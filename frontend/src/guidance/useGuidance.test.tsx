// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { render, type Rendered } from "../testing/render";
import type { SectionId } from "../shell/sections";
import { guidanceSignals } from "../shell/guidanceSignals";
import { BOARD_TUTORIAL_KEY, DISMISSED_CARDS_KEY, ONBOARDING_COMPLETED_KEY, TRACKER_INTRO_VERSION_KEY, WALLET_TUTORIAL_KEY } from "./guidanceStorage";
import { useGuidance, type Guidance, type GuidanceInputs } from "./useGuidance";

let shown: Rendered | null = null;
afterEach(async () => {
  await shown?.unmount();
  shown = null;
  localStorage.clear();
  guidanceSignals.update({ boardsLoaded: false, trackerSubView: "tracker" });
});

function Probe({ inputs, onGuidance }: { inputs: GuidanceInputs; onGuidance: (guidance: Guidance) => void }) {
  onGuidance(useGuidance(inputs));
  return null;
}

async function mount(section: SectionId, change: Partial<GuidanceInputs> = {}) {
  let latest: Guidance | null = null;
  const inputs: GuidanceInputs = {
    section,
    navigate: vi.fn(),
    signInOpen: false,
    signedIn: false,
    openSignIn: vi.fn(),
    closeSettings: vi.fn(),
    ...change,
  };
  const draw = (next: GuidanceInputs) => <Probe inputs={next} onGuidance={(guidance) => (latest = guidance)} />;
  shown = await render(draw(inputs));
  return {
    inputs,
    get: () => latest!,
    rerender: (next: Partial<GuidanceInputs>) => shown!.rerender(draw(Object.assign(inputs, next))),
  };
}

describe("guided layers", () => {
  it("completing the onboarding signed out opens the sign-in; the tracker introduction waits for it to close and the boards to load", async () => {
    const view = await mount("home");
    expect(view.get().onboardingOpen).toBe(true);
    await act(async () => view.get().completeOnboarding());
    expect(localStorage.getItem(ONBOARDING_COMPLETED_KEY)).toBe("true");
    expect(view.inputs.openSignIn).toHaveBeenCalledTimes(1);
    await view.rerender({ signInOpen: true });
    await act(async () => guidanceSignals.update({ boardsLoaded: true }));
    expect(view.get().trackerStep).toBeNull();
    await view.rerender({ signInOpen: false });
    expect(view.get().trackerStep).toBe("diary");
    expect(view.inputs.navigate).toHaveBeenCalledWith("tracker");
  });

  it("keeps the tutorials and cards away while the tracker introduction runs, and starts them on their sections after", async () => {
    localStorage.setItem(ONBOARDING_COMPLETED_KEY, "true");
    guidanceSignals.update({ boardsLoaded: true });
    const view = await mount("board");
    expect(view.get().trackerStep).toBe("diary");
    expect(view.get().boardStep).toBeNull();
    await view.rerender({ section: "workout" });
    expect(view.get().card).toBeNull();
    await act(async () => view.get().finishTrackerIntro());
    expect(localStorage.getItem(TRACKER_INTRO_VERSION_KEY)).toBe("1");
    expect(view.get().card).toBe("workout");
    await view.rerender({ section: "board" });
    expect(view.get().boardStep).toBe(0);
    await act(async () => view.get().setBoardStep(3));
    // Leaving hides it; the next visit starts from the first step.
    await view.rerender({ section: "home" });
    expect(view.get().boardStep).toBeNull();
    await view.rerender({ section: "todo" });
    expect(view.get().boardStep).toBe(0);
    await act(async () => view.get().finishBoardTutorial());
    expect(localStorage.getItem(BOARD_TUTORIAL_KEY)).toBe("true");
    await view.rerender({ section: "wallet" });
    expect(view.get().walletStep).toBe(0);
  });

  it("a reset brings back the cards and restarts the tracker introduction at once", async () => {
    localStorage.setItem(ONBOARDING_COMPLETED_KEY, "true");
    localStorage.setItem(TRACKER_INTRO_VERSION_KEY, "1");
    localStorage.setItem(WALLET_TUTORIAL_KEY, "true");
    localStorage.setItem(DISMISSED_CARDS_KEY, JSON.stringify(["goals"]));
    guidanceSignals.update({ boardsLoaded: true });
    const view = await mount("goals");
    expect([view.get().trackerStep, view.get().card]).toEqual([null, null]);
    await act(async () => view.get().resetTutorials());
    expect(view.inputs.closeSettings).toHaveBeenCalled();
    expect([localStorage.getItem(DISMISSED_CARDS_KEY), localStorage.getItem(WALLET_TUTORIAL_KEY)]).toEqual([null, null]);
    expect(view.get().trackerStep).toBe("diary");
    await act(async () => view.get().finishTrackerIntro());
    expect(view.get().card).toBe("goals");
    await act(async () => view.get().dismissCard("goals"));
    expect(JSON.parse(localStorage.getItem(DISMISSED_CARDS_KEY)!)).toEqual(["goals"]);
    expect(view.get().card).toBeNull();
    await act(async () => view.get().replayOnboarding());
    expect(view.get().onboardingOpen).toBe(true);
    expect(localStorage.getItem(ONBOARDING_COMPLETED_KEY)).toBeNull();
  });
});
