import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { ModalWindow } from "../../../shell/ModalWindow";
import { bookWithNotes, startNotesDraft } from "../notesDraft";
import { noteColorAt, type ReadingItem, type ReadingItemInput, type ReadingNote } from "../types";

interface Editing {
  id: string;
  title: string;
  content: string;
}

/** A book's sticky notes: changes stay in the dialog until "Salva". */
export function NotesDialog({ item, onSave, onClose }: { item: ReadingItem; onSave: (input: ReadingItemInput) => Promise<unknown>; onClose: () => void }) {
  const { t } = useI18n();
  const [start] = useState(() => startNotesDraft(item, t("reading.notes.migratedTitle")));
  const [book, setBook] = useState(item);
  const [notes, setNotes] = useState<ReadingNote[]>(start.notes);
  const [changed, setChanged] = useState(start.fromSummary);
  const [editing, setEditing] = useState<Editing | null>(null);
  const [busy, setBusy] = useState(false);

  const change = (next: ReadingNote[]) => {
    setNotes(next);
    setChanged(true);
  };
  const isBlank = (note: ReadingNote | undefined) => note !== undefined && note.title.trim() === "" && note.content.trim() === "";

  const addNote = () => {
    const note = { id: crypto.randomUUID(), title: "", content: "", color: noteColorAt(notes.length) };
    change([...notes, note]);
    setEditing({ id: note.id, title: "", content: "" });
  };
  const keepEdit = () => {
    if (!editing) return;
    change(notes.map((note) => (note.id === editing.id ? { ...note, title: editing.title.trim(), content: editing.content.trim() } : note)));
    setEditing(null);
  };
  const dropEdit = () => {
    if (!editing) return;
    if (isBlank(notes.find((note) => note.id === editing.id))) change(notes.filter((note) => note.id !== editing.id));
    setEditing(null);
  };
  const removeNote = (id: string) => {
    change(notes.filter((note) => note.id !== id));
    setEditing(null);
  };
  const save = async () => {
    if (!book.id || book.title.trim() === "" || busy) return;
    const saved = bookWithNotes(book, notes);
    setBusy(true);
    try {
      await onSave(saved);
      setBook(saved);
      setChanged(false);
    } catch {
      // The shell shows the message; the notes stay as they are.
    } finally {
      setBusy(false);
    }
  };

  return (
    <ModalWindow className="modal-card--wide notes-dialog" eyebrow={t("reading.notes.eyebrow")} title={book.title} onClose={onClose}>
      <div className="notes-toolbar">
        <button type="button" className="modal-button reading-accent-button" onClick={addNote} disabled={editing !== null}>
          {t("reading.notes.add")}
        </button>
      </div>
      {notes.length === 0 ? (
        <div className="empty-panel">
          <strong>{t("reading.notes.empty.title")}</strong>
          <p>{t("reading.notes.empty.hint")}</p>
        </div>
      ) : (
        <ul className="notes-grid">
          {notes.map((note) =>
            editing?.id === note.id ? (
              <li key={note.id} className="note-card is-editing" style={{ background: note.color }}>
                <input
                  aria-label={t("reading.notes.noteTitle")}
                  placeholder={t("reading.notes.noteTitle")}
                  value={editing.title}
                  onChange={(event) => setEditing({ ...editing, title: event.target.value })}
                  autoFocus
                />
                <textarea
                  aria-label={t("reading.notes.noteContent")}
                  placeholder={t("reading.notes.noteContent")}
                  rows={5}
                  value={editing.content}
                  onChange={(event) => setEditing({ ...editing, content: event.target.value })}
                />
                <div className="note-card__actions">
                  <button type="button" onClick={keepEdit}>
                    {t("common.save")}
                  </button>
                  <button type="button" onClick={dropEdit}>
                    {t("common.cancel")}
                  </button>
                  <button type="button" className="note-card__delete" onClick={() => removeNote(note.id)}>
                    {t("reading.notes.delete")}
                  </button>
                </div>
              </li>
            ) : (
              <li key={note.id}>
                <button
                  type="button"
                  className="note-card"
                  style={{ background: note.color }}
                  disabled={editing !== null}
                  onClick={() => setEditing({ id: note.id, title: note.title, content: note.content })}
                >
                  <strong>{note.title || "—"}</strong>
                  <span>{note.content}</span>
                </button>
              </li>
            ),
          )}
        </ul>
      )}
      {changed && (
        <div className="modal-actions notes-save-row">
          <span className="notes-save-row__hint">{t("reading.notes.unsaved")}</span>
          <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="button" className="modal-button reading-accent-button" disabled={busy} onClick={() => void save()}>
            {t("common.save")}
          </button>
        </div>
      )}
    </ModalWindow>
  );
}
