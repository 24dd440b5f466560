// @vitest-environment jsdom
import { describeDraftForm, fieldValue, heldSaves, mounted, storedRecord, typeText, wait } from "../../testing/draftTable";
import { click } from "../../testing/render";
import type { TaskFields } from "../repository";
import { testColumn, testProject, testTask } from "../testing";
import { workspaceTree } from "../workspaces";
import { TaskDetailPanel, TITLE_AUTOSAVE_MS } from "./TaskDetailPanel";

const project = testProject("p1");

describeDraftForm({
  name: "the task detail (title and priority)",
  texts: { a: ["Preparare il viaggio", "Preparare il viaggio a Roma", "Viaggio"], b: ["", "", "Alta"] },
  closing: "saves",
  create: () => {
    const stored = storedRecord(testTask("t1", { title: "Viaggio", effort: "Normale" }));
    const saves = heldSaves<TaskFields>();
    let closed = false;
    const view = mounted(() => (
      <stored.Holder>
        {(task) =>
          closed ? null : (
            <TaskDetailPanel
              task={task}
              project={project}
              projects={workspaceTree([project])}
              columns={[testColumn("todo", "p1", "Da fare", 0)]}
              checklistItems={[]}
              language="it"
              onClose={() => (closed = true)}
              onSave={() => {}}
              // The board shows an autosave at once, as its page does, and stores it later.
              onAutoSave={(fields) => {
                stored.land((current) => ({ ...current, title: fields.title, effort: fields.effort }));
                return saves.write(fields);
              }}
              onMoveToProject={() => {}}
              onAdvance={() => {}}
              onDeleteTask={() => {}}
              onAddChecklistItem={() => {}}
              onToggleChecklistItem={() => {}}
              onUpdateChecklistItemDate={() => {}}
              onDeleteChecklistItem={() => {}}
            />
          )
        }
      </stored.Holder>
    ));
    const title = () => document.querySelector(".task-detail__title");
    return {
      ...view,
      type: (_field, text) => typeText(title(), text),
      shown: (field) => (field === "a" ? fieldValue(title()) : (document.querySelector(".task-detail .priority-pill")?.textContent ?? "")),
      outside: (field, text) => stored.update((task) => (field === "a" ? { ...task, title: text } : { ...task, effort: text })),
      save: () => wait(TITLE_AUTOSAVE_MS + 30),
      finishSaves: () => saves.finish(() => {}),
      written: (field) => (field === "a" ? saves.last()?.title : saves.last()?.effort),
      close: () => click(document.querySelector(".task-detail .modal-close")),
      closed: () => closed,
    };
  },
});
