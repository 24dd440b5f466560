// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../testing/render";
import { ModalPortal } from "./ModalPortal";

function Modals({ count }: { count: number }) {
  return (
    <>
      {Array.from({ length: count }, (_, index) => (
        <ModalPortal key={index} className="modal-backdrop" id={`modal-${index}`}>
          <div className="inner">{index}</div>
        </ModalPortal>
      ))}
    </>
  );
}

function wheel(target: EventTarget, init: WheelEventInit): boolean {
  return target.dispatchEvent(new WheelEvent("wheel", { bubbles: true, cancelable: true, ...init }));
}

describe("ModalPortal", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
  });

  it("stacks each modal above the last, locks the body and restores it when the last closes", async () => {
    document.body.style.overflow = "scroll";
    view = await render(<Modals count={2} />);
    const [first, second] = [...document.querySelectorAll<HTMLElement>("[data-modal-root]")];
    expect(first.style.zIndex).toBe("60");
    expect(second.style.zIndex).toBe("61");
    expect(document.body.style.overflow).toBe("hidden");
    await view.rerender(<Modals count={1} />);
    expect(document.body.style.overflow).toBe("hidden");
    await view.rerender(<Modals count={0} />);
    expect(document.body.style.overflow).toBe("scroll");
    expect(wheel(document.body, { deltaY: 40 })).toBe(true);
  });

  it("swallows wheel scrolling that nothing in the modal can take; Ctrl passes", async () => {
    view = await render(<Modals count={1} />);
    const inner = document.querySelector(".inner")!;
    expect(wheel(inner, { deltaY: 40 })).toBe(false);
    expect(wheel(document.body, { deltaY: 40 })).toBe(false);
    expect(wheel(inner, { deltaY: 40, ctrlKey: true })).toBe(true);
  });

  it("lets a scrollable part of the modal scroll while it has room in that direction", async () => {
    view = await render(<Modals count={1} />);
    const inner = document.querySelector<HTMLElement>(".inner")!;
    inner.style.overflowY = "auto";
    Object.defineProperty(inner, "scrollHeight", { value: 500 });
    Object.defineProperty(inner, "clientHeight", { value: 100 });
    inner.scrollTop = 0;
    expect(wheel(inner, { deltaY: 40 })).toBe(true);
    expect(wheel(inner, { deltaY: -40 })).toBe(false);
  });
});
