import { useEffect, useRef, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { ModalWindow } from "../../../shell/ModalWindow";
import { sameValue } from "../../../shell/formDraft";
import { useCloseGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import { bookWithNotes, startNotesDraft } from "../notesDraft";
import { noteColorAt, type ReadingItem, type ReadingItemInput, type ReadingNote } from "../types";

interface Editing {
  id: string;
  title: string;
  content: string;
}

/**
 * A book's sticky notes (`item` as stored now): changes stay in the dialog until "Salva", and
 * closing with unsaved ones asks first. A change made elsewhere shows while the notes here are
 * untouched.
 */
export function NotesDialog({ item, onSave, onClose }: { item: ReadingItem; onSave: (input: ReadingItemInput) => Promise<unknown>; onClose: () => void }) {
  const { t } = useI18n();
  const [start] = useState(() => startNotesDraft(item, t("reading.notes.migratedTitle")));
  const draft = useFormDraft({ notes: item.notes });
  const notes = draft.values.notes;
  const [editing, setEditing] = useState<Editing | null>(null);
  const [busy, setBusy] = useState(false);
  const editingRef = useRef(editing);
  editingRef.current = editing;

  // An older book's summary becomes its first note, a change to save.
  useEffect(() => {
    if (start.fromSummary) draft.set({ notes: start.notes });
    // eslint-disable-next-line react-hooks/exhaustive-deps -- once, when the dialog opens
  }, []);

  /** A note open for editing whose text differs from what the dialog holds. */
  const editingChanged = () => {
    const open = editingRef.current;
    if (open === null) return false;
    const note = draft.current().notes.find((entry) => entry.id === open.id);
    return note === undefined || note.title !== open.title.trim() || note.content !== open.content.trim();
  };
  // The summary turned into a note is no typing to lose: closing then asks nothing.
  const typedChanges = () => draft.hasChanges() && !(start.fromSummary && sameValue(draft.current().notes, start.notes));
  const guard = useCloseGuard(() => typedChanges() || editingChanged(), onClose);

  const change = (next: ReadingNote[]) => draft.set({ notes: next });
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
    if (!item.id || item.title.trim() === "" || busy) return;
    setBusy(true);
    try {
      await draft.save((values) => onSave(bookWithNotes(item, values.notes)));
    } catch {
      // The shell shows the message; the notes stay as they are.
    } finally {
      setBusy(false);
    }
  };

  return (
    <ModalWindow className="modal-card--wide notes-dialog" eyebrow={t("reading.notes.eyebrow")} title={item.title} onClose={guard.requestClose}>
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
      {draft.dirty && (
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
      {guard.prompt}
    </ModalWindow>
  );
}
