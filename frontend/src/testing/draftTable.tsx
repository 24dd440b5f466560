// The cases every form on the shared draft must pass, and the pieces their rows are made of.
// A row drives one real form: typing into two of its fields ("a" and "b"), changing them in the
// stored record as another device or a reload would, saving with saves that wait until told to
// end, and closing.
import { useState, type ReactNode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { loadTexts } from "../shell/i18n/dictionaries";
import { LanguageProvider } from "../shell/i18n/LanguageProvider";
import { hasUnsavedWork } from "../shell/leaveGuard";
import type { ShellApi } from "../shell/ShellContext";
import { performWrite } from "../shell/writeHandler";
import { click, interact, render, type Rendered } from "./render";

export type FieldName = "a" | "b";

export interface DraftForm {
  mount: () => Promise<void>;
  unmount: () => Promise<void>;
  type: (field: FieldName, text: string) => Promise<void>;
  shown: (field: FieldName) => string;
  /** The stored record changes in this field elsewhere (a pull, another view). */
  outside: (field: FieldName, text: string) => Promise<void>;
  /** The user's save: a click, or the pause after typing for a form that saves itself. */
  save: () => Promise<void>;
  /** Ends the saves that wait, in order; each lands in the store as the write's reload would. */
  finishSaves: () => Promise<void>;
  /** The field's value in the last save ended, as the field shows it. */
  written: (field: FieldName) => string | undefined;
  /** The form's close control, or for a page form the step that would unmount it. */
  close: () => Promise<void>;
  closed: () => boolean;
}

export interface DraftFormRow {
  name: string;
  /** For each field: a first text, a text typed during a save, and another device's text. */
  texts: Record<FieldName, readonly [string, string, string]>;
  /** What closing with unsaved text does: save it, ask first, or (a page form) hold the shell's section change. */
  closing: "saves" | "asks" | "holdsLeaving";
  create: () => DraftForm;
}

/** The four cases of a form on the draft. */
export function describeDraftForm(row: DraftFormRow): void {
  describe(`${row.name} on the form draft`, () => {
    let form: DraftForm;
    const [mine, later, theirs] = row.texts.a;
    beforeAll(() => loadTexts("it"));
    beforeEach(async () => {
      form = row.create();
      await form.mount();
    });
    afterEach(() => form.unmount());

    it("keeps what is typed while a slow save runs, and saves it next", async () => {
      await form.type("a", mine);
      await form.save();
      await form.type("a", later);
      await form.finishSaves();
      expect([form.shown("a"), form.written("a")]).toEqual([later, mine]);
      await form.save();
      await form.finishSaves();
      expect(form.written("a")).toBe(later);
    });

    it("takes another device's change of another field and keeps the typing", async () => {
      await form.type("a", mine);
      await form.outside("b", row.texts.b[2]);
      expect([form.shown("a"), form.shown("b")]).toEqual([mine, row.texts.b[2]]);
      await form.save();
      await form.finishSaves();
      expect([form.written("a"), form.written("b")]).toEqual([mine, row.texts.b[2]]);
    });

    it("keeps the typing when another device changes the same field", async () => {
      await form.type("a", mine);
      await form.outside("a", theirs);
      expect(form.shown("a")).toBe(mine);
      await form.save();
      await form.finishSaves();
      expect(form.written("a")).toBe(mine);
    });

    it("loses no unsaved text on closing", async () => {
      await form.type("a", mine);
      await form.close();
      if (row.closing === "saves") {
        await form.finishSaves();
        expect(form.written("a")).toBe(mine);
      } else if (row.closing === "holdsLeaving") {
        expect(hasUnsavedWork()).toBe(true);
      } else {
        expect([unsavedPrompt()?.textContent?.includes("Modifiche non salvate"), form.closed()]).toEqual([true, false]);
        await click(promptButton("Continua a modificare"));
        expect([unsavedPrompt(), form.closed(), form.shown("a")]).toEqual([null, false, mine]);
        await form.close();
        await click(promptButton("Chiudi senza salvare"));
        expect(form.closed()).toBe(true);
      }
    });
  });
}

export const unsavedPrompt = () => document.querySelector<HTMLElement>(".unsaved-prompt [role=alertdialog]");
const promptButton = (text: string) => [...(unsavedPrompt()?.querySelectorAll("button") ?? [])].find((button) => button.textContent === text) ?? null;

/** Saves that wait until the test ends them, each sending a record. */
export function heldSaves<R>() {
  const finished: R[] = [];
  const waiting: { record: R; finish: () => void }[] = [];
  return {
    write: (record: R) => new Promise<void>((resolve) => waiting.push({ record, finish: resolve })),
    /**
     * Ends the saves waiting now, in order, `land` putting each record into the store first. A
     * save that starts meanwhile (a form's own pause ended on a slow machine) waits for the next call.
     */
    finish: async (land: (record: R) => void) => {
      for (const next of waiting.splice(0, waiting.length)) {
        await interact(async () => {
          land(next.record);
          finished.push(next.record);
          next.finish();
          // What the write's caller does next (its reload) settles before the next step.
          await new Promise((resolve) => setTimeout(resolve, 0));
        });
      }
    },
    /** The record of the last save ended. */
    last: (): R | undefined => finished.at(-1),
    /** The records of the saves ended, in order (a form that saves one row at a time). */
    ended: (): readonly R[] => finished,
  };
}

/** Sets a field's text the way typing reports it. */
export function typeText(field: Element | null, text: string): Promise<void> {
  if (!(field instanceof HTMLInputElement || field instanceof HTMLTextAreaElement || field instanceof HTMLSelectElement)) throw new Error("No field to type into");
  const prototype = Object.getPrototypeOf(field) as object;
  return interact(() => {
    Object.getOwnPropertyDescriptor(prototype, "value")!.set!.call(field, text);
    field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
  });
}

export const fieldValue = (field: Element | null): string => (field as HTMLInputElement | null)?.value ?? "";

/** The fields inside `root` whose label starts with the text `label`, in order. */
export function labelledFields(root: ParentNode, label: string): Element[] {
  return [...root.querySelectorAll("label")]
    .filter((owner) => owner.firstChild?.textContent?.trim() === label)
    .map((owner) => (owner.htmlFor ? document.getElementById(owner.htmlFor) : owner.querySelector("input, select, textarea")))
    .filter((field): field is Element => field !== null);
}

/** The button whose trimmed text is `text`, inside `root`. */
export function buttonNamed(text: string, root: ParentNode = document): HTMLButtonElement | null {
  return [...root.querySelectorAll<HTMLButtonElement>("button")].find((button) => button.textContent?.trim() === text) ?? null;
}

export const wait = (ms: number) => interact(() => new Promise((resolve) => setTimeout(resolve, ms)));

/**
 * A stored record held in React state around the form, as a store would hand it over: `update`
 * changes it as a reload or a pull does.
 */
export function storedRecord<R>(initial: R) {
  let current = initial;
  let set: ((record: R) => void) | null = null;
  function Holder({ children }: { children: (record: R) => ReactNode }) {
    const [record, setRecord] = useState(initial);
    current = record;
    set = setRecord;
    return children(record);
  }
  return {
    Holder,
    current: () => current,
    /** The change of a reload or a pull, inside act. */
    update: (change: (record: R) => R) => interact(() => set?.(change(current))),
    /** The same change from within a handler that already runs inside act. */
    land: (change: (record: R) => R) => set?.(change(current)),
  };
}

/** Mounts and unmounts a node for a row. */
export function mounted(node: () => ReactNode) {
  let view: Rendered | undefined;
  return {
    mount: async () => {
      view = await render(node());
    },
    unmount: async () => {
      await view?.unmount();
      view = undefined;
    },
  };
}

/** The shell as a page form sees it: writes run as the shell runs them, reloads as the test says. */
export function testShell(reload: (loader: string) => void = () => {}): ShellApi {
  const parts: Partial<ShellApi> = {
    runWrite: (request) => performWrite(request, () => {}),
    reload: (name) => Promise.resolve(reload(name)),
    reportError: () => {},
    clearError: () => {},
    language: "it",
    navigate: () => {},
  };
  return new Proxy(parts, {
    get: (target, key: keyof ShellApi) => {
      if (key in target) return target[key];
      throw new Error(`The shell's ${String(key)} is not part of this test`);
    },
  }) as ShellApi;
}

/**
 * A dialog over a stored record, in Italian: `render` draws it with the save that waits and the
 * close; once closed it is gone.
 */
export function dialogUnderTest<R, S>(initial: R, render: (record: R, save: (sent: S) => Promise<void>, close: () => void) => ReactNode) {
  const stored = storedRecord(initial);
  const saves = heldSaves<S>();
  let closed = false;
  const close = () => {
    closed = true;
  };
  const view = mounted(() => (
    <LanguageProvider language="it">
      <stored.Holder>{(record) => (closed ? null : render(record, saves.write, close))}</stored.Holder>
    </LanguageProvider>
  ));
  return { stored, saves, ...view, closed: () => closed };
}
