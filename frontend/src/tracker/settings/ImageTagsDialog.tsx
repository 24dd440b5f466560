import { useState } from "react";
import { TrackerModal } from "../page/TrackerModal";
import { useTrackerActions } from "../page/trackerActions";
import { useTrackerState } from "../store/trackerStore";
import type { ImageTag } from "../model/types";

const NEW_TAG_COLOR = "#5e6bff";

function TagRow({ tag }: { tag: ImageTag }) {
  const actions = useTrackerActions();
  const [name, setName] = useState(tag.name);
  const saveName = () => {
    if (name.trim() !== "" && name.trim() !== tag.name) void actions.updateTag(tag.id, name, tag.color);
    else setName(tag.name);
  };
  return (
    <li>
      <input
        type="color"
        value={/^#[0-9a-f]{6}$/i.test(tag.color) ? tag.color : NEW_TAG_COLOR}
        aria-label={`Colore di ${tag.name}`}
        onChange={(event) => void actions.updateTag(tag.id, name.trim() || tag.name, event.target.value)}
      />
      <input
        type="text"
        value={name}
        aria-label={`Nome del tag ${tag.name}`}
        onChange={(event) => setName(event.target.value)}
        onBlur={saveName}
        onKeyDown={(event) => event.key === "Enter" && saveName()}
      />
      <button type="button" className="btn-danger" onClick={() => void actions.deleteTag(tag.id)}>
        Elimina
      </button>
    </li>
  );
}

/** The photo tags: each name and colour saved as it changes, delete, and a form for a new tag. */
export function ImageTagsDialog({ onClose }: { onClose: () => void }) {
  const actions = useTrackerActions();
  const { imageTags } = useTrackerState();
  const [name, setName] = useState("");
  const [color, setColor] = useState(NEW_TAG_COLOR);

  return (
    <TrackerModal title="Tag immagini" onClose={onClose} cardClassName="tracker-tags">
      {imageTags.length === 0 ? (
        <p className="empty-panel">Nessun tag immagine creato.</p>
      ) : (
        <ul className="tracker-list tracker-tags__list">
          {imageTags.map((tag) => (
            <TagRow key={`${tag.id}:${tag.name}`} tag={tag} />
          ))}
        </ul>
      )}
      <form
        className="tracker-inline-form"
        onSubmit={(event) => {
          event.preventDefault();
          void actions.createTag(name, color).then((created) => {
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
    </TrackerModal>
  );
}
