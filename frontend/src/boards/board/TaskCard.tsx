import { memo, useId } from "react";
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import type { Translate } from "../../shell/i18n/translator";
import { taskDragId } from "../constants";
import { PRIORITY_LABELS, getPriority } from "../priority";
import type { Task } from "../types";

export interface TaskCardProps {
  task: Task;
  workspaceName: string | undefined;
  selected: boolean;
  menuOpen: boolean;
  t: Translate;
  onSelect: (taskId: string) => void;
  onToggleMenu: (taskId: string) => void;
  onSetPriority: (taskId: string, effort: string) => void;
  onAdvance: (taskId: string) => void;
  /** False on the last phase: the ✓ is not shown. */
  canAdvance?: boolean;
}

/** What a card shows: title, priority pill with its menu, workspace pill and the advance button. */
export function TaskCardContent({
  task,
  workspaceName,
  menuOpen,
  t,
  onToggleMenu,
  onSetPriority,
  onAdvance,
  canAdvance = true,
  titleId,
}: Omit<TaskCardProps, "selected" | "onSelect"> & { titleId?: string }) {
  const priority = getPriority(task.effort);
  return (
    <>
      <div className="task-card__head">
        <p className="task-card__title" id={titleId}>
          {task.title}
        </p>
        {canAdvance && (
        <button
          type="button"
          className="task-card__advance"
          aria-label={t("board.advanceTask", { title: task.title })}
          title={t("board.advanceTask", { title: task.title })}
          onPointerDown={(event) => event.stopPropagation()}
          onKeyDown={(event) => event.stopPropagation()}
          onClick={(event) => {
            event.stopPropagation();
            onAdvance(task.id);
          }}
        >
          ✓
        </button>
        )}
      </div>
      <div className="task-card__pills">
        <div className="priority-menu-anchor">
          <button
            type="button"
            className={`priority-pill priority-pill--${priority.tone}`}
            aria-haspopup="menu"
            aria-expanded={menuOpen}
            onPointerDown={(event) => event.stopPropagation()}
            onKeyDown={(event) => event.stopPropagation()}
            onClick={(event) => {
              event.stopPropagation();
              onToggleMenu(task.id);
            }}
          >
            <span className="priority-pill__dot" aria-hidden="true" />
            {t(priority.labelKey)}
          </button>
          {menuOpen && (
            <div className="priority-menu" role="menu" onPointerDown={(event) => event.stopPropagation()}>
              {PRIORITY_LABELS.map((effort) => {
                const level = getPriority(effort);
                const current = level.effort === priority.effort;
                return (
                  <button
                    key={effort}
                    type="button"
                    role="menuitemradio"
                    aria-checked={current}
                    className={`priority-menu__item priority-menu__item--${level.tone}${current ? " priority-menu__item--current" : ""}`}
                    onKeyDown={(event) => event.stopPropagation()}
                    onClick={(event) => {
                      event.stopPropagation();
                      onSetPriority(task.id, effort);
                    }}
                  >
                    <span className="priority-pill__dot" aria-hidden="true" />
                    {t(level.labelKey)}
                  </button>
                );
              })}
            </div>
          )}
        </div>
        <span className="task-card__workspace">{workspaceName ?? task.lane}</span>
      </div>
    </>
  );
}

/**
 * A draggable card of the kanban board. Its own controls sit beside one button that opens the
 * task, stretched under them over the whole card, so no control is nested in another.
 */
export const BoardTaskCard = memo(function BoardTaskCard(props: TaskCardProps & { dragEnabled: boolean }) {
  const { task, selected, onSelect, dragEnabled } = props;
  const titleId = useId();
  const { setNodeRef, setActivatorNodeRef, attributes, listeners, transform, transition, isDragging } = useSortable({
    id: taskDragId(task.id),
    data: { type: "task", taskId: task.id },
    disabled: !dragEnabled,
  });
  return (
    <div
      ref={setNodeRef}
      className={`task-card${selected ? " task-card--selected" : ""}${isDragging ? " task-card--placeholder" : ""}`}
      style={{ transform: CSS.Translate.toString(transform), transition }}
      {...listeners}
      data-task-id={task.id}
      onClick={() => onSelect(task.id)}
    >
      <button type="button" ref={setActivatorNodeRef} className="task-card__open" {...attributes} aria-pressed={selected} aria-labelledby={titleId} />
      <TaskCardContent {...props} titleId={titleId} />
    </div>
  );
});
