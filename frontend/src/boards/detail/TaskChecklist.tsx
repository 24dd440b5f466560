import { useState } from "react";
import type { Translate } from "../../shell/i18n/translator";
import { DatePicker } from "../../shell/DatePicker";
import type { ChecklistItem } from "../types";

export interface TaskChecklistProps {
  items: readonly ChecklistItem[];
  language: string;
  t: Translate;
  onAdd: (label: string) => void;
  onToggle: (itemId: string, completed: boolean) => void;
  onDate: (itemId: string, date: string | null) => void;
  onDelete: (itemId: string) => void;
}

/** The task's checklist with completed/total, per-item dates and an input for new items. */
export function TaskChecklist({ items, language, t, onAdd, onToggle, onDate, onDelete }: TaskChecklistProps) {
  const [text, setText] = useState("");
  const done = items.filter((item) => item.completed === 1).length;
  const add = () => {
    if (text.trim() === "") return;
    onAdd(text);
    setText("");
  };
  return (
    <section className="task-checklist" aria-label={t("board.detail.checklist")}>
      <header className="task-checklist__header">
        <h3>{t("board.detail.checklist")}</h3>
        <span className="task-checklist__count">
          {done}/{items.length}
        </span>
      </header>
      {items.length === 0 ? (
        <p className="task-checklist__empty">{t("board.detail.emptyChecklist")}</p>
      ) : (
        <ul className="task-checklist__items">
          {items.map((item) => (
            <li key={item.id} className={`task-checklist__item${item.completed ? " task-checklist__item--done" : ""}`} data-item-id={item.id}>
              <label className="task-checklist__check">
                <input type="checkbox" checked={item.completed === 1} onChange={(event) => onToggle(item.id, event.target.checked)} />
                <span>{item.label}</span>
              </label>
              <DatePicker compact language={language} value={item.dueDate ?? ""} onChange={(value) => onDate(item.id, value === "" ? null : value)} />
              <button type="button" className="task-checklist__delete" aria-label={`${t("common.delete")} ${item.label}`} onClick={() => onDelete(item.id)}>
                ×
              </button>
            </li>
          ))}
        </ul>
      )}
      <div className="task-checklist__add">
        <input
          type="text"
          value={text}
          placeholder={t("board.detail.addChecklistPlaceholder")}
          aria-label={t("board.detail.addChecklistPlaceholder")}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              add();
            }
          }}
        />
        <button type="button" className="btn-secondary" onClick={add}>
          {t("common.add")}
        </button>
      </div>
    </section>
  );
}
