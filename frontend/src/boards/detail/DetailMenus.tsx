import type { Translate } from "../../shell/i18n/translator";
import { PRIORITY_LABELS, getPriority } from "../priority";
import type { BoardColumn } from "../types";
import type { WorkspaceTarget } from "../workspaces";

interface MenuProps {
  open: boolean;
  onToggle: () => void;
  t: Translate;
}

export function PhaseMenu({
  open,
  onToggle,
  t,
  phases,
  current,
  onChoose,
}: MenuProps & { phases: readonly BoardColumn[]; current: BoardColumn | undefined; onChoose: (columnId: string) => void }) {
  return (
    <div className="task-detail__menu">
      <button type="button" className="task-detail__menu-button" aria-haspopup="listbox" aria-expanded={open} onClick={onToggle}>
        {current && <span className="task-detail__dot" style={{ background: current.color }} aria-hidden="true" />}
        {current ? current.name : t("board.detail.noPhase")}
      </button>
      {open && (
        <div className="task-detail__menu-list" role="listbox" aria-label={t("board.detail.phase")}>
          {phases.map((phase) => (
            <button
              key={phase.id}
              type="button"
              role="option"
              aria-selected={phase.id === current?.id}
              className={`task-detail__menu-item${phase.id === current?.id ? " task-detail__menu-item--current" : ""}`}
              onClick={() => onChoose(phase.id)}
            >
              <span className="task-detail__dot" style={{ background: phase.color }} aria-hidden="true" />
              {phase.name}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}

export function PriorityMenu({ open, onToggle, t, effort, onChoose }: MenuProps & { effort: string; onChoose: (effort: string) => void }) {
  const level = getPriority(effort);
  return (
    <div className="task-detail__menu">
      <button type="button" className={`priority-pill priority-pill--${level.tone}`} aria-haspopup="listbox" aria-expanded={open} onClick={onToggle}>
        <span className="priority-pill__dot" aria-hidden="true" />
        {t(level.labelKey)}
      </button>
      {open && (
        <div className="task-detail__menu-list" role="listbox" aria-label={t("board.detail.priority")}>
          {PRIORITY_LABELS.map((choice) => {
            const option = getPriority(choice);
            return (
              <button
                key={choice}
                type="button"
                role="option"
                aria-selected={option.effort === level.effort}
                className={`task-detail__menu-item priority-menu__item--${option.tone}${option.effort === level.effort ? " task-detail__menu-item--current" : ""}`}
                onClick={() => onChoose(choice)}
              >
                <span className="priority-pill__dot" aria-hidden="true" />
                {t(option.labelKey)}
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}

export function WorkspaceMenu({
  open,
  onToggle,
  t,
  label,
  accent,
  targets,
  currentProjectId,
  currentColumnId,
  onChoose,
}: MenuProps & {
  label: string;
  accent: string;
  targets: readonly WorkspaceTarget[];
  currentProjectId: string;
  currentColumnId: string;
  onChoose: (target: WorkspaceTarget) => void;
}) {
  return (
    <div className="task-detail__menu">
      <button type="button" className="task-detail__menu-button" aria-haspopup="listbox" aria-expanded={open} onClick={onToggle}>
        <span className="task-detail__dot" style={{ background: accent }} aria-hidden="true" />
        {label}
      </button>
      {open && (
        <div className="task-detail__menu-list" role="listbox" aria-label={t("board.detail.workspace")}>
          {targets.map((target) => {
            const note =
              target.column === null
                ? t("board.detail.noPhaseShort")
                : target.column.id === currentColumnId
                  ? t("board.detail.samePhase")
                  : target.column.name;
            return (
              <button
                key={target.project.id}
                type="button"
                role="option"
                aria-selected={target.project.id === currentProjectId}
                disabled={target.column === null}
                className={`task-detail__menu-item workspace-option${target.project.id === currentProjectId ? " task-detail__menu-item--current" : ""}`}
                style={{ paddingLeft: `${0.72 + 1.1 * target.depth}rem` }}
                onClick={() => onChoose(target)}
              >
                <span className="task-detail__dot" style={{ background: target.project.accent }} aria-hidden="true" />
                <span className="workspace-option__name">{target.project.name}</span>
                <span className="workspace-option__phase">{note}</span>
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
