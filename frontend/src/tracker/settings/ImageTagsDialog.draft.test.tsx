// @vitest-environment jsdom
import { beforeAll, describe, expect, it } from "vitest";
import { loadTexts } from "../../shell/i18n/dictionaries";
import { LanguageProvider } from "../../shell/i18n/LanguageProvider";
import { describeDraftForm, dialogUnderTest, fieldValue, typeText, unsavedPrompt } from "../../testing/draftTable";
import { click, interact, render } from "../../testing/render";
import type { ImageTag } from "../model/types";
import { ImageTagsEditor } from "./ImageTagsDialog";

type Sent = { id: string; name: string; color: string };

const tag = (id: string, name: string, position: number): ImageTag => ({ id, name, color: "#336699", position });
const ids = { a: "t1", b: "t2" } as const;
const nameField = (id: string) => document.querySelector(`[data-tag-id="${id}"] input[type=text]`);
const pressEnter = (field: Element | null) => interact(() => void field?.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));

describeDraftForm({
  name: "the photo tags (the names of two tags)",
  texts: { a: ["Colazione", "Colazione e pranzo", "Pasti"], b: ["", "", "Progressi mensili"] },
  closing: "asks",
  create: () => {
    const { stored, saves, ...dialog } = dialogUnderTest<ImageTag[], Sent>([tag(ids.a, "Cibo", 0), tag(ids.b, "Progressi", 1)], (tags, save, close) => (
      <ImageTagsEditor
        tags={tags}
        onSave={(id, name, color) => save({ id, name, color }).then(() => true)}
        onDelete={() => {}}
        onCreate={() => Promise.resolve(true)}
        onClose={close}
      />
    ));
    return {
      ...dialog,
      type: (name, text) => typeText(nameField(ids[name]), text),
      shown: (name) => fieldValue(nameField(ids[name])),
      outside: (name, text) => stored.update((tags) => tags.map((one) => (one.id === ids[name] ? { ...one, name: text } : one))),
      // Each name is saved by Enter in its field: the user presses it in both.
      save: async () => {
        for (const name of ["a", "b"] as const) await pressEnter(nameField(ids[name]));
      },
      finishSaves: () => saves.finish((sent) => stored.land((tags) => tags.map((one) => (one.id === sent.id ? { ...one, name: sent.name, color: sent.color } : one)))),
      // A tag no save sent keeps what the store holds: a save must not write its old name back.
      written: (name) => saves.ended().findLast((sent) => sent.id === ids[name])?.name ?? stored.current().find((one) => one.id === ids[name])?.name,
      close: () => click(document.querySelector(".tracker-tags .modal-close")),
    };
  },
});

describe("the photo tags' saves", () => {
  beforeAll(() => loadTexts("it"));

  it("keep a name whose save failed, close without asking while a save runs, and send the colour with the name as shown", async () => {
    const sent: Sent[] = [];
    const answers: ((done: boolean) => void)[] = [];
    let closed = false;
    const view = await render(
      <LanguageProvider language="it">
        <ImageTagsEditor
          tags={[tag(ids.a, "Cibo", 0)]}
          onSave={(id, name, color) => {
            sent.push({ id, name, color });
            return new Promise((resolve) => answers.push(resolve));
          }}
          onDelete={() => {}}
          onCreate={() => Promise.resolve(true)}
          onClose={() => {
            closed = true;
          }}
        />
      </LanguageProvider>,
    );
    const closeButton = () => document.querySelector(".tracker-tags .modal-close");
    await typeText(nameField(ids.a), "Colazione");
    await pressEnter(nameField(ids.a));
    await interact(() => answers.shift()?.(false));
    expect(fieldValue(nameField(ids.a))).toBe("Colazione");
    // Still unsaved: closing asks.
    await click(closeButton());
    expect(unsavedPrompt()).not.toBeNull();
    await click([...unsavedPrompt()!.querySelectorAll("button")].find((button) => button.textContent === "Continua a modificare")!);

    await typeText(document.querySelector(`[data-tag-id="${ids.a}"] input[type=color]`), "#aa0000");
    expect(sent).toEqual([
      { id: ids.a, name: "Colazione", color: "#336699" },
      { id: ids.a, name: "Colazione", color: "#aa0000" },
    ]);
    // That save is running: closing does not ask.
    await click(closeButton());
    expect([unsavedPrompt(), closed]).toEqual([null, true]);
    await view.unmount();
  });
});
