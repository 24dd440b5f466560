import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { filterReadingItems, NO_FILTERS, readingCounts, readingYears, type ReadingFilters, type TitleOrder, type YearOrder } from "../readingList";
import { readingStore } from "../store";
import { NEW_READING_ITEM, READING_CATEGORIES, READING_RATINGS, READING_STATUSES, valueLabelKey, type ReadingItem } from "../types";
import { BookDialog } from "./BookDialog";
import { NotesDialog } from "./NotesDialog";
import { useReadingActions } from "./readingActions";
import { ValueOptions } from "./ValueOptions";
import "../styles/reading.css";

const YEAR_ORDERS: readonly YearOrder[] = ["none", "asc", "desc"];
const TITLE_ORDERS: readonly TitleOrder[] = ["default", "az", "za"];

export default function ReadingPage() {
  const { t, locale } = useI18n();
  const { items, loaded } = readingStore.use();
  const actions = useReadingActions();
  const [filters, setFilters] = useState<ReadingFilters>(NO_FILTERS);
  const [editing, setEditing] = useState<ReadingItem | null | undefined>(undefined);
  const [notesOf, setNotesOf] = useState<ReadingItem | null>(null);

  const counts = readingCounts(items);
  const years = readingYears(items);
  const list = filterReadingItems(items, filters, locale);
  const setFilter = (patch: Partial<ReadingFilters>) => setFilters({ ...filters, ...patch });

  const notesLine = (item: ReadingItem) => {
    if (item.notes.length > 0) return t("reading.notesCount", { count: item.notes.length });
    return item.summary.trim() !== "" ? t("reading.summaryPresent") : t("reading.noNotes");
  };

  return (
    <div className="reading-page" aria-busy={!loaded}>
      <header className="reading-hero">
        <div>
          <p className="eyebrow">{t("reading.eyebrow")}</p>
          <h1>{t("reading.title")}</h1>
        </div>
        <button type="button" className="modal-button reading-accent-button" onClick={() => setEditing(null)}>
          {t("reading.add")}
        </button>
      </header>

      <dl className="reading-counts" aria-label={t("reading.summary")}>
        {(
          [
            ["reading.count.total", counts.total],
            ["reading.count.read", counts.read],
            ["reading.count.inProgress", counts.inProgress],
            ["reading.count.toBuy", counts.toBuy],
          ] as const
        ).map(([key, value]) => (
          <div key={key} className="reading-count">
            <dt>{t(key)}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>

      <div className="reading-filters">
        <label>
          {t("reading.filter.status")}
          <select value={filters.status ?? ""} onChange={(event) => setFilter({ status: event.target.value || null })}>
            <option value="">{t("reading.filter.allStatuses")}</option>
            <ValueOptions list={READING_STATUSES} />
          </select>
        </label>
        <label>
          {t("reading.filter.year")}
          <select value={filters.year ?? ""} onChange={(event) => setFilter({ year: event.target.value === "" ? null : Number(event.target.value) })}>
            <option value="">{t("reading.filter.allYears")}</option>
            {years.map((year) => (
              <option key={year} value={year}>
                {year}
              </option>
            ))}
          </select>
        </label>
        <label>
          {t("reading.filter.yearOrder")}
          <select value={filters.yearOrder} onChange={(event) => setFilter({ yearOrder: event.target.value as YearOrder })}>
            {YEAR_ORDERS.map((order) => (
              <option key={order} value={order}>
                {t(`reading.filter.yearOrder.${order}`)}
              </option>
            ))}
          </select>
        </label>
        <label>
          {t("reading.filter.titleOrder")}
          <select value={filters.titleOrder} onChange={(event) => setFilter({ titleOrder: event.target.value as TitleOrder })}>
            {TITLE_ORDERS.map((order) => (
              <option key={order} value={order}>
                {t(`reading.filter.titleOrder.${order}`)}
              </option>
            ))}
          </select>
        </label>
      </div>

      {list.length === 0 ? (
        <div className="empty-panel reading-empty">
          <strong>{t("reading.empty.title")}</strong>
          <p>{t("reading.empty.hint")}</p>
        </div>
      ) : (
        <ul className="reading-list">
          {list.map((item) => (
            <li key={item.id} className="reading-row" data-status={item.status}>
              <button type="button" className="reading-row__main" onClick={() => setEditing(item)}>
                <span className="reading-status">{t(valueLabelKey(READING_STATUSES, item.status))}</span>
                <strong className="reading-row__title">{item.title}</strong>
                <span className="reading-row__meta">
                  {t(valueLabelKey(READING_CATEGORIES, item.category))} · {item.readingYear ?? t("reading.noYear")}
                </span>
                <span className="reading-row__meta">{item.rating === null ? t("reading.noRating") : t(valueLabelKey(READING_RATINGS, item.rating))}</span>
                <span className="reading-row__notes">{notesLine(item)}</span>
              </button>
              <button type="button" className="reading-row__notes-button" onClick={() => setNotesOf(item)}>
                {t("reading.notesButton")}
              </button>
            </li>
          ))}
        </ul>
      )}

      {editing !== undefined && (
        <BookDialog item={editing} initial={editing ?? NEW_READING_ITEM} onSave={actions.save} onDelete={actions.delete} onClose={() => setEditing(undefined)} />
      )}
      {notesOf && <NotesDialog item={notesOf} onSave={actions.save} onClose={() => setNotesOf(null)} />}
    </div>
  );
}
