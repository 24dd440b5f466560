import { describe, expect, it } from "vitest";
import { placePopover } from "./popoverPlace";

const viewport = { width: 1120, height: 760 };
const small = { width: 280, height: 340 };
const tall = { width: 280, height: 500 };

describe("popover place", () => {
  it.each([
    ["under an anchor with room below", { left: 100, top: 100, bottom: 130 }, small, { left: 100, top: 136 }],
    ["above an anchor near the bottom", { left: 100, top: 600, bottom: 630 }, small, { left: 100, top: 254 }],
    ["kept inside the right edge", { left: 1000, top: 100, bottom: 130 }, small, { left: 832, top: 136 }],
    ["kept inside the left edge", { left: -40, top: 100, bottom: 130 }, small, { left: 8, top: 136 }],
    ["scrolling below when neither side fits and below is roomier", { left: 100, top: 300, bottom: 330 }, tall, { left: 100, top: 336, maxHeight: 416 }],
    ["scrolling above when that side is roomier", { left: 100, top: 420, bottom: 450 }, tall, { left: 100, top: 8, maxHeight: 406 }],
  ])("%s", (_case, anchor, size, expected) => {
    expect(placePopover(anchor, size, viewport)).toEqual(expected);
  });
});
