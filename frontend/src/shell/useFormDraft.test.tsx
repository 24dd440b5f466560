// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { click, interact, render, typeInto, type Rendered } from "../testing/render";
import { LanguageProvider } from "./i18n/LanguageProvider";
import { useCloseGuard } from "./useCloseGuard";
import { useFormDraft } from "./useFormDraft";

interface Note {
  title: string;
  body: string;
}

let saves: { values: Note; finish: () => void }[] = [];
let closed = 0;

function NoteForm({ stored, id }: { stored: Note; id: string }) {
  const draft = useFormDraft(stored, id);
  const guard = useCloseGuard(draft.hasChanges, () => (closed += 1));
  const save = () => void draft.save((values) => new Promise<void>((finish) => saves.push({ values, finish })));
  return (
    <LanguageProvider language="it">
      <input name="title" value={draft.values.title} onChange={(event) => draft.set({ title: event.target.value })} />
      <input name="body" value={draft.values.body} onChange={(event) => draft.set({ body: event.target.value })} />
      <output>{draft.dirty ? "dirty" : "clean"}</output>
      <button name="save" onClick={save} />
      <button name="close" onClick={guard.requestClose} />
      {guard.prompt}
    </LanguageProvider>
  );
}

const START: Note = { title: "Lista", body: "" };
let view: Rendered | undefined;
afterEach(async () => {
  await view?.unmount();
  view = undefined;
  saves = [];
  closed = 0;
});

const field = (name: string) => document.querySelector<HTMLInputElement>(`input[name=${name}]`)!;
const state = () => [field("title").value, field("body").value, document.querySelector("output")!.textContent];
const button = (name: string) => document.querySelector(`button[name=${name}]`);

describe("useFormDraft in a form", () => {
  it("keeps what is typed while a save runs, then the store's echo and a sync of another field", async () => {
    view = await render(<NoteForm stored={START} id="n1" />);
    await typeInto(field("title"), "Lista spesa");
    await click(button("save"));
    await typeInto(field("title"), "Lista spesa bio");
    await view.rerender(<NoteForm stored={{ ...START, title: "Lista spesa" }} id="n1" />);
    await interact(() => saves[0].finish());
    expect(saves[0].values.title).toBe("Lista spesa");
    expect(state()).toEqual(["Lista spesa bio", "", "dirty"]);
    await view.rerender(<NoteForm stored={{ title: "Lista spesa", body: "da un altro dispositivo" }} id="n1" />);
    expect(state()).toEqual(["Lista spesa bio", "da un altro dispositivo", "dirty"]);
  });

  it("starts afresh for another record", async () => {
    view = await render(<NoteForm stored={START} id="n1" />);
    await typeInto(field("title"), "Lista spesa");
    await view.rerender(<NoteForm stored={{ title: "Altro", body: "b" }} id="n2" />);
    expect(state()).toEqual(["Altro", "b", "clean"]);
  });

  it("asks before closing with unsaved text; keeping edits leaves it open, discarding closes", async () => {
    view = await render(<NoteForm stored={START} id="n1" />);
    await click(button("close"));
    expect(closed).toBe(1);
    await typeInto(field("title"), "Lista spesa");
    await click(button("close"));
    expect(document.querySelector("[role=alertdialog]")?.textContent).toContain("Modifiche non salvate");
    await click([...document.querySelectorAll("[role=alertdialog] button")].find((entry) => entry.textContent === "Continua a modificare")!);
    expect([closed, document.querySelector("[role=alertdialog]"), field("title").value]).toEqual([1, null, "Lista spesa"]);
    await click(button("close"));
    await click([...document.querySelectorAll("[role=alertdialog] button")].find((entry) => entry.textContent === "Chiudi senza salvare")!);
    expect(closed).toBe(2);
  });
});
