import { useMemo, useState } from "react";
import { createTranslator } from "../../shell/i18n/translator";
import { localeForLanguage } from "../../shell/i18n/language";
import { parseDateText } from "../../shell/dates";
import type { ChecklistItem, Task } from "../types";
import { buildTodoGroups, dueDateBadge } from "./todoGroups";

export interface TodoListViewProps {
  tasks: readonly Task[];
  checklistItems: readonly ChecklistItem[];
  projectNamesById: Readonly<Record<string, string>>;
  projectAccentsById: Readonly<Record<string, string>>;
  language: string;
  selectedTaskId: string | null;
  onSelectTask: (taskId: string) => void;
  onToggleChecklistItem: (itemId: string, completed: boolean) => void;
  onDeleteChecklistItem: (itemId: string) => void;
}

const MISSING_ACCENT = "#8f5bff";

/** The checklist items of the shown tasks, grouped by task and sorted by due date. */
export function TodoListView({
  tasks,
  checklistItems,
  projectNamesById,
  projectAccentsById,
  language,
  selectedTaskId,
  onSelectTask,
  onToggleChecklistItem,
  onDeleteChecklistItem,
}: TodoListViewProps) {
  const t = useMemo(() => createTranslator(language), [language]);
  const locale = localeForLanguage(language);
  const [datedOnly, setDatedOnly] = useState(false);
  const [showCompleted, setShowCompleted] = useState(false);
  const { groups, counted, anyItems } = useMemo(
    () => buildTodoGroups(tasks, checklistItems, { datedOnly, showCompleted }),
    [tasks, checklistItems, datedOnly, showCompleted],
  );
  const today = new Date();
  const done = counted.filter((item) => item.completed === 1).length;

  const formatDate = (text: string | null) => {
    const date = parseDateText(text);
    return date ? date.toLocaleDateString(locale, { day: "numeric", month: "long", year: "numeric" }) : "";
  };

  let body;
  if (!anyItems) {
    body = (
      <div className="board-todo__empty empty-panel">
        <h3>{t("board.todo.emptyTitle")}</h3>
        <p>{t("board.todo.emptyDescription")}</p>
      </div>
    );
  } else if (groups.length === 0) {
    // Either the dated filter left nothing, or every item it left is completed (and hidden).
    const noneDated = datedOnly && counted.length === 0;
    body = (
      <div className="board-todo__empty empty-panel">
        <p className="eyebrow">ToDo</p>
        <h3>{noneDated ? t("board.todo.noDated") : t("board.todo.nothingOpen")}</h3>
        <p>{noneDated ? t("board.todo.disableDated") : t("board.todo.allCompleted")}</p>
      </div>
    );
  } else {
    body = (
      <ul className="board-todo__groups">
        {groups.map(({ task, items, counted: groupCounted }) => {
          const groupDone = groupCounted.filter((item) => item.completed === 1).length;
          return (
            <li key={task.id} className={`board-todo__group${task.id === selectedTaskId ? " board-todo__group--selected" : ""}`}>
              <button type="button" className="board-todo__task" data-task-id={task.id} onClick={() => onSelectTask(task.id)}>
                <span className="board-todo__accent" style={{ background: projectAccentsById[task.projectId] ?? MISSING_ACCENT }} />
                <span className="board-todo__title">{task.title}</span>
                <span className="board-todo__workspace">{projectNamesById[task.projectId] ?? "Workspace"}</span>
                <span className="board-todo__count">
                  {groupDone}/{groupCounted.length}
                </span>
              </button>
              <ul className="board-todo__items">
                {items.map((item) => {
                  const badge = dueDateBadge(item.dueDate, today);
                  return (
                    <li key={item.id} className={`board-todo__item${item.completed ? " board-todo__item--done" : ""}`}>
                      <label className="board-todo__check">
                        <input
                          type="checkbox"
                          checked={item.completed === 1}
                          onChange={(event) => onToggleChecklistItem(item.id, event.target.checked)}
                        />
                        <span>{item.label}</span>
                      </label>
                      <span className={`board-todo__badge board-todo__badge--${badge.tone}`}>
                        {item.dueDate && <span>{formatDate(item.dueDate)}</span>}
                        {badge.noteKey && <span className="board-todo__note">{t(badge.noteKey, badge.values)}</span>}
                      </span>
                      <button
                        type="button"
                        className="board-todo__delete"
                        aria-label={t("board.todo.deleteAria", { label: item.label })}
                        onClick={() => onDeleteChecklistItem(item.id)}
                      >
                        ×
                      </button>
                    </li>
                  );
                })}
              </ul>
            </li>
          );
        })}
      </ul>
    );
  }

  return (
    <section className="board-todo">
      <header className="board-todo__header">
        <div>
          <p className="eyebrow">{t("board.todo.eyebrow")}</p>
          <h2 className="board-todo__heading">Checklist</h2>
        </div>
        <p className="board-todo__progress" aria-label={t("board.todo.completedAria", { done, total: counted.length })}>
          <strong>
            {done}/{counted.length}
          </strong>{" "}
          {t("board.todo.completed")}
        </p>
        <div className="board-todo__filters">
          <label className="board-todo__filter">
            <input type="checkbox" checked={datedOnly} onChange={(event) => setDatedOnly(event.target.checked)} />
            {t("board.todo.datedOnly")}
          </label>
          <label className="board-todo__filter">
            <input type="checkbox" checked={showCompleted} onChange={(event) => setShowCompleted(event.target.checked)} />
            {t("board.todo.showCompleted")}
          </label>
        </div>
      </header>
      {body}
    </section>
  );
}
