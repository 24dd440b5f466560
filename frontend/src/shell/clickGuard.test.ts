import { describe, expect, it } from "vitest";
import { createClickGuard, DRAG_CLICK_GUARD_MS } from "./clickGuard";

describe("drag click guard", () => {
  it("ignores clicks for 180 ms after each arming, and none before the first", () => {
    let now = 1_000;
    const guard = createClickGuard(DRAG_CLICK_GUARD_MS, () => now);
    expect(guard.blocks()).toBe(false);
    guard.arm(); // drag start
    now += 179;
    expect(guard.blocks()).toBe(true);
    now += 400; // a long drag
    expect(guard.blocks()).toBe(false);
    guard.arm(); // drag end
    now += 179;
    expect(guard.blocks()).toBe(true);
    now += 1;
    expect(guard.blocks()).toBe(false);
  });
});
