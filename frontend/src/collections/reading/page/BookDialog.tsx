import { useState, type FormEvent } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { ModalWindow } from "../../../shell/ModalWindow";
import { useCloseGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import { yearFieldText } from "../readingList";
import { ValueOptions } from "./ValueOptions";
import { NEW_READING_ITEM, READING_CATEGORIES, READING_RATINGS, READING_STATUSES, type ReadingItem, type ReadingItemInput } from "../types";

interface BookForm {
  status: string;
  title: string;
  year: string;
  rating: string;
  category: string;
}

const formOf = (book: ReadingItemInput): BookForm => ({
  status: book.status,
  title: book.title,
  year: book.readingYear === null ? "" : String(book.readingYear),
  rating: book.rating ?? "",
  category: book.category,
});

/**
 * Creates or edits a book (`item` as stored now: a change made elsewhere shows in the fields not
 * typed in, and its notes are kept); a failed save or delete leaves it open.
 */
export function BookDialog({
  item,
  onSave,
  onDelete,
  onClose,
}: {
  item: ReadingItem | null;
  onSave: (input: ReadingItemInput) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const draft = useFormDraft(formOf(item ?? NEW_READING_ITEM), item?.id ?? null);
  const { status, title, year, rating, category } = draft.values;
  const guard = useCloseGuard(draft.hasChanges, onClose);
  const [busy, setBusy] = useState(false);

  /** Runs a save or a delete; the dialog closes when it ends well, after a save unless something was typed meanwhile. */
  const run = async (work: () => Promise<unknown>, keepTyping: boolean) => {
    setBusy(true);
    try {
      await work();
      if (!keepTyping || !draft.hasChanges()) onClose();
    } catch {
      // The shell shows the message; the dialog keeps what was typed.
    } finally {
      setBusy(false);
    }
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (draft.current().title.trim() === "" || busy) return;
    void run(() =>
      draft.save((values) =>
        onSave({
          ...(item ?? NEW_READING_ITEM),
          id: item?.id ?? null,
          status: values.status,
          title: values.title,
          readingYear: values.year === "" ? null : Number(values.year),
          rating: values.rating === "" ? null : values.rating,
          category: values.category,
        }),
      ),
      true,
    );
  };

  return (
    <ModalWindow className="reading-dialog" eyebrow={t("reading.eyebrow")} title={t(item ? "reading.dialog.edit" : "reading.dialog.new")} onClose={guard.requestClose}>
      <form className="stack-form" onSubmit={submit}>
        <label>
          {t("reading.field.status")}
          <select value={status} onChange={(event) => draft.set({ status: event.target.value })}>
            <ValueOptions list={READING_STATUSES} current={status} />
          </select>
        </label>
        <label>
          {t("reading.field.title")}
          <input value={title} placeholder={t("reading.field.titlePlaceholder")} onChange={(event) => draft.set({ title: event.target.value })} data-autofocus="" />
        </label>
        <div className="form-grid">
          <label>
            {t("reading.field.year")}
            <input value={year} inputMode="numeric" placeholder="2026" onChange={(event) => draft.set({ year: yearFieldText(event.target.value) })} />
          </label>
          <label>
            {t("reading.field.rating")}
            <select value={rating} onChange={(event) => draft.set({ rating: event.target.value })}>
              <option value="">{t("reading.rating.none")}</option>
              <ValueOptions list={READING_RATINGS} current={rating} />
            </select>
          </label>
        </div>
        <label>
          {t("reading.field.category")}
          <select value={category} onChange={(event) => draft.set({ category: event.target.value })}>
            <ValueOptions list={READING_CATEGORIES} current={category} />
          </select>
        </label>
        <div className="modal-actions">
          {item && (
            <button type="button" className="modal-button modal-button--danger" disabled={busy} onClick={() => void run(() => onDelete(item.id), false)}>
              {t("common.delete")}
            </button>
          )}
          <button type="submit" className="modal-button reading-accent-button" disabled={busy || title.trim() === ""}>
            {t(item ? "reading.saveChanges" : "reading.create")}
          </button>
        </div>
      </form>
      {guard.prompt}
    </ModalWindow>
  );
}
