import { memo } from "react";
import { useDroppable } from "@dnd-kit/core";
import { SortableContext, verticalListSortingStrategy } from "@dnd-kit/sortable";
import type { Translate } from "../../shell/i18n/translator";
import { useGrowingPrefix } from "../../shell/useGrowingPrefix";
import { columnDropId, isArchiveColumn, taskDragId } from "../constants";
import type { BoardColumn, Task } from "../types";
import { ColumnIcon } from "./ColumnIcon";
import { BoardTaskCard } from "./TaskCard";

export interface BoardColumnViewProps {
  column: BoardColumn;
  tasks: readonly Task[];
  highlighted: boolean;
  dragEnabled: boolean;
  canCreateTask: boolean;
  selectedTaskId: string | null;
  openMenuTaskId: string | null;
  projectNamesById: Readonly<Record<string, string>>;
  t: Translate;
  onSelectTask: (taskId: string) => void;
  onToggleMenu: (taskId: string) => void;
  onSetTaskPriority: (taskId: string, effort: string) => void;
  onAdvanceTask: (taskId: string) => void;
  canAdvanceTask?: (task: Task) => boolean;
  onCreateTask: (columnId: string) => void;
  onOpenArchive: () => void;
}

/** Cards drawn at first, and added each time the end of a column's list comes into view. */
export const CARDS_PER_PAGE = 24;

/** One phase: header with icon, name and count, then its cards (the archive: a list button). */
export const BoardColumnView = memo(function BoardColumnView({
  column,
  tasks,
  highlighted,
  dragEnabled,
  canCreateTask,
  selectedTaskId,
  openMenuTaskId,
  projectNamesById,
  t,
  onSelectTask,
  onToggleMenu,
  onSetTaskPriority,
  onAdvanceTask,
  canAdvanceTask,
  onCreateTask,
  onOpenArchive,
}: BoardColumnViewProps) {
  const { setNodeRef } = useDroppable({ id: columnDropId(column.id), data: { type: "column", columnId: column.id } });
  const archive = isArchiveColumn(column);
  const { limit, endRef, more } = useGrowingPrefix(tasks.length, CARDS_PER_PAGE);
  const shown = more ? tasks.slice(0, limit) : tasks;
  return (
    <section
      className={`board-column${highlighted ? " board-column--over" : ""}${archive ? " board-column--archive" : ""}`}
      aria-label={column.name}
      data-column-id={column.id}
    >
      <header className="board-column__header">
        <ColumnIcon icon={column.icon} color={column.color} />
        <h3 className="board-column__name">{column.name}</h3>
        <span className="board-column__count">{tasks.length}</span>
        {!archive && canCreateTask && (
          <button
            type="button"
            className="board-column__add"
            aria-label={t("board.addInPhase", { name: column.name })}
            title={t("board.addInPhase", { name: column.name })}
            onClick={() => onCreateTask(column.id)}
          >
            +
          </button>
        )}
      </header>
      <div className="board-column__cards" ref={setNodeRef}>
        {archive ? (
          <button type="button" className="board-column__archive-button" aria-label={t("board.openArchive")} onClick={onOpenArchive}>
            {t("board.showList")}
          </button>
        ) : (
          <SortableContext items={shown.map((task) => taskDragId(task.id))} strategy={verticalListSortingStrategy}>
            {shown.map((task) => (
              <BoardTaskCard
                key={task.id}
                task={task}
                workspaceName={projectNamesById[task.projectId]}
                selected={task.id === selectedTaskId}
                menuOpen={task.id === openMenuTaskId}
                dragEnabled={dragEnabled}
                t={t}
                onSelect={onSelectTask}
                onToggleMenu={onToggleMenu}
                onSetPriority={onSetTaskPriority}
                onAdvance={onAdvanceTask}
                canAdvance={canAdvanceTask ? canAdvanceTask(task) : true}
              />
            ))}
          </SortableContext>
        )}
        {!archive && more && <div className="board-column__more" ref={endRef} aria-hidden="true" />}
      </div>
      {!archive && canCreateTask && (
        <button type="button" className="board-column__footer-add" onClick={() => onCreateTask(column.id)}>
          {`+ ${t("board.addActivity")}`}
        </button>
      )}
    </section>
  );
});
