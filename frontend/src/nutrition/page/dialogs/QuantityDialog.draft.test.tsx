// @vitest-environment jsdom
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { loadTexts } from "../../../shell/i18n/dictionaries";
import { buttonNamed, dialogUnderTest, fieldValue, typeText, unsavedPrompt } from "../../../testing/draftTable";
import { click } from "../../../testing/render";
import { QuantityDialog } from "./QuantityDialog";

// One field (the grams), so the shared table's cases over two fields are written out here.
describe("the quantity dialog on the form draft", () => {
  let view: ReturnType<typeof quantityDialog>;
  const field = () => document.querySelector(".nutrition-dialog input");
  const submit = () => click(document.querySelector(".nutrition-dialog button[type=submit]"));

  function quantityDialog() {
    return dialogUnderTest<number, number>(120, (grams, save, close) => (
      <QuantityDialog foodName="Riso" grams={grams} onSave={(sent) => save(sent).then(() => true)} onDelete={() => Promise.resolve(true)} onClose={close} />
    ));
  }
  const finishSaves = () => view.saves.finish((sent) => view.stored.land(() => sent));

  beforeAll(() => loadTexts("it"));
  beforeEach(async () => {
    view = quantityDialog();
    await view.mount();
  });
  afterEach(() => view.unmount());

  it("keeps what is typed while a slow save runs, stays open, and saves it next", async () => {
    await typeText(field(), "150");
    await submit();
    await typeText(field(), "175");
    await finishSaves();
    expect([fieldValue(field()), view.saves.last(), view.closed()]).toEqual(["175", 150, false]);
    await submit();
    await finishSaves();
    expect([view.saves.last(), view.closed()]).toEqual([175, true]);
  });

  it("shows another device's grams until the user types, then keeps the typing and saves it", async () => {
    await view.stored.update(() => 90);
    expect(fieldValue(field())).toBe("90");
    await typeText(field(), "45,5");
    await view.stored.update(() => 200);
    expect(fieldValue(field())).toBe("45,5");
    await submit();
    await finishSaves();
    expect(view.saves.last()).toBe(46);
  });

  it("asks before closing with unsaved grams", async () => {
    await typeText(field(), "150");
    await click(document.querySelector(".nutrition-dialog .modal-close"));
    expect([unsavedPrompt() !== null, view.closed()]).toEqual([true, false]);
    await click(buttonNamed("Chiudi senza salvare"));
    expect(view.closed()).toBe(true);
  });
});
