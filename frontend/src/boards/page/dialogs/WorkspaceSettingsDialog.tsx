import { anyRowUnsaved, useUnsavedRows } from "../../../shell/unsavedRows";
import { useCloseGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import type { Translate } from "../../../shell/i18n/translator";
import type { BoardColumn, Project } from "../../types";
import { BoardDialog } from "./BoardDialog";
import { PhaseEditor, type PhaseEditorProps } from "./PhaseEditor";

export function WorkspaceSettingsDialog({
  project,
  t,
  onClose,
  onSaveSettings,
  onDelete,
  ...phaseProps
}: {
  project: Project;
  onClose: () => void;
  /** Saves the workspace's settings; an answer of false is a failure the shell reports. */
  onSaveSettings: (settings: { name: string; description: string; showInAllWorkspaces: boolean }) => Promise<unknown>;
  onDelete: () => void;
} & PhaseEditorProps) {
  // The project as stored now: a change made elsewhere shows in the settings not typed in.
  const draft = useFormDraft({ name: project.name, showInAll: project.showInAllWorkspaces }, project.id);
  const unsavedRows = useUnsavedRows();
  const guard = useCloseGuard(() => draft.hasChanges() || anyRowUnsaved(unsavedRows), onClose);
  const { name, showInAll } = draft.values;
  return (
    <BoardDialog title={t("board.workspaceSettings")} eyebrow={project.name} closeLabel={t("common.close")} onClose={guard.requestClose} wide>
      <form
        className="stack-form workspace-settings"
        onSubmit={(event) => {
          event.preventDefault();
          if (draft.current().name.trim() === "") return;
          void draft.save((values) => onSaveSettings({ name: values.name, description: project.description, showInAllWorkspaces: values.showInAll }));
        }}
      >
        <label>
          {t("board.workspaceSettings.name")}
          <input value={name} onChange={(event) => draft.set({ name: event.target.value })} />
        </label>
        <label className="workspace-settings__switch">
          <input type="checkbox" role="switch" checked={showInAll} onChange={(event) => draft.set({ showInAll: event.target.checked })} />
          <span>
            <strong>{t("board.phases.showInAll")}</strong>
            <small>{t("board.phases.showInAllDescription")}</small>
          </span>
        </label>
        <button type="submit" className="btn-primary" disabled={name.trim() === ""}>
          {t("board.phases.saveWorkspaceSettings")}
        </button>
      </form>
      <PhaseEditor t={t} unsavedRows={unsavedRows} {...phaseProps} />
      <section className="workspace-danger">
        <h3>{t("board.phases.deleteWorkspaceTitle")}</h3>
        <p>{t("board.phases.deleteWorkspaceDescription")}</p>
        <button type="button" className="modal-button modal-button--danger" onClick={onDelete}>
          {t("board.phases.deleteWorkspaceButton")}
        </button>
      </section>
      {guard.prompt}
    </BoardDialog>
  );
}

export function AggregateOrderDialog({
  columns,
  t,
  onClose,
  onMove,
}: {
  columns: readonly BoardColumn[];
  t: Translate;
  onClose: () => void;
  onMove: (name: string, direction: -1 | 1) => void;
}) {
  return (
    <BoardDialog title={t("board.reorderPhases")} closeLabel={t("common.close")} onClose={onClose}>
      <ul className="phase-list">
        {columns.map((column, index) => (
          <li key={column.id} className="phase-row phase-row--aggregate">
            <span className="phase-row__name">{column.name}</span>
            <div className="phase-row__moves">
              <button type="button" aria-label={t("board.phases.moveUp")} disabled={index === 0} onClick={() => onMove(column.name, -1)}>
                ↑
              </button>
              <button type="button" aria-label={t("board.phases.moveDown")} disabled={index === columns.length - 1} onClick={() => onMove(column.name, 1)}>
                ↓
              </button>
            </div>
          </li>
        ))}
      </ul>
      <div className="modal-actions">
        <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
          {t("common.close")}
        </button>
      </div>
    </BoardDialog>
  );
}
