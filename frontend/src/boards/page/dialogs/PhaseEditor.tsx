import { useState } from "react";
import { useUnsavedRow, type UnsavedRows } from "../../../shell/unsavedRows";
import { useFormDraft } from "../../../shell/useFormDraft";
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
  /** Saves a phase's edit; an answer of false is a failure the shell reports. */
  onSave: (columnId: string, edit: PhaseEdit) => Promise<unknown>;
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

/** One phase: its name and colour follow the stored column where not changed here. */
function PhaseRow({
  column,
  index,
  count,
  t,
  unsavedRows,
  onSave,
  onIcon,
  onMove,
  onRemove,
}: { column: BoardColumn; index: number; count: number; unsavedRows?: UnsavedRows } & Omit<PhaseEditorProps, "columns" | "onCreate">) {
  const draft = useFormDraft(storedEdit(column), column.id);
  const edit = draft.values;
  useUnsavedRow(unsavedRows, column.id, draft.hasChanges);
  return (
    <li className={`phase-row${draft.dirty ? " phase-row--unsaved" : ""}`} data-column-id={column.id}>
      <form
        className="phase-row__form"
        onSubmit={(event) => {
          event.preventDefault();
          void draft.save((values) => onSave(column.id, values));
        }}
      >
        <label className="phase-row__swatch" style={{ background: edit.color }}>
          <ColumnIcon icon={edit.icon} color="#ffffff" />
          <input type="color" value={edit.color} aria-label={t("board.phases.color")} onChange={(event) => draft.set({ color: event.target.value })} />
        </label>
        <input className="phase-row__input" value={edit.name} aria-label={t("board.phases.name")} onChange={(event) => draft.set({ name: event.target.value })} />
        {draft.dirty && <span className="phase-row__unsaved">{t("board.phases.unsaved")}</span>}
        <div className="phase-row__moves">
          <button type="button" aria-label={t("board.phases.moveUp")} disabled={index === 0} onClick={() => onMove(column.id, -1)}>
            ↑
          </button>
          <button type="button" aria-label={t("board.phases.moveDown")} disabled={index === count - 1} onClick={() => onMove(column.id, 1)}>
            ↓
          </button>
        </div>
        <IconChoices
          value={edit.icon}
          t={t}
          onChoose={(icon) => {
            draft.set({ icon });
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
}

/** The phases of one workspace: edit, reorder, remove, and a form for a new one. */
export function PhaseEditor({ columns, t, unsavedRows, onCreate, ...rowProps }: PhaseEditorProps & { unsavedRows?: UnsavedRows }) {
  const [draft, setDraft] = useState<PhaseEdit>({ name: "", color: DEFAULT_COLUMN_COLOR, icon: DEFAULT_COLUMN_ICON });
  const phases = columns.filter((column) => !isArchiveColumn(column));

  return (
    <section className="phase-editor">
      <ul className="phase-list">
        {columns.map((column) =>
          isArchiveColumn(column) ? (
            <li key={column.id} className="phase-row phase-row--archive">
              <ColumnIcon icon={column.icon} color={column.color} />
              <span className="phase-row__name">{column.name}</span>
              <span className="phase-row__badge">{t("board.phases.system")}</span>
              <p className="phase-row__note">{t("board.phases.archivedNote")}</p>
            </li>
          ) : (
            <PhaseRow key={column.id} column={column} index={phases.indexOf(column)} count={phases.length} t={t} unsavedRows={unsavedRows} {...rowProps} />
          ),
        )}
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
