import { describe, expect, it, vi } from "vitest";
import { memoLast } from "./memoLast";

describe("memoLast", () => {
  it("answers the previous result for the same arguments and computes again when any differs", () => {
    const compute = vi.fn((list: readonly number[], factor: number) => list.map((value) => value * factor));
    const scaled = memoLast(compute);
    const list = [1, 2];
    const first = scaled(list, 2);
    expect(scaled(list, 2)).toBe(first);
    expect(compute).toHaveBeenCalledTimes(1);
    // An equal but new list, or another factor, is new input.
    const copy = scaled([1, 2], 2);
    expect(copy).toEqual(first);
    expect(copy).not.toBe(first);
    expect(scaled(list, 3)).toEqual([3, 6]);
    expect(compute).toHaveBeenCalledTimes(3);
    // Only the last call is kept.
    expect(scaled(list, 2)).not.toBe(first);
    expect(compute).toHaveBeenCalledTimes(4);
  });
});
