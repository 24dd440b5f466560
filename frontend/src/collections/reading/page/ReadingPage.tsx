import { useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { filterReadingItems, NO_FILTERS, readingCounts, readingYears, type ReadingFilters, type TitleOrder, type YearOrder } from "../readingList";
import { readingStore } from "../store";
import { READING_STATUSES, type ReadingItem } from "../types";
import { BookDialog } from "./BookDialog";
import { NotesDialog } from "./NotesDialog";
import { ReadingList } from "./ReadingList";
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

  // Worked out once per change of the books, not at every opening of a dialog.
  const counts = useMemo(() => readingCounts(items), [items]);
  const years = useMemo(() => readingYears(items), [items]);
  const list = useMemo(() => filterReadingItems(items, filters, locale), [items, filters, locale]);
  const setFilter = (patch: Partial<ReadingFilters>) => setFilters({ ...filters, ...patch });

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
        <ReadingList items={list} onOpen={setEditing} onOpenNotes={setNotesOf} />
      )}

      {editing !== undefined && (
        <BookDialog
          item={editing && (items.find((item) => item.id === editing.id) ?? editing)}
          onSave={actions.save}
          onDelete={actions.delete}
          onClose={() => setEditing(undefined)}
        />
      )}
      {notesOf && <NotesDialog item={items.find((item) => item.id === notesOf.id) ?? notesOf} onSave={actions.save} onClose={() => setNotesOf(null)} />}
    </div>
  );
}
