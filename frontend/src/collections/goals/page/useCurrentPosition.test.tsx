// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { render, type Rendered } from "../../../testing/render";
import { useCurrentPosition } from "./useCurrentPosition";

function Badge() {
  const { quarter, week, year } = useCurrentPosition();
  return <strong>{`Q${quarter} · W${week} ${year}`}</strong>;
}

describe("the goals page's current week", () => {
  let view: Rendered | undefined;
  beforeEach(() => vi.useFakeTimers());
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
    vi.useRealTimers();
  });

  it("moves on past midnight while the page stays open, and on return to the window", async () => {
    // Wednesday 18 March 2026, late: week 11 of Q1 (the quarter began on Thursday 1 January).
    vi.setSystemTime(new Date(2026, 2, 18, 23, 59, 30));
    view = await render(<Badge />);
    expect(view.container.textContent).toBe("Q1 · W11 2026");
    await act(async () => void vi.advanceTimersByTime(60_000));
    expect(view.container.textContent).toBe("Q1 · W12 2026");

    // The computer slept into April: the window's return catches up.
    vi.setSystemTime(new Date(2026, 3, 2, 9));
    await act(async () => void window.dispatchEvent(new Event("focus")));
    expect(view.container.textContent).toBe("Q2 · W1 2026");
  });
});
