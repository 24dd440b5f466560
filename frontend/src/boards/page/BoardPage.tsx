import { useCallback, useEffect, useMemo, useState } from "react";
import { useShell } from "../../shell/ShellContext";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import type { SectionViewProps } from "../../shell/moduleTypes";
import { BoardView } from "../board/BoardView";
import { storedIndexForDisplayIndex } from "../board/dragOrder";
import { isArchiveColumn } from "../constants";
import { TaskDetailPanel } from "../detail/TaskDetailPanel";
import { TimelineView } from "../timeline/TimelineView";
import { TodoListView } from "../todo/TodoListView";
import { columnOwnerId, hasNextPhase, ownerColumns, workspaceTree } from "../workspaces";
import type { Task } from "../types";
import { useBoardActions } from "./boardActions";
import { selectBoard } from "./boardSelection";
import { setAggregateOrder, setHiddenChildIds, updateBoardState, useBoardState } from "./boardStore";
import { BoardHeader } from "./BoardHeader";
import { ArchiveListDialog } from "./dialogs/ArchiveListDialog";
import { CreateTaskDialog, type NewTaskForm } from "./dialogs/CreateTaskDialog";
import { CreateWorkspaceDialog } from "./dialogs/CreateWorkspaceDialog";
import { DeleteWorkspaceDialog } from "./dialogs/DeleteWorkspaceDialog";
import { AggregateOrderDialog, WorkspaceSettingsDialog } from "./dialogs/WorkspaceSettingsDialog";
import "../styles/boards.css";

type Dialog = "createWorkspace" | "createTask" | "settings" | "deleteWorkspace" | "archive" | null;

/** The board section: workspaces, the three views, the task detail and the board's dialogs. */
export default function BoardPage({ section }: SectionViewProps) {
  const shell = useShell();
  const { t, language } = useI18n();
  const actions = useBoardActions();
  const { data, loaded, loading, selectedProjectId, hiddenChildIds, aggregateOrder, selectedTaskId } = useBoardState();
  const setSelectedTaskId = useCallback((taskId: string | null) => updateBoardState({ selectedTaskId: taskId }), []);
  useEffect(() => () => updateBoardState({ selectedTaskId: null }), []);
  const [dialog, setDialog] = useState<Dialog>(null);
  const [colorPickerFor, setColorPickerFor] = useState<string | null>(null);
  const [taskFormColumn, setTaskFormColumn] = useState("");
  const [newTaskColumn, setNewTaskColumn] = useState("");

  const tree = useMemo(() => workspaceTree(data.projects), [data.projects]);
  const selection = useMemo(
    () => selectBoard(data, selectedProjectId, hiddenChildIds, aggregateOrder),
    [data, selectedProjectId, hiddenChildIds, aggregateOrder],
  );
  const projectNamesById = useMemo(() => Object.fromEntries(data.projects.map((project) => [project.id, project.name])), [data.projects]);
  const projectAccentsById = useMemo(() => Object.fromEntries(data.projects.map((project) => [project.id, project.accent])), [data.projects]);
  const selectedTask = data.tasks.find((task) => task.id === selectedTaskId) ?? null;
  const selectedTaskProject = selectedTask ? (data.projects.find((project) => project.id === selectedTask.projectId) ?? null) : null;
  const single = selection.project !== null;
  const canAdvanceTask = useCallback((task: Task) => hasNextPhase(data.columns, task), [data.columns]);

  const select = (projectId: string) => {
    updateBoardState({ selectedProjectId: projectId });
    setColorPickerFor(null);
    const project = data.projects.find((candidate) => candidate.id === projectId);
    setTaskFormColumn(project ? (ownerColumns(data.columns, columnOwnerId(project))[0]?.id ?? "") : "");
    shell.navigate(section);
  };

  const openCreateTask = (columnId: string | null) => {
    const first = selection.phases[0]?.id ?? "";
    setNewTaskColumn(columnId ?? (taskFormColumn || first));
    setDialog("createTask");
  };

  const onMoveTask = useCallback(
    (taskId: string, columnId: string, displayIndex: number) => {
      const moved = data.tasks.find((task) => task.id === taskId);
      if (!moved) return;
      const shown = selection.boardTasks.filter((task) => task.columnId === columnId);
      const all = data.tasks.filter((task) => task.columnId === columnId);
      void actions.moveTask(taskId, columnId, storedIndexForDisplayIndex(shown, all, moved, displayIndex));
    },
    [data.tasks, selection.boardTasks, actions],
  );

  const movePhase = (columnId: string, direction: -1 | 1) => {
    if (!selection.ownerId) return;
    const ids = selection.phases.map((column) => column.id);
    const index = ids.indexOf(columnId);
    const other = index + direction;
    if (index < 0 || other < 0 || other >= ids.length) return;
    [ids[index], ids[other]] = [ids[other], ids[index]];
    void actions.reorderColumns(selection.ownerId, ids);
  };

  const moveAggregateName = (name: string, direction: -1 | 1) => {
    const names = selection.phases.map((column) => column.name);
    const index = names.indexOf(name);
    const other = index + direction;
    if (index < 0 || other < 0 || other >= names.length) return;
    [names[index], names[other]] = [names[other], names[index]];
    setAggregateOrder(names);
  };

  const deleteWorkspace = async () => {
    const project = selection.project;
    if (!project) return;
    const deleted = await actions.deleteProject(project.id);
    if (!deleted) return;
    if (selectedTask && selectedTask.projectId === project.id) setSelectedTaskId(null);
    setDialog(null);
    // The reload has already moved a vanished selection to the newest workspace.
    if (selectedProjectId === project.id) shell.navigate("board");
  };

  const title = selection.isAll ? t("board.allWorkspaces") : (selection.project?.name ?? t("board.personalWorkspace"));

  let view;
  if (!loaded) {
    view = (
      <div className="board-loading empty-panel" role="status">
        <h2>{t("board.loading")}</h2>
        <p>{t("board.loadingDescription")}</p>
      </div>
    );
  } else if (section === "timeline") {
    view = (
      <TimelineView
        project={selection.project}
        tasks={selection.timelineTasks}
        projectAccentsById={projectAccentsById}
        language={language}
        selectedTaskId={selectedTaskId}
        onSelectTask={setSelectedTaskId}
      />
    );
  } else if (section === "todo") {
    view = (
      <TodoListView
        tasks={selection.todoTasks}
        checklistItems={data.checklistItems}
        projectNamesById={projectNamesById}
        projectAccentsById={projectAccentsById}
        language={language}
        selectedTaskId={selectedTaskId}
        onSelectTask={setSelectedTaskId}
        onToggleChecklistItem={(itemId, completed) => void actions.toggleChecklistItem(itemId, completed)}
        onDeleteChecklistItem={(itemId) => void actions.deleteChecklistItem(itemId)}
      />
    );
  } else {
    view = (
      <BoardView
        columns={selection.columns}
        tasks={selection.boardTasks}
        selectedTaskId={selectedTaskId}
        projectNamesById={projectNamesById}
        dragEnabled={single}
        canCreateTask={single}
        language={language}
        onSelectTask={setSelectedTaskId}
        onMoveTask={onMoveTask}
        onCreateTask={openCreateTask}
        onSetTaskPriority={(taskId, effort) => void actions.setTaskPriority(taskId, effort)}
        onAdvanceTask={(taskId) => void actions.advanceTask(taskId)}
        canAdvanceTask={canAdvanceTask}
        onOpenArchive={() => setDialog("archive")}
      />
    );
  }

  return (
    <section className="board-page" data-view={section} aria-busy={loading}>
      <BoardHeader
        t={t}
        title={title}
        section={section}
        tree={tree}
        selectedId={selectedProjectId}
        hiddenChildIds={hiddenChildIds}
        colorPickerFor={colorPickerFor}
        selectedProject={selection.project}
        onView={(next) => shell.navigate(next)}
        onSelect={select}
        onToggleColorPicker={(projectId) => setColorPickerFor((open) => (open === projectId ? null : projectId))}
        onCloseColorPicker={() => setColorPickerFor(null)}
        onChooseColor={(projectId, color) => {
          setColorPickerFor(null);
          void actions.setProjectAccent(projectId, color);
        }}
        onToggleHidden={(projectId) =>
          setHiddenChildIds(hiddenChildIds.includes(projectId) ? hiddenChildIds.filter((id) => id !== projectId) : [...hiddenChildIds, projectId])
        }
        onAddWorkspace={() => setDialog("createWorkspace")}
        onOpenSettings={() => setDialog("settings")}
      />
      <div className="board-page__view">{view}</div>

      <TaskDetailPanel
        task={selectedTask}
        project={selectedTaskProject}
        projects={tree}
        columns={data.columns}
        checklistItems={data.checklistItems}
        language={language}
        onClose={() => setSelectedTaskId(null)}
        onSave={actions.saveTask}
        onAutoSave={actions.autoSaveTask}
        onMoveToProject={({ taskId, projectId, columnId }) => actions.moveTaskToProject(taskId, projectId, columnId)}
        onAdvance={(taskId) => void actions.advanceTask(taskId)}
        onDeleteTask={(taskId) =>
          void actions.deleteTask(taskId).then((deleted) => {
            if (deleted) setSelectedTaskId(null);
          })
        }
        onAddChecklistItem={(taskId, label) => void actions.addChecklistItem(taskId, label)}
        onToggleChecklistItem={(itemId, completed) => void actions.toggleChecklistItem(itemId, completed)}
        onUpdateChecklistItemDate={(itemId, date) => void actions.setChecklistItemDate(itemId, date)}
        onDeleteChecklistItem={(itemId) => void actions.deleteChecklistItem(itemId)}
      />

      {dialog === "createWorkspace" && (
        <CreateWorkspaceDialog
          parents={tree.filter((entry) => entry.depth === 0).map((entry) => entry.project)}
          t={t}
          onClose={() => setDialog(null)}
          onCreate={(name, parent) =>
            void actions.createProject(name, parent).then((id) => {
              if (id === undefined) return;
              setDialog(null);
              updateBoardState({ selectedProjectId: id });
              setTaskFormColumn("");
              shell.navigate("board");
            })
          }
        />
      )}
      {dialog === "createTask" && selection.project && (
        <CreateTaskDialog
          columns={selection.columns}
          initial={{ title: "", effort: "Normale", columnId: newTaskColumn, startDate: "", dueDate: "" }}
          language={language}
          t={t}
          onClose={() => setDialog(null)}
          onCreate={(form: NewTaskForm) => {
            const project = selection.project!;
            setTaskFormColumn(form.columnId);
            void actions
              .createTask({ projectId: project.id, columnId: form.columnId, title: form.title, notes: "", effort: form.effort, lane: "general", startDate: form.startDate || null, dueDate: form.dueDate || null, timelineColor: null })
              .then((id) => {
                if (id === undefined) return;
                setDialog(null);
                shell.navigate("board");
              });
          }}
        />
      )}
      {dialog === "settings" && selection.isAll && (
        <AggregateOrderDialog columns={selection.phases} t={t} onClose={() => setDialog(null)} onMove={moveAggregateName} />
      )}
      {dialog === "settings" && selection.project && (
        <WorkspaceSettingsDialog
          project={selection.project}
          columns={selection.columns}
          t={t}
          onClose={() => setDialog(null)}
          onSaveSettings={(settings) => actions.updateProject({ projectId: selection.project!.id, ...settings })}
          onDelete={() => setDialog("deleteWorkspace")}
          onSave={(columnId, edit) => actions.updateColumn({ columnId, ...edit }).then((saved) => saved === true)}
          onIcon={(column, icon) => {
            if (!isArchiveColumn(column)) void actions.setColumnIcon({ columnId: column.id, name: column.name, color: column.color, icon });
          }}
          onMove={movePhase}
          onRemove={(columnId) => void actions.deleteColumn(columnId)}
          onCreate={(phase) => actions.createColumn({ projectId: selection.ownerId!, ...phase })}
        />
      )}
      {dialog === "deleteWorkspace" && <DeleteWorkspaceDialog t={t} onClose={() => setDialog("settings")} onConfirm={() => void deleteWorkspace()} />}
      {dialog === "archive" && (
        <ArchiveListDialog
          project={selection.project}
          tasks={selection.archiveTasks}
          projectNamesById={projectNamesById}
          t={t}
          onClose={() => setDialog(null)}
          onOpenTask={(taskId) => {
            setDialog(null);
            setSelectedTaskId(taskId);
          }}
        />
      )}
    </section>
  );
}
