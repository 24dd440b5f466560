// @vitest-environment jsdom
import { createRef } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { interact, render, type Rendered } from "../testing/render";
import { Popover } from "./Popover";
import { placePopover } from "./popoverPlace";
import { settleEntrance } from "./settleEntrance";

function rect(left: number, top: number): DOMRect {
  return { left, top, right: left + 120, bottom: top + 32, width: 120, height: 32, x: left, y: top, toJSON: () => ({}) };
}

/** A dialog layer whose entrance (a scale-in) is still running, as on a machine that draws no frame for a while. */
function dialogWithRunningEntrance(): HTMLElement {
  const layer = document.createElement("div");
  const card = document.createElement("div");
  layer.append(card);
  document.body.append(layer);
  const running = { effect: { getComputedTiming: () => ({ endTime: 240 }) }, finish: () => undefined } as unknown as Animation;
  card.getAnimations = () => [running];
  return layer;
}

describe("Popover", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
    document.body.replaceChildren();
  });

  it("moves beside its field when the field's dialog ends its entrance by the clock", async () => {
    const layer = dialogWithRunningEntrance();
    const field = document.createElement("button");
    layer.firstElementChild!.append(field);
    // Opened while the dialog scales in, the field is not yet where it will rest.
    let fieldRect = rect(300, 200);
    field.getBoundingClientRect = () => fieldRect;
    const anchor = createRef<HTMLElement>();
    (anchor as { current: HTMLElement | null }).current = field;

    view = await render(
      <Popover anchor={anchor} onClose={() => undefined} className="picker">
        <span>calendar</span>
      </Popover>,
    );
    const picker = document.querySelector<HTMLElement>(".picker")!;
    const openedAt = { left: picker.style.left, top: picker.style.top };

    fieldRect = rect(260, 420);
    await interact(() => settleEntrance(layer));

    expect({ left: picker.style.left, top: picker.style.top }).not.toEqual(openedAt);
    const resting = placePopover(fieldRect, { width: 0, height: 0 }, { width: window.innerWidth, height: window.innerHeight });
    expect({ left: picker.style.left, top: picker.style.top }).toEqual({ left: `${resting.left}px`, top: `${resting.top}px` });
  });
});
