// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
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

function key(name: string, init: KeyboardEventInit = {}): boolean {
  const target = document.activeElement ?? document.body;
  return target.dispatchEvent(new KeyboardEvent("keydown", { key: name, bubbles: true, cancelable: true, ...init }));
}

const focused = () => (document.activeElement as HTMLElement | null)?.dataset.name ?? document.activeElement?.tagName;

/** A page with an opener button; a dialog (and optionally a second one above it) while open. */
function Page({ open, nested = false, onClose, onCloseNested }: { open: boolean; nested?: boolean; onClose: () => void; onCloseNested?: () => void }) {
  return (
    <>
      <button data-name="opener">open</button>
      <button data-name="behind">behind</button>
      {open && (
        <ModalPortal id="first" onClose={onClose}>
          <button data-name="close">×</button>
          <input data-name="field" data-autofocus="" />
          <button data-name="disabled" disabled>
            no
          </button>
          <button data-name="last">last</button>
        </ModalPortal>
      )}
      {open && nested && (
        <ModalPortal id="second" onClose={onCloseNested}>
          <button data-name="inner">inner</button>
        </ModalPortal>
      )}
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

  it("moves focus in, keeps Tab inside, makes the page inert and gives focus back on closing", async () => {
    const onClose = vi.fn();
    view = await render(<Page open={false} onClose={onClose} />);
    const opener = document.querySelector<HTMLElement>('[data-name="opener"]')!;
    opener.focus();
    await view.rerender(<Page open onClose={onClose} />);
    expect(focused()).toBe("field");
    expect(view.container.hasAttribute("inert")).toBe(true);
    expect(document.getElementById("first")!.hasAttribute("inert")).toBe(false);

    const tabs: string[] = [];
    for (let step = 0; step < 3; step++) {
      key("Tab");
      tabs.push(focused()!);
    }
    key("Tab", { shiftKey: true });
    tabs.push(focused()!);
    expect(tabs).toEqual(["last", "close", "field", "close"]);

    await view.rerender(<Page open={false} onClose={onClose} />);
    expect(view.container.hasAttribute("inert")).toBe(false);
    expect(focused()).toBe("opener");
  });

  it("lets Escape close only the topmost modal, and not when something inside handled it", async () => {
    const onClose = vi.fn();
    const onCloseNested = vi.fn();
    view = await render(<Page open nested onClose={onClose} onCloseNested={onCloseNested} />);
    expect(focused()).toBe("inner");
    expect(document.getElementById("first")!.hasAttribute("inert")).toBe(true);

    document.querySelector('[data-name="inner"]')!.addEventListener("keydown", (event) => event.preventDefault(), { once: true });
    key("Escape");
    expect(onCloseNested).not.toHaveBeenCalled();
    key("Escape");
    expect([onCloseNested.mock.calls.length, onClose.mock.calls.length]).toEqual([1, 0]);

    await view.rerender(<Page open onClose={onClose} onCloseNested={onCloseNested} />);
    expect(document.getElementById("first")!.hasAttribute("inert")).toBe(false);
    key("Escape");
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("leaves alone what was inert before and makes later content of the page inert too", async () => {
    const outside = document.createElement("div");
    outside.setAttribute("inert", "");
    document.body.append(outside);
    view = await render(<Page open onClose={() => {}} />);
    const late = document.createElement("div");
    document.body.append(late);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(late.hasAttribute("inert")).toBe(true);
    await view.rerender(<Page open={false} onClose={() => {}} />);
    expect([outside.hasAttribute("inert"), late.hasAttribute("inert")]).toEqual([true, false]);
    outside.remove();
    late.remove();
  });
});
