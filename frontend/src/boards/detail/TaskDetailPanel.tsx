import { useEffect, useMemo, useRef, useState } from "react";
import { ModalPortal } from "../../shell/ModalPortal";
import { createTranslator } from "../../shell/i18n/translator";
import { localeForLanguage } from "../../shell/i18n/language";
import { normalizeHexColor } from "../colors";
import { DateRangeFields } from "../../shell/DateRangeFields";
import { parseDateText } from "../../shell/dates";
import type { TaskFields, TaskFieldsWithNotes } from "../repository";
import type { BoardColumn, ChecklistItem, Project, Task } from "../types";
import { columnOwnerId, ownerColumns, workspaceTargets, type TreeProject } from "../workspaces";
import { PhaseMenu, PriorityMenu, WorkspaceMenu } from "./DetailMenus";
import { NotesEditor } from "./NotesEditor";
import { sanitizeNotesHtml } from "./sanitizeNotesHtml";
import { TaskChecklist } from "./TaskChecklist";
import { useFormDraft } from "../../shell/useFormDraft";

export interface TaskDetailPanelProps {
  task: Task | null;
  project: Project | null;
  projects: readonly TreeProject[];
  columns: readonly BoardColumn[];
  checklistItems: readonly ChecklistItem[];
  language: string;
  onClose: () => void;
  onSave: (fields: TaskFieldsWithNotes) => Promise<unknown> | void;
  onAutoSave: (fields: TaskFields) => Promise<unknown> | void;
  onMoveToProject: (move: { taskId: string; projectId: string; columnId: string }) => Promise<unknown> | void;
  onAdvance: (taskId: string) => void;
  onDeleteTask: (taskId: string) => void;
  onAddChecklistItem: (taskId: string, label: string) => void;
  onToggleChecklistItem: (itemId: string, completed: boolean) => void;
  onUpdateChecklistItemDate: (itemId: string, date: string | null) => void;
  onDeleteChecklistItem: (itemId: string) => void;
}

export const TITLE_AUTOSAVE_MS = 420;
const FALLBACK_COLOR = "#5e6bff";

/** The fields that save themselves; the notes live in their editor and save on request. */
interface Form {
  title: string;
  effort: string;
  columnId: string;
  startDate: string;
  dueDate: string;
  timelineColor: string;
}

type Menu = "phase" | "priority" | "workspace" | null;

function formOf(task: Task): Form {
  return {
    title: task.title,
    effort: task.effort,
    columnId: task.columnId,
    startDate: task.startDate ?? "",
    dueDate: task.dueDate ?? "",
    timelineColor: task.timelineColor ?? "",
  };
}

function fieldsOf(taskId: string, form: Form, taskColumnId: string): TaskFields {
  return {
    taskId,
    title: form.title,
    effort: form.effort,
    columnId: form.columnId || taskColumnId,
    startDate: form.startDate || null,
    dueDate: form.dueDate || null,
    timelineColor: form.timelineColor || null,
  };
}

/** The modal editor of one task. Its fields save themselves; the notes on request or on closing. */
export function TaskDetailPanel(props: TaskDetailPanelProps) {
  const { task, project } = props;
  if (!task || !project) return null;
  return <OpenTaskDetail {...props} task={task} project={project} />;
}

function OpenTaskDetail({
  task,
  project,
  projects,
  columns,
  checklistItems,
  language,
  onClose,
  onSave,
  onAutoSave,
  onMoveToProject,
  onAdvance,
  onDeleteTask,
  onAddChecklistItem,
  onToggleChecklistItem,
  onUpdateChecklistItemDate,
  onDeleteChecklistItem,
}: TaskDetailPanelProps & { task: Task; project: Project }) {
  const t = useMemo(() => createTranslator(language), [language]);
  const locale = localeForLanguage(language);
  // The stored task's fields follow it (a drag, a move, a sync) wherever nothing is typed.
  const draft = useFormDraft(formOf(task), task.id);
  const form = draft.values;
  const [notes, setNotes] = useState(task.notes);
  const [menu, setMenu] = useState<Menu>(null);
  const taskRef = useRef(task);
  taskRef.current = task;
  const notesRef = useRef(notes);
  notesRef.current = notes;
  const savedNotes = useRef(task.notes);
  const titleTimer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const cancelTitleSave = () => {
    if (titleTimer.current !== null) clearTimeout(titleTimer.current);
    titleTimer.current = null;
  };

  // Another task: its notes, closed menus, no title waiting.
  useEffect(() => {
    setNotes(task.notes);
    setMenu(null);
    savedNotes.current = task.notes;
    cancelTitleSave();
    // eslint-disable-next-line react-hooks/exhaustive-deps -- resets only for another task; the same task's updates must not wipe the notes
  }, [task.id]);

  useEffect(() => cancelTitleSave, []);

  /** Saves the fields as they are now (typing during the save stays a change). */
  const autoSave = () => {
    const current = taskRef.current;
    void draft.save((values) => Promise.resolve(onAutoSave(fieldsOf(current.id, values, current.columnId))));
  };
  const titlePending = () => draft.isTouched("title") && draft.current().title.trim() !== "";

  const change = (patch: Partial<Form>) => {
    draft.set(patch);
    setMenu(null);
    autoSave();
  };

  const typeTitle = (title: string) => {
    draft.set({ title });
    cancelTitleSave();
    titleTimer.current = setTimeout(() => {
      titleTimer.current = null;
      if (titlePending()) autoSave();
    }, TITLE_AUTOSAVE_MS);
  };

  const saveNotes = () => {
    cancelTitleSave();
    const current = taskRef.current;
    const cleaned = sanitizeNotesHtml(notesRef.current);
    const before = savedNotes.current;
    savedNotes.current = cleaned;
    draft
      .save((values) => {
        const fields = fieldsOf(current.id, values, current.columnId);
        if (fields.title.trim() === "") fields.title = current.title;
        return Promise.resolve(onSave({ ...fields, notes: cleaned }));
      })
      .catch(() => {
        // The board page shows the failure; the notes count as unsaved again.
        if (savedNotes.current === cleaned) savedNotes.current = before;
      });
  };

  const close = () => {
    cancelTitleSave();
    const notesChanged = notesRef.current !== savedNotes.current && sanitizeNotesHtml(notesRef.current) !== sanitizeNotesHtml(savedNotes.current);
    if (notesChanged) saveNotes();
    else if (titlePending()) autoSave();
    onClose();
  };

  const ownerId = columnOwnerId(project);
  const phases = ownerColumns(columns, ownerId);
  const currentColumnId = form.columnId || task.columnId;
  const currentPhase = phases.find((phase) => phase.id === currentColumnId);
  const nextPhase = currentPhase ? phases[phases.indexOf(currentPhase) + 1] : undefined;
  const targets = workspaceTargets(projects, columns, ownerId, currentColumnId);
  const items = checklistItems.filter((item) => item.taskId === task.id).sort((a, b) => a.position - b.position);
  const formatWindowDate = (text: string) =>
    parseDateText(text)?.toLocaleDateString(locale, { dateStyle: "medium" }) ?? t("board.detail.undefinedDate");
  const colorValue = normalizeHexColor(form.timelineColor || project.accent || FALLBACK_COLOR);
  const toggle = (which: Exclude<Menu, null>) => setMenu((open) => (open === which ? null : which));

  return (
    <ModalPortal className="modal-backdrop task-detail-backdrop" onClose={close} onMouseDown={(event) => event.target === event.currentTarget && close()}>
      <form
        className="modal-card modal-card--board task-detail"
        role="dialog"
        aria-modal="true"
        aria-label={form.title || task.title}
        onSubmit={(event) => {
          event.preventDefault();
          saveNotes();
        }}
        onKeyDown={(event) => {
          // Escape closes an open menu before the panel.
          if (event.key === "Escape" && menu !== null) {
            event.preventDefault();
            setMenu(null);
          }
        }}
      >
        <header className="modal-card__header task-detail__header">
          <input
            className="task-detail__title"
            value={form.title}
            aria-label={t("board.detail.title")}
            placeholder={t("board.detail.title")}
            onChange={(event) => typeTitle(event.target.value)}
          />
          <button type="button" className="modal-close" aria-label={t("common.close")} onClick={close}>
            ×
          </button>
        </header>

        <div className="task-detail__fields">
          <div className="task-detail__field">
            <span className="task-detail__label">{t("board.detail.phase")}</span>
            <div className="task-detail__row">
              <PhaseMenu open={menu === "phase"} onToggle={() => toggle("phase")} t={t} phases={phases} current={currentPhase} onChoose={(columnId) => change({ columnId })} />
              {nextPhase && (
                <button
                  type="button"
                  className="task-detail__advance"
                  aria-label={t("board.detail.advanceToPhase", { title: task.title, phase: nextPhase.name })}
                  title={t("board.detail.advanceToPhase", { title: task.title, phase: nextPhase.name })}
                  onClick={() => onAdvance(task.id)}
                >
                  ✓
                </button>
              )}
            </div>
          </div>
          <div className="task-detail__field">
            <span className="task-detail__label">{t("board.detail.priority")}</span>
            <PriorityMenu open={menu === "priority"} onToggle={() => toggle("priority")} t={t} effort={form.effort} onChoose={(effort) => change({ effort })} />
          </div>
          <div className="task-detail__field">
            <span className="task-detail__label">{t("board.detail.workspace")}</span>
            <WorkspaceMenu
              open={menu === "workspace"}
              onToggle={() => toggle("workspace")}
              t={t}
              label={project.name}
              accent={project.accent}
              targets={targets}
              currentProjectId={project.id}
              currentColumnId={currentColumnId}
              onChoose={(target) => {
                setMenu(null);
                if (target.project.id === project.id || target.column === null) return;
                const columnId = target.column.id;
                draft.set({ columnId });
                void draft.save(() => Promise.resolve(onMoveToProject({ taskId: task.id, projectId: target.project.id, columnId })));
              }}
            />
          </div>
          <div className="task-detail__dates">
            <DateRangeFields
              startLabel={t("board.detail.startDate")}
              endLabel={t("board.detail.endDate")}
              start={form.startDate}
              end={form.dueDate}
              language={language}
              onStart={(startDate) => change({ startDate })}
              onEnd={(dueDate) => change({ dueDate })}
            />
          </div>
          <p className="task-detail__window">
            <span className="task-detail__label">{t("board.detail.timeWindow")}</span>{" "}
            {formatWindowDate(form.startDate)} - {formatWindowDate(form.dueDate)}
          </p>
          <div className="task-detail__field task-detail__color">
            <label className="task-detail__label" htmlFor={`timeline-color-${task.id}`}>
              {t("board.detail.timelineColor")}
            </label>
            <input id={`timeline-color-${task.id}`} type="color" value={colorValue} onChange={(event) => change({ timelineColor: event.target.value })} />
            <button type="button" className="btn-secondary" onClick={() => change({ timelineColor: "" })}>
              {t("board.detail.useWorkspaceColor")}
            </button>
          </div>
        </div>

        <section className="task-detail__notes">
          <h3 className="task-detail__label">{t("board.detail.description")}</h3>
          <NotesEditor
            documentKey={task.id}
            initialHtml={task.notes}
            placeholder={t("board.detail.descriptionPlaceholder")}
            t={t}
            onChange={setNotes}
          />
          <button type="submit" className="btn-primary task-detail__save">
            {t("board.detail.saveDescription")}
          </button>
        </section>

        <TaskChecklist
          items={items}
          language={language}
          t={t}
          onAdd={(label) => onAddChecklistItem(task.id, label)}
          onToggle={onToggleChecklistItem}
          onDate={onUpdateChecklistItemDate}
          onDelete={onDeleteChecklistItem}
        />

        <div className="modal-actions task-detail__actions">
          <button type="button" className="modal-button modal-button--danger" onClick={() => onDeleteTask(task.id)}>
            {t("common.delete")}
          </button>
          <button type="button" className="modal-button modal-button--neutral" onClick={close}>
            {t("common.close")}
          </button>
        </div>
      </form>
    </ModalPortal>
  );
}
