import { useState } from "react";
import type { Translate } from "../../../shell/i18n/translator";
import { DateRangeFields } from "../../../shell/DateRangeFields";
import { PRIORITY_LABELS, getPriority } from "../../priority";
import type { BoardColumn } from "../../types";

import { BoardDialog } from "./BoardDialog";

export interface NewTaskForm {
  title: string;
  effort: string;
  columnId: string;
  startDate: string;
  dueDate: string;
}

export function CreateTaskDialog({
  columns,
  initial,
  language,
  t,
  onClose,
  onCreate,
}: {
  columns: readonly BoardColumn[];
  initial: NewTaskForm;
  language: string;
  t: Translate;
  onClose: () => void;
  onCreate: (form: NewTaskForm) => void;
}) {
  const [form, setForm] = useState(initial);
  const set = (patch: Partial<NewTaskForm>) => setForm((current) => ({ ...current, ...patch }));
  return (
    <BoardDialog title={t("board.createTask.title")} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (form.title.trim() === "" || form.columnId === "") return;
          onCreate(form);
        }}
      >
        <label>
          {t("board.detail.title")}
          <input value={form.title} autoFocus onChange={(event) => set({ title: event.target.value })} />
        </label>
        <div className="form-grid">
          <label>
            {t("board.detail.phase")}
            <select value={form.columnId} onChange={(event) => set({ columnId: event.target.value })}>
              {columns.map((column) => (
                <option key={column.id} value={column.id}>
                  {column.name}
                </option>
              ))}
            </select>
          </label>
          <label>
            {t("board.detail.priority")}
            <select value={form.effort} onChange={(event) => set({ effort: event.target.value })}>
              {PRIORITY_LABELS.map((effort) => (
                <option key={effort} value={effort}>
                  {t(getPriority(effort).labelKey)}
                </option>
              ))}
            </select>
          </label>
        </div>
        <div className="form-grid">
          <DateRangeFields
            startLabel={t("board.detail.startDate")}
            endLabel={t("board.detail.endDate")}
            start={form.startDate}
            end={form.dueDate}
            language={language}
            onStart={(startDate) => set({ startDate })}
            onEnd={(dueDate) => set({ dueDate })}
          />
        </div>
        <div className="modal-actions">
          <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
            {t("common.cancel")}
          </button>
          <button type="submit" className="modal-button" disabled={form.title.trim() === "" || form.columnId === ""}>
            {t("board.createTask.submit")}
          </button>
        </div>
      </form>
    </BoardDialog>
  );
}
