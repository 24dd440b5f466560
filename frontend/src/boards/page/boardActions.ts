// The board page's write handlers: repository call, sync request for "kanban", reload;
// the actions shown before they are stored restore the page's copy when they fail.
import { useMemo } from "react";
import { useShell } from "../../shell/ShellContext";
import * as repository from "../repository";
import type { TaskFields, TaskFieldsWithNotes } from "../repository";
import { applyMove } from "../board/dragOrder";
import type { BoardData } from "../types";
import { BOARD_MESSAGES, RELOAD_BOARDS } from "./boardMessages";
import { patchBoardData, updateBoardState } from "./boardStore";

export type BoardActions = ReturnType<typeof useBoardActions>;

export function useBoardActions() {
  const shell = useShell();
  return useMemo(() => {
    const reload = () => shell.reload(RELOAD_BOARDS);

    /** Repository, sync request, reload; resolves to the result or undefined after a failure (shown). */
    const write = <T,>(run: () => Promise<T>, failureMessage: string) =>
      shell.runWrite({ write: run, syncModule: "kanban", after: reload, failureMessage });

    /** Shows the change at once; restores the copy when the write fails. */
    const writeShown = async (change: (data: BoardData) => BoardData, run: () => Promise<unknown>, failureMessage: string, reloadAfter: boolean) => {
      const before = patchBoardData(change);
      try {
        await shell.runWrite({ write: run, syncModule: "kanban", after: reloadAfter ? reload : undefined, failureMessage, rethrow: true });
      } catch {
        updateBoardState({ data: before });
      }
    };

    const patchTask = (taskId: string, patch: Partial<BoardData["tasks"][number]>) => (data: BoardData) => ({
      ...data,
      tasks: data.tasks.map((task) => (task.id === taskId ? { ...task, ...patch } : task)),
    });

    return {
      reload,
      createProject: (name: string, parentProjectId: string | null) =>
        write(() => repository.createProject({ name, description: "", parentProjectId }), BOARD_MESSAGES.createProject),
      createTask: (task: repository.NewTask) => write(() => repository.createTask(task), BOARD_MESSAGES.createTask),
      moveTask: (taskId: string, columnId: string, index: number) =>
        writeShown(
          (data) => ({ ...data, tasks: applyMove(data.tasks, taskId, columnId, index) }),
          () => repository.moveTask(taskId, columnId, index),
          BOARD_MESSAGES.moveTask,
          true,
        ),
      setTaskPriority: (taskId: string, effort: string) => write(() => repository.setTaskPriority(taskId, effort), BOARD_MESSAGES.priority),
      advanceTask: (taskId: string) => write(() => repository.advanceTask(taskId), BOARD_MESSAGES.advance),
      /** Rejects on failure (shown), so the detail keeps its notes unsaved. */
      saveTask: (fields: TaskFieldsWithNotes) =>
        shell.runWrite({ write: () => repository.updateTask(fields), syncModule: "kanban", after: reload, failureMessage: BOARD_MESSAGES.saveTask, rethrow: true }),
      autoSaveTask: (fields: TaskFields) =>
        writeShown(
          patchTask(fields.taskId, {
            title: fields.title.trim(),
            effort: fields.effort.trim() || "Nessuna",
            columnId: fields.columnId,
            startDate: fields.startDate,
            dueDate: fields.dueDate,
            timelineColor: fields.timelineColor,
          }),
          () => repository.updateTaskFields(fields),
          BOARD_MESSAGES.autoSave,
          false,
        ),
      moveTaskToProject: (taskId: string, projectId: string, columnId: string) =>
        writeShown(
          patchTask(taskId, { projectId, columnId }),
          () => repository.moveTaskToProject(taskId, projectId, columnId),
          BOARD_MESSAGES.moveToProject,
          true,
        ),
      deleteTask: (taskId: string) => write(() => repository.deleteTask(taskId).then(() => true), BOARD_MESSAGES.deleteTask),
      addChecklistItem: (taskId: string, label: string) =>
        write(() => repository.createChecklistItem(taskId, label), BOARD_MESSAGES.addChecklist),
      toggleChecklistItem: (itemId: string, completed: boolean) =>
        write(() => repository.setChecklistItemCompleted(itemId, completed), BOARD_MESSAGES.toggleChecklist),
      setChecklistItemDate: (itemId: string, date: string | null) =>
        write(() => repository.setChecklistItemDueDate(itemId, date), BOARD_MESSAGES.dateChecklist),
      deleteChecklistItem: (itemId: string) => write(() => repository.deleteChecklistItem(itemId), BOARD_MESSAGES.deleteChecklist),
      setProjectAccent: (projectId: string, accent: string) =>
        write(() => repository.setProjectAccent(projectId, accent), BOARD_MESSAGES.accent),
      updateProject: (update: repository.ProjectUpdate) =>
        write(() => repository.updateProject(update).then(() => true), BOARD_MESSAGES.updateProject),
      createColumn: (column: repository.NewBoardColumn) => write(() => repository.createBoardColumn(column), BOARD_MESSAGES.createColumn),
      updateColumn: (update: repository.BoardColumnUpdate) => {
        if (update.name.trim() === "") {
          shell.reportError(BOARD_MESSAGES.phaseNameRequired);
          return Promise.resolve(undefined);
        }
        return write(() => repository.updateBoardColumn(update).then(() => true), BOARD_MESSAGES.updateColumn);
      },
      setColumnIcon: (update: repository.BoardColumnUpdate) =>
        writeShown(
          (data) => ({
            ...data,
            columns: data.columns.map((column) => (column.id === update.columnId ? { ...column, icon: update.icon ?? column.icon } : column)),
          }),
          () => repository.updateBoardColumn(update),
          BOARD_MESSAGES.columnIcon,
          true,
        ),
      reorderColumns: (projectId: string, columnIds: readonly string[]) =>
        write(() => repository.reorderBoardColumns(projectId, columnIds), BOARD_MESSAGES.reorderColumns),
      deleteColumn: async (columnId: string) => {
        const deleted = await write(() => repository.deleteBoardColumn(columnId), BOARD_MESSAGES.deleteColumn);
        if (deleted === false) shell.reportError(BOARD_MESSAGES.lastColumn);
        return deleted;
      },
      deleteProject: (projectId: string) =>
        write(() => repository.deleteProject(projectId).then(() => true), BOARD_MESSAGES.deleteProject),
    };
  }, [shell]);
}
