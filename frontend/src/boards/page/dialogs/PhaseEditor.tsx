import { useEffect, useState } from "react";
import type { Translate } from "../../../shell/i18n/translator";
import { COLUMN_ICONS, COLUMN_ICON_LABEL_KEYS, ColumnIcon } from "../../board/ColumnIcon";
import { DEFAULT_COLUMN_COLOR, DEFAULT_COLUMN_ICON, isArchiveColumn } from "../../constants";
import type { BoardColumn } from "../../types";

interface PhaseEdit {
  name: string;
  color: string;
  icon: string;
}

export interface PhaseEditorProps {
  columns: readonly BoardColumn[];
  t: Translate;
  onSave: (columnId: string, edit: PhaseEdit) => void;
  onIcon: (column: BoardColumn, icon: string) => void;
  onMove: (columnId: string, direction: -1 | 1) => void;
  onRemove: (columnId: string) => void;
  onCreate: (phase: PhaseEdit) => Promise<unknown>;
}

function IconChoices({ value, t, onChoose }: { value: string; t: Translate; onChoose: (icon: string) => void }) {
  return (
    <div className="phase-icons" role="radiogroup" aria-label={t("board.phases.icon")}>
      {COLUMN_ICONS.map((icon) => (
        <button
          key={icon}
          type="button"
          role="radio"
          aria-checked={icon === value}
          aria-label={t(COLUMN_ICON_LABEL_KEYS[icon])}
          title={t(COLUMN_ICON_LABEL_KEYS[icon])}
          className={`phase-icons__choice${icon === value ? " phase-icons__choice--current" : ""}`}
          onClick={() => onChoose(icon)}
        >
          <ColumnIcon icon={icon} color="currentColor" />
        </button>
      ))}
    </div>
  );
}

const storedEdit = (column: BoardColumn): PhaseEdit => ({ name: column.name, color: column.color, icon: column.icon });
const sameEdit = (a: PhaseEdit, b: PhaseEdit) => a.name === b.name && a.color === b.color && a.icon === b.icon;

/** The edits still unsaved against freshly loaded columns; edits of vanished columns go. */
export function keepUnsavedEdits(edits: Readonly<Record<string, PhaseEdit>>, columns: readonly BoardColumn[]): Record<string, PhaseEdit> {
  const kept: Record<string, PhaseEdit> = {};
  for (const column of columns) {
    const edit = edits[column.id];
    if (edit && !sameEdit(edit, storedEdit(column))) kept[column.id] = edit;
  }
  return kept;
}

/** The phases of one workspace: edit, reorder, remove, and a form for a new one. */
export function PhaseEditor({ columns, t, onSave, onIcon, onMove, onRemove, onCreate }: PhaseEditorProps) {
  // Only rows the user changed; a row matching what is stored again (saved) drops out.
  const [edits, setEdits] = useState<Record<string, PhaseEdit>>({});
  const [draft, setDraft] = useState<PhaseEdit>({ name: "", color: DEFAULT_COLUMN_COLOR, icon: DEFAULT_COLUMN_ICON });
  useEffect(() => {
    setEdits((current) => keepUnsavedEdits(current, columns));
  }, [columns]);
  const phases = columns.filter((column) => !isArchiveColumn(column));

  return (
    <section className="phase-editor">
      <ul className="phase-list">
        {columns.map((column) => {
          if (isArchiveColumn(column)) {
            return (
              <li key={column.id} className="phase-row phase-row--archive">
                <ColumnIcon icon={column.icon} color={column.color} />
                <span className="phase-row__name">{column.name}</span>
                <span className="phase-row__badge">{t("board.phases.system")}</span>
                <p className="phase-row__note">{t("board.phases.archivedNote")}</p>
              </li>
            );
          }
          const edit = edits[column.id] ?? storedEdit(column);
          const unsaved = !sameEdit(edit, storedEdit(column));
          const index = phases.indexOf(column);
          const setEdit = (patch: Partial<PhaseEdit>) => setEdits((current) => ({ ...current, [column.id]: { ...edit, ...patch } }));
          return (
            <li key={column.id} className={`phase-row${unsaved ? " phase-row--unsaved" : ""}`} data-column-id={column.id}>
              <form
                className="phase-row__form"
                onSubmit={(event) => {
                  event.preventDefault();
                  onSave(column.id, edit);
                }}
              >
                <label className="phase-row__swatch" style={{ background: edit.color }}>
                  <ColumnIcon icon={edit.icon} color="#ffffff" />
                  <input type="color" value={edit.color} aria-label={t("board.phases.color")} onChange={(event) => setEdit({ color: event.target.value })} />
                </label>
                <input className="phase-row__input" value={edit.name} aria-label={t("board.phases.name")} onChange={(event) => setEdit({ name: event.target.value })} />
                {unsaved && <span className="phase-row__unsaved">{t("board.phases.unsaved")}</span>}
                <div className="phase-row__moves">
                  <button type="button" aria-label={t("board.phases.moveUp")} disabled={index === 0} onClick={() => onMove(column.id, -1)}>
                    ↑
                  </button>
                  <button type="button" aria-label={t("board.phases.moveDown")} disabled={index === phases.length - 1} onClick={() => onMove(column.id, 1)}>
                    ↓
                  </button>
                </div>
                <IconChoices
                  value={edit.icon}
                  t={t}
                  onChoose={(icon) => {
                    setEdit({ icon });
                    if (icon !== column.icon) onIcon(column, icon);
                  }}
                />
                <div className="phase-row__actions">
                  <button type="button" className="btn-danger" onClick={() => onRemove(column.id)}>
                    {t("board.phases.remove")}
                  </button>
                  <button type="submit" className="btn-secondary">
                    {t("board.phases.saveChanges")}
                  </button>
                </div>
              </form>
            </li>
          );
        })}
      </ul>
      <form
        className="phase-new"
        onSubmit={(event) => {
          event.preventDefault();
          if (draft.name.trim() === "") return;
          void onCreate(draft).then((created) => {
            if (created !== undefined) setDraft({ name: "", color: DEFAULT_COLUMN_COLOR, icon: DEFAULT_COLUMN_ICON });
          });
        }}
      >
        <h3>{t("board.phases.newPhase")}</h3>
        <div className="phase-new__preview board-column__header">
          <ColumnIcon icon={draft.icon} color={draft.color} />
          <span>{draft.name.trim() || t("board.phases.name")}</span>
        </div>
        <input value={draft.name} aria-label={t("board.phases.newPhaseName")} placeholder={t("board.phases.newPhaseName")} onChange={(event) => setDraft({ ...draft, name: event.target.value })} />
        <input type="color" value={draft.color} aria-label={t("board.phases.color")} onChange={(event) => setDraft({ ...draft, color: event.target.value })} />
        <IconChoices value={draft.icon} t={t} onChoose={(icon) => setDraft({ ...draft, icon })} />
        <button type="submit" className="btn-primary" disabled={draft.name.trim() === ""}>
          {t("board.phases.addPhase")}
        </button>
      </form>
    </section>
  );
}
