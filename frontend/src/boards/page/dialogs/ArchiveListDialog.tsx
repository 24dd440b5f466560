import type { Translate } from "../../../shell/i18n/translator";
import type { Project, Task } from "../../types";
import { BoardDialog } from "./BoardDialog";

export function ArchiveListDialog({
  project,
  tasks,
  projectNamesById,
  t,
  onClose,
  onOpenTask,
}: {
  project: Project | null;
  tasks: readonly Task[];
  projectNamesById: Readonly<Record<string, string>>;
  t: Translate;
  onClose: () => void;
  onOpenTask: (taskId: string) => void;
}) {
  const title = project ? `Archiviati · ${project.name}` : "Archiviati di tutti i workspace";
  return (
    <BoardDialog eyebrow="Archivio" title={title} closeLabel={t("common.close")} onClose={onClose}>
      {tasks.length === 0 ? (
        <div className="archive-empty empty-panel">
          <h3>Nessun archiviato</h3>
          <p>Gli eventi che finiscono in Archiviato compariranno qui.</p>
        </div>
      ) : (
        <ul className="archive-list">
          {tasks.map((task) => (
            <li key={task.id}>
              <button type="button" className="archive-list__row" data-task-id={task.id} onClick={() => onOpenTask(task.id)}>
                <span className="archive-list__title">{task.title}</span>
                <span className="archive-list__workspace">{projectNamesById[task.projectId] ?? "Workspace"}</span>
                <span className="archive-list__date">{task.dueDate ?? "Senza data"}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </BoardDialog>
  );
}
