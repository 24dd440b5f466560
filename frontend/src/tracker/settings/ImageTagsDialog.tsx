import { useRef, useState } from "react";
import { anyRowUnsaved, useUnsavedRow, useUnsavedRows, type UnsavedRows } from "../../shell/unsavedRows";
import { useCloseGuard } from "../../shell/useCloseGuard";
import { useFormDraft } from "../../shell/useFormDraft";
import { TrackerModal } from "../page/TrackerModal";
import { useTrackerActions } from "../page/trackerActions";
import { useTrackerState } from "../store/trackerStore";
import type { ImageTag } from "../model/types";

const NEW_TAG_COLOR = "#5e6bff";

export interface ImageTagsEditorProps {
  /** The tags as stored now. */
  tags: readonly ImageTag[];
  /** Stores a tag's name and colour; false when it failed (the shell reports it). */
  onSave: (id: string, name: string, color: string) => Promise<boolean>;
  onDelete: (id: string) => void;
  /** Creates a tag; undefined when it failed. */
  onCreate: (name: string, color: string) => Promise<unknown>;
  onClose: () => void;
}

/** One tag: its name is saved on Enter or leaving the field, its colour as it is picked. */
function TagRow({ tag, unsavedRows, onSave, onDelete }: { tag: ImageTag; unsavedRows: UnsavedRows } & Pick<ImageTagsEditorProps, "onSave" | "onDelete">) {
  const draft = useFormDraft({ name: tag.name, color: tag.color }, tag.id);
  // What a save is storing now: leaving the field after Enter does not send it twice, and
  // closing while it runs does not ask (leaving the field saves; the shell reports a failure).
  const sending = useRef<object | null>(null);
  useUnsavedRow(unsavedRows, tag.id, () => draft.hasChanges() && draft.current() !== sending.current);

  const store = () => {
    const values = draft.current();
    sending.current = values;
    void draft
      .save((sent) => onSave(tag.id, sent.name, sent.color))
      .catch(() => false)
      .finally(() => {
        if (sending.current === values) sending.current = null;
      });
  };

  const saveName = () => {
    const { name } = draft.current();
    if (name.trim() === "") draft.set({ name: tag.name });
    else if (draft.isTouched("name") && draft.current() !== sending.current) store();
  };

  return (
    <li data-tag-id={tag.id}>
      <input
        type="color"
        value={/^#[0-9a-f]{6}$/i.test(draft.values.color) ? draft.values.color : NEW_TAG_COLOR}
        aria-label={`Colore di ${tag.name}`}
        onChange={(event) => {
          // A blank name is not stored with the colour: the stored one stays.
          if (draft.current().name.trim() === "") draft.set({ name: tag.name });
          draft.set({ color: event.target.value });
          store();
        }}
      />
      <input
        type="text"
        value={draft.values.name}
        aria-label={`Nome del tag ${tag.name}`}
        onChange={(event) => draft.set({ name: event.target.value })}
        onBlur={saveName}
        onKeyDown={(event) => event.key === "Enter" && saveName()}
      />
      <button type="button" className="btn-danger" onClick={() => onDelete(tag.id)}>
        Elimina
      </button>
    </li>
  );
}

/** The photo tags over the stored ones: each name and colour saved as it changes, delete, and a form for a new tag. */
export function ImageTagsEditor({ tags, onSave, onDelete, onCreate, onClose }: ImageTagsEditorProps) {
  const [name, setName] = useState("");
  const [color, setColor] = useState(NEW_TAG_COLOR);
  const unsavedRows = useUnsavedRows();
  const guard = useCloseGuard(() => anyRowUnsaved(unsavedRows) || name.trim() !== "", onClose);

  return (
    <TrackerModal title="Tag immagini" onClose={guard.requestClose} cardClassName="tracker-tags">
      {tags.length === 0 ? (
        <p className="empty-panel">Nessun tag immagine creato.</p>
      ) : (
        <ul className="tracker-list tracker-tags__list">
          {tags.map((tag) => (
            <TagRow key={tag.id} tag={tag} unsavedRows={unsavedRows} onSave={onSave} onDelete={onDelete} />
          ))}
        </ul>
      )}
      <form
        className="tracker-inline-form"
        onSubmit={(event) => {
          event.preventDefault();
          void onCreate(name, color).then((created) => {
            if (created === undefined) return;
            setName("");
            setColor(NEW_TAG_COLOR);
          });
        }}
      >
        <label className="tracker-field">
          <span className="tracker-field__label">Nuovo tag</span>
          <input type="text" value={name} placeholder="Esempio: Colazione, Progressi, Ricette" onChange={(event) => setName(event.target.value)} />
        </label>
        <input type="color" value={color} aria-label="Colore del nuovo tag" onChange={(event) => setColor(event.target.value)} />
        <button type="submit" className="btn-primary" disabled={name.trim() === ""}>
          Aggiungi tag
        </button>
      </form>
      {guard.prompt}
    </TrackerModal>
  );
}

/** The photo tags dialog over the tracker's stored tags. */
export function ImageTagsDialog({ onClose }: { onClose: () => void }) {
  const actions = useTrackerActions();
  const { imageTags } = useTrackerState();
  return (
    <ImageTagsEditor
      tags={imageTags}
      onSave={(id, name, color) => actions.updateTag(id, name, color).then((done) => done !== undefined)}
      onDelete={(id) => void actions.deleteTag(id)}
      onCreate={actions.createTag}
      onClose={onClose}
    />
  );
}
