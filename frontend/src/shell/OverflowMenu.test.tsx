// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { click, interact, render, type Rendered } from "../testing/render";
import { ModalPortal } from "./ModalPortal";
import { OverflowMenu } from "./OverflowMenu";

describe("OverflowMenu", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
  });

  const open = async () => {
    const onRename = vi.fn();
    view = await render(
      <OverflowMenu
        label="Azioni"
        items={[
          { id: "rename", label: "Rinomina", onSelect: onRename },
          { id: "delete", label: "Elimina", onSelect: vi.fn(), disabled: true, separated: true },
        ]}
      />,
    );
    await click(view.container.querySelector('button[aria-label="Azioni"]'));
    return onRename;
  };
  const menu = () => view!.container.querySelector('[role="menu"]');

  it("runs the chosen action and closes", async () => {
    const onRename = await open();
    expect(menu()?.querySelectorAll('[role="menuitem"]')).toHaveLength(2);
    expect(menu()?.querySelector<HTMLButtonElement>("button:disabled")?.textContent).toBe("Elimina");
    await click(menu()!.querySelector('[role="menuitem"]'));
    expect(onRename).toHaveBeenCalledOnce();
    expect(menu()).toBeNull();
  });

  it.each([
    ["Escape", () => void document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" }))],
    ["a press outside", () => void document.body.dispatchEvent(new Event("pointerdown", { bubbles: true }))],
  ])("closes on %s", async (_case, act) => {
    await open();
    await interact(act);
    expect(menu()).toBeNull();
  });

  it("inside a dialog, takes Escape for itself and gives focus back to its button", async () => {
    const onClose = vi.fn();
    view = await render(
      <ModalPortal onClose={onClose}>
        <OverflowMenu label="Azioni" items={[{ id: "rename", label: "Rinomina", onSelect: vi.fn() }]} />
      </ModalPortal>,
    );
    const toggle = document.querySelector<HTMLButtonElement>('button[aria-label="Azioni"]')!;
    await click(toggle);
    document.querySelector<HTMLElement>('[role="menuitem"]')!.focus();
    await interact(() => void document.activeElement!.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true })));
    expect([document.querySelector('[role="menu"]'), onClose.mock.calls.length, document.activeElement]).toEqual([null, 0, toggle]);
    await interact(() => void document.activeElement!.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true })));
    expect(onClose).toHaveBeenCalledOnce();
  });
});
