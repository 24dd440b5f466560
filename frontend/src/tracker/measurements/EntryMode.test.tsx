// @vitest-environment jsdom
import { createElement } from "react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { loadTexts } from "../../shell/i18n/dictionaries";
import { render, type Rendered } from "../../testing/render";
import { EntryMode } from "./EntryMode";
import { formFromEntry } from "./measurementForm";

let view: Rendered | undefined;
beforeAll(() => loadTexts("it"));
afterEach(async () => {
  await view?.unmount();
  view = undefined;
});

describe("measurement entry", () => {
  it.each([
    ["while the stored rows load", { saving: false, ready: false }, true, "Salva misurazioni"],
    ["once they are in", { saving: false, ready: true }, false, "Salva misurazioni"],
    ["while a save runs", { saving: true, ready: true }, true, "Salvataggio..."],
  ])("offers saving %s", async (_case, state, disabled, label) => {
    const noop = () => {};
    view = await render(
      createElement(EntryMode, { date: "2026-12-17", form: formFromEntry(null, "it"), failure: null, onDate: noop, onForm: noop, onSave: noop, ...state }),
    );
    const button = view.container.querySelector<HTMLButtonElement>(".measurements-entry__save")!;
    expect([button.disabled, button.textContent]).toEqual([disabled, label]);
  });
});
