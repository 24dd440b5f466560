import { useState } from "react";
import type { Translate } from "../../../shell/i18n/translator";
import { BoardDialog } from "./BoardDialog";

/** Deleting a workspace needs its keyword typed exactly (surrounding spaces aside). */
export function DeleteWorkspaceDialog({ t, onClose, onConfirm }: { t: Translate; onClose: () => void; onConfirm: () => void }) {
  const [text, setText] = useState("");
  const keyword = t("board.deleteConfirm.keyword");
  const confirmed = text.trim() === keyword;
  return (
    <BoardDialog title={t("board.deleteConfirm.title")} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form confirm-modal"
        onSubmit={(event) => {
          event.preventDefault();
          if (confirmed) onConfirm();
        }}
      >
        <label>
          {t("board.deleteConfirm.message", { keyword })}
          <input value={text} autoFocus onChange={(event) => setText(event.target.value)} />
        </label>
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--workspace-cancel" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="modal-button modal-button--workspace-delete" disabled={!confirmed}>
            {t("board.deleteConfirm.submit")}
          </button>
        </div>
      </form>
    </BoardDialog>
  );
}
