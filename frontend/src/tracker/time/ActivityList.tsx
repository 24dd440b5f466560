import { useState } from "react";
import { useShell } from "../../shell/ShellContext";
import { archiveTimeDurnixActivity, createTimeDurnixActivity, updateTimeDurnixActivity, type TimeActivity } from "../repository/timeDurnix";
import { RELOAD_TIME_DURNIX, TRACKER_MESSAGES } from "../page/trackerMessages";

const NEW_COLOR = "#7be1ff";

/** The active categories: edit inline, hide, and add a new one. */
export function ActivityList({ activities }: { activities: readonly TimeActivity[] }) {
  const shell = useShell();
  const [editing, setEditing] = useState<{ id: string; name: string; color: string } | null>(null);
  const [name, setName] = useState("");
  const [color, setColor] = useState(NEW_COLOR);
  const write = (run: () => Promise<unknown>) =>
    shell.runWrite({ write: run, syncModule: "tracker", after: () => shell.reload(RELOAD_TIME_DURNIX), failureMessage: TRACKER_MESSAGES.saveTimeActivity });

  return (
    <article className="tracker-card time-durnix__categories">
      <p className="eyebrow">Categorie</p>
      <h3>Modificabili</h3>
      <ul>
        {activities.map((activity) =>
          editing?.id === activity.id ? (
            <li key={activity.id}>
              <input type="color" value={editing.color} aria-label={`Colore di ${activity.name}`} onChange={(event) => setEditing({ ...editing, color: event.target.value })} />
              <input type="text" value={editing.name} aria-label={`Nome di ${activity.name}`} onChange={(event) => setEditing({ ...editing, name: event.target.value })} />
              <button
                type="button"
                className="btn-primary"
                onClick={() =>
                  void write(() => updateTimeDurnixActivity({ id: activity.id, name: editing.name, color: editing.color, archived: false })).then(() =>
                    setEditing(null),
                  )
                }
              >
                Salva
              </button>
            </li>
          ) : (
            <li key={activity.id}>
              <span className="time-durnix__swatch" style={{ background: activity.color }} />
              <span>{activity.name}</span>
              <button type="button" className="btn-secondary" onClick={() => setEditing({ id: activity.id, name: activity.name, color: activity.color })}>
                Modifica
              </button>
              <button type="button" className="tracker-icon-button" aria-label={`Nascondi ${activity.name}`} title={`Nascondi ${activity.name}`} onClick={() => void write(() => archiveTimeDurnixActivity(activity.id))}>
                ⊘
              </button>
            </li>
          ),
        )}
      </ul>
      <form
        className="tracker-inline-form"
        onSubmit={(event) => {
          event.preventDefault();
          void write(() => createTimeDurnixActivity({ name, color })).then((created) => {
            if (created === undefined) return;
            setName("");
            setColor(NEW_COLOR);
          });
        }}
      >
        <input type="text" value={name} placeholder="Nuova categoria" aria-label="Nuova categoria" onChange={(event) => setName(event.target.value)} />
        <input type="color" value={color} aria-label="Colore della nuova categoria" onChange={(event) => setColor(event.target.value)} />
        <button type="submit" className="btn-primary" aria-label="Aggiungi categoria" disabled={name.trim() === ""}>
          +
        </button>
      </form>
    </article>
  );
}
