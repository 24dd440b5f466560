import { describe, expect, it } from "vitest";
import { placePopover, type PopoverPlacement } from "./popoverPlace";

const viewport = { width: 1120, height: 760 };
const small = { width: 280, height: 340 };
const tall = { width: 280, height: 500 };
const at = (left: number, top: number, width = 160, height = 30) => ({ left, right: left + width, top, bottom: top + height });

describe("popover place", () => {
  it.each<[string, ReturnType<typeof at>, typeof small, PopoverPlacement, object]>([
    ["under an anchor with room below", at(100, 100), small, "below", { left: 100, top: 136 }],
    ["above an anchor near the bottom", at(100, 600), small, "below", { left: 100, top: 254 }],
    ["kept inside the right edge", at(1000, 100), small, "below", { left: 832, top: 136 }],
    ["kept inside the left edge", at(-40, 100), small, "below", { left: 8, top: 136 }],
    ["scrolling below when neither side fits and below is roomier", at(100, 300), tall, "below", { left: 100, top: 336, maxHeight: 416 }],
    ["scrolling above when that side is roomier", at(100, 420), tall, "below", { left: 100, top: 8, maxHeight: 406 }],
    ["beside, to the right, level with the anchor", at(400, 300), small, "beside", { left: 566, top: 300 }],
    ["beside, raised to stay inside the window", at(400, 600), small, "beside", { left: 566, top: 412 }],
    ["beside, to the left when the right has no room", at(820, 300), small, "beside", { left: 534, top: 300 }],
    ["below when neither side has room", at(200, 100, 700), small, "beside", { left: 200, top: 136 }],
  ])("%s", (_case, anchor, size, placement, expected) => {
    expect(placePopover(anchor, size, viewport, placement)).toEqual(expected);
  });
});
