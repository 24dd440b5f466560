// @vitest-environment jsdom
import { buttonNamed, describeDraftForm, dialogUnderTest, fieldValue, typeText } from "../../../testing/draftTable";
import { click } from "../../../testing/render";
import type { ReadingItem, ReadingItemInput } from "../types";
import { BookDialog } from "./BookDialog";
import { NotesDialog } from "./NotesDialog";

const BOOK: ReadingItem = {
  id: "b1",
  status: "in-lettura",
  title: "Il nome della rosa",
  readingYear: 2025,
  rating: null,
  category: "narrazione-romanzo",
  summary: "",
  notes: [{ id: "n1", title: "Capitolo 1", content: "L'abbazia", color: "#f9e566" }],
  createdAt: "2026-01-01T00:00:00.000Z",
  updatedAt: "2026-01-01T00:00:00.000Z",
};

function readingRow(name: string, texts: Record<"a" | "b", readonly [string, string, string]>, dialog: "book" | "notes") {
  return {
    name,
    texts,
    closing: "asks" as const,
    create: () => {
      const { stored, saves, ...view } = dialogUnderTest<ReadingItem, ReadingItemInput>(BOOK, (book, save, close) =>
        dialog === "book" ? <BookDialog item={book} onSave={save} onDelete={() => Promise.resolve()} onClose={close} /> : <NotesDialog item={book} onSave={save} onClose={close} />,
      );
      const root = () => document.querySelector(dialog === "book" ? ".reading-dialog" : ".notes-dialog")!;
      // The book dialog's title and year; in the notes dialog, the first note's text and the book's title.
      const shown = (field: "a" | "b") =>
        dialog === "book"
          ? fieldValue(root().querySelectorAll("input")[field === "a" ? 0 : 1])
          : field === "a"
            ? (root().querySelector(".note-card span")?.textContent ?? "")
            : (root().querySelector(".modal-card__title")?.textContent ?? "");
      return {
        ...view,
        type: async (field: "a" | "b", text: string) => {
          if (dialog === "book") return typeText(root().querySelectorAll("input")[field === "a" ? 0 : 1], text);
          // A note: opened, its text typed, kept with the card's "Salva".
          await click(root().querySelector("button.note-card"));
          await typeText(root().querySelector(".note-card textarea"), text);
          await click(buttonNamed("Salva", root().querySelector(".note-card__actions")!));
        },
        shown,
        outside: (field: "a" | "b", text: string) =>
          stored.update((book) =>
            dialog === "book"
              ? field === "a"
                ? { ...book, title: text }
                : { ...book, readingYear: Number(text) }
              : field === "a"
                ? { ...book, notes: [{ ...book.notes[0], content: text }] }
                : { ...book, title: text },
          ),
        save: () => click(dialog === "book" ? root().querySelector("button[type=submit]") : buttonNamed("Salva", root().querySelector(".notes-save-row")!)),
        finishSaves: () => saves.finish((input) => stored.land((book) => ({ ...book, ...input, id: book.id }))),
        written: (field: "a" | "b") => {
          const last = saves.last();
          if (!last) return undefined;
          if (dialog === "notes") return field === "a" ? last.notes[0]?.content : last.title;
          return field === "a" ? last.title : String(last.readingYear);
        },
        close: () => click(root().querySelector(".modal-close")),
      };
    },
  };
}

describeDraftForm(readingRow("the book dialog (title and year)", { a: ["Il nome della rosa (Eco)", "Il nome della rosa (U. Eco)", "Nome della rosa"], b: ["", "", "2024"] }, "book"));
describeDraftForm(readingRow("the notes dialog (a note and the book's title)", { a: ["L'abbazia e la biblioteca", "L'abbazia, la biblioteca, il labirinto", "Adso"], b: ["", "", "Il nome della rosa (ed. 1980)"] }, "notes"));
