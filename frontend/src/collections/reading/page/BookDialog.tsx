import { useState, type FormEvent } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { ModalWindow } from "../../../shell/ModalWindow";
import { yearFieldText } from "../readingList";
import { ValueOptions } from "./ValueOptions";
import { READING_CATEGORIES, READING_RATINGS, READING_STATUSES, type ReadingItem, type ReadingItemInput } from "../types";

/** Creates or edits a book; a failed save or delete leaves it open. */
export function BookDialog({
  item,
  initial,
  onSave,
  onDelete,
  onClose,
}: {
  item: ReadingItem | null;
  initial: ReadingItemInput;
  onSave: (input: ReadingItemInput) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const [status, setStatus] = useState(initial.status);
  const [title, setTitle] = useState(initial.title);
  const [year, setYear] = useState(initial.readingYear === null ? "" : String(initial.readingYear));
  const [rating, setRating] = useState(initial.rating ?? "");
  const [category, setCategory] = useState(initial.category);
  const [busy, setBusy] = useState(false);

  const run = async (work: () => Promise<unknown>) => {
    setBusy(true);
    try {
      await work();
      onClose();
    } catch {
      // The shell shows the message; the dialog keeps what was typed.
    } finally {
      setBusy(false);
    }
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (title.trim() === "" || busy) return;
    void run(() =>
      onSave({
        ...initial,
        id: item?.id ?? null,
        status,
        title,
        readingYear: year === "" ? null : Number(year),
        rating: rating === "" ? null : rating,
        category,
      }),
    );
  };

  return (
    <ModalWindow className="reading-dialog" eyebrow={t("reading.eyebrow")} title={t(item ? "reading.dialog.edit" : "reading.dialog.new")} onClose={onClose}>
      <form className="stack-form" onSubmit={submit}>
        <label>
          {t("reading.field.status")}
          <select value={status} onChange={(event) => setStatus(event.target.value)}>
            <ValueOptions list={READING_STATUSES} current={status} />
          </select>
        </label>
        <label>
          {t("reading.field.title")}
          <input value={title} placeholder={t("reading.field.titlePlaceholder")} onChange={(event) => setTitle(event.target.value)} data-autofocus="" />
        </label>
        <div className="form-grid">
          <label>
            {t("reading.field.year")}
            <input value={year} inputMode="numeric" placeholder="2026" onChange={(event) => setYear(yearFieldText(event.target.value))} />
          </label>
          <label>
            {t("reading.field.rating")}
            <select value={rating} onChange={(event) => setRating(event.target.value)}>
              <option value="">{t("reading.rating.none")}</option>
              <ValueOptions list={READING_RATINGS} current={rating} />
            </select>
          </label>
        </div>
        <label>
          {t("reading.field.category")}
          <select value={category} onChange={(event) => setCategory(event.target.value)}>
            <ValueOptions list={READING_CATEGORIES} current={category} />
          </select>
        </label>
        <div className="modal-actions">
          {item && (
            <button type="button" className="modal-button modal-button--danger" disabled={busy} onClick={() => void run(() => onDelete(item.id))}>
              {t("common.delete")}
            </button>
          )}
          <button type="submit" className="modal-button reading-accent-button" disabled={busy || title.trim() === ""}>
            {t(item ? "reading.saveChanges" : "reading.create")}
          </button>
        </div>
      </form>
    </ModalWindow>
  );
}
