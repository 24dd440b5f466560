// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { render, type Rendered } from "../testing/render";
import TutorialCard from "./cards/TutorialCard";
import { pauseCountdown, resumeCountdown, startCountdown, timeLeft } from "./cards/countdown";
import { WelcomePage } from "./intro/WelcomePage";

let shown: Rendered | null = null;
beforeEach(() => vi.useFakeTimers());
afterEach(async () => {
  await shown?.unmount();
  shown = null;
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const advance = (ms: number) => act(async () => void vi.advanceTimersByTime(ms));
const pointer = (type: string, target: EventTarget) =>
  act(async () => void target.dispatchEvent(new MouseEvent(type, { bubbles: true })));

describe("quick-guide card countdown", () => {
  it("keeps the time left while paused and runs on from there", () => {
    let countdown = startCountdown(20_000, 1_000);
    expect(timeLeft(countdown, 6_000)).toBe(15_000);
    countdown = pauseCountdown(countdown, 6_000);
    expect(timeLeft(countdown, 60_000)).toBe(15_000);
    countdown = resumeCountdown(countdown, 60_000);
    expect(timeLeft(countdown, 70_000)).toBe(5_000);
    expect(timeLeft(countdown, 99_000)).toBe(0);
  });

  it("dismisses itself 20 s after it shows", async () => {
    const onDismiss = vi.fn();
    shown = await render(<TutorialCard card="workout" onDismiss={onDismiss} />);
    expect(shown.container.ownerDocument.querySelector('[role="dialog"]')?.textContent).toContain("Tutorial Workout");
    await advance(19_900);
    expect(onDismiss).not.toHaveBeenCalled();
    await advance(100);
    expect(onDismiss).toHaveBeenCalledWith("workout");
  });

  it("pressed for 10 s and released, disappears 30 s after it showed; a press on its close button does not pause it", async () => {
    const onDismiss = vi.fn();
    shown = await render(<TutorialCard card="goals" onDismiss={onDismiss} />);
    const card = shown.container.querySelector(".tutorial-card")!;
    await advance(5_000);
    await pointer("pointerdown", card.querySelector(".tutorial-card__title")!);
    await advance(10_000);
    await pointer("pointerup", document);
    await advance(14_900);
    expect(onDismiss).not.toHaveBeenCalled();
    await advance(100);
    expect(onDismiss).toHaveBeenCalledTimes(1);

    const other = vi.fn();
    await shown.unmount();
    shown = await render(<TutorialCard card="recipes" onDismiss={other} />);
    await pointer("pointerdown", shown.container.querySelector(".tutorial-card__close")!);
    await advance(20_000);
    expect(other).toHaveBeenCalledWith("recipes");
  });

  it("resumes with the second left when released near the end, and names its close button", async () => {
    const onDismiss = vi.fn();
    shown = await render(<TutorialCard card="nutrition" onDismiss={onDismiss} />);
    expect(shown.container.querySelector(".tutorial-card__close")?.getAttribute("aria-label")).toBe("Chiudi tutorial");
    await advance(19_000);
    await pointer("pointerdown", shown.container.querySelector(".tutorial-card__text")!);
    await advance(5_000);
    expect(onDismiss).not.toHaveBeenCalled();
    // Paused with 1 s left: the release resumes with that second.
    await pointer("pointerup", document);
    await advance(1_000);
    expect(onDismiss).toHaveBeenCalledTimes(1);
  });
});

describe("welcome page", () => {
  const reducedMotion = (reduce: boolean) =>
    vi.stubGlobal("matchMedia", (query: string) => ({ matches: reduce && query.includes("reduce"), media: query }) as MediaQueryList);

  it("with reduced motion shows no fireworks and still continues after 3.5 s in view, once", async () => {
    reducedMotion(true);
    const onContinue = vi.fn();
    shown = await render(<WelcomePage onContinue={onContinue} />);
    await advance(1_500);
    expect(shown.container.querySelectorAll(".intro-welcome__flash")).toHaveLength(0);
    await advance(1_900);
    expect(onContinue).not.toHaveBeenCalled();
    await advance(100);
    expect(onContinue).toHaveBeenCalledTimes(1);
    (shown.container.querySelector("button") as HTMLButtonElement).click();
    await advance(5_000);
    expect(onContinue).toHaveBeenCalledTimes(1);
  });

  it("plays the bursts and counts only the time the page is visible", async () => {
    reducedMotion(false);
    let visibility: DocumentVisibilityState = "visible";
    vi.spyOn(document, "visibilityState", "get").mockImplementation(() => visibility);
    const onContinue = vi.fn();
    shown = await render(<WelcomePage onContinue={onContinue} />);
    await advance(200);
    expect(shown.container.querySelectorAll(".intro-welcome__flash")).toHaveLength(1);
    expect(shown.container.querySelectorAll(".intro-welcome__flash i")).toHaveLength(14);
    await advance(1_000);
    visibility = "hidden";
    await advance(10_000);
    expect(onContinue).not.toHaveBeenCalled();
    visibility = "visible";
    await advance(2_300);
    expect(onContinue).toHaveBeenCalledTimes(1);
  });
});
