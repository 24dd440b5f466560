import { useState } from "react";
import type { Translate } from "../../../shell/i18n/translator";
import type { Project } from "../../types";
import { BoardDialog } from "./BoardDialog";

export function CreateWorkspaceDialog({
  parents,
  t,
  onClose,
  onCreate,
}: {
  parents: readonly Project[];
  t: Translate;
  onClose: () => void;
  onCreate: (name: string, parentProjectId: string | null) => void;
}) {
  const [name, setName] = useState("");
  const [parent, setParent] = useState("");
  return (
    <BoardDialog title={t("board.createWorkspace.title")} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (name.trim() === "") return;
          onCreate(name, parent || null);
        }}
      >
        <label>
          {t("board.createWorkspace.name")}
          <input value={name} autoFocus onChange={(event) => setName(event.target.value)} />
        </label>
        <label>
          {t("board.createWorkspace.parent")}
          <select value={parent} onChange={(event) => setParent(event.target.value)}>
            <option value="">{t("board.createWorkspace.noParent")}</option>
            {parents.map((project) => (
              <option key={project.id} value={project.id}>
                {project.name}
              </option>
            ))}
          </select>
        </label>
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="modal-button" disabled={name.trim() === ""}>
            {t("board.createWorkspace")}
          </button>
        </div>
      </form>
    </BoardDialog>
  );
}
