// Rendering for component tests under jsdom: mounts into a fresh element, flushes effects.
import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

export interface Rendered {
  container: HTMLElement;
  rerender: (node: ReactNode) => Promise<void>;
  unmount: () => Promise<void>;
}

export async function render(node: ReactNode): Promise<Rendered> {
  const container = document.createElement("div");
  document.body.appendChild(container);
  let root: Root | undefined;
  await act(async () => {
    root = createRoot(container);
    root.render(node);
  });
  return {
    container,
    rerender: (next) => act(async () => root!.render(next)),
    unmount: async () => {
      await act(async () => root!.unmount());
      container.remove();
    },
  };
}

/** Runs an interaction inside act and lets pending promises settle. */
export async function interact(action: () => void | Promise<void>): Promise<void> {
  await act(async () => {
    await action();
  });
}

export function click(element: Element | null): Promise<void> {
  if (!element) throw new Error("Nothing to click");
  return interact(() => {
    (element as HTMLElement).click();
  });
}

/** Types into a controlled field the way the browser reports it: the value, then an input event. */
export function typeInto(input: HTMLInputElement | null, value: string): Promise<void> {
  if (!input) throw new Error("No field to type into");
  return interact(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}
