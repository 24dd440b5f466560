import { memo } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useGrowingPrefix } from "../../../shell/useGrowingPrefix";
import { READING_CATEGORIES, READING_RATINGS, READING_STATUSES, valueLabelKey, type ReadingItem } from "../types";

/** Rows drawn at first, and added each time the end of the list comes near view. */
export const READING_ROWS_PER_PAGE = 60;

/** The books that pass the filters; a long library is drawn a page at a time as it is scrolled. */
export const ReadingList = memo(function ReadingList({
  items,
  onOpen,
  onOpenNotes,
}: {
  items: readonly ReadingItem[];
  onOpen: (item: ReadingItem) => void;
  onOpenNotes: (item: ReadingItem) => void;
}) {
  const { t } = useI18n();
  const { limit, endRef, more } = useGrowingPrefix(items.length, READING_ROWS_PER_PAGE, "page");
  const shown = more ? items.slice(0, limit) : items;
  const notesLine = (item: ReadingItem) => {
    if (item.notes.length > 0) return t("reading.notesCount", { count: item.notes.length });
    return item.summary.trim() !== "" ? t("reading.summaryPresent") : t("reading.noNotes");
  };
  return (
    <>
      <ul className="reading-list">
        {shown.map((item) => (
          <li key={item.id} className="reading-row" data-status={item.status}>
            <button type="button" className="reading-row__main" onClick={() => onOpen(item)}>
              <span className="reading-status">{t(valueLabelKey(READING_STATUSES, item.status))}</span>
              <strong className="reading-row__title">{item.title}</strong>
              <span className="reading-row__meta">
                {t(valueLabelKey(READING_CATEGORIES, item.category))} · {item.readingYear ?? t("reading.noYear")}
              </span>
              <span className="reading-row__meta">{item.rating === null ? t("reading.noRating") : t(valueLabelKey(READING_RATINGS, item.rating))}</span>
              <span className="reading-row__notes">{notesLine(item)}</span>
            </button>
            <button type="button" className="reading-row__notes-button" onClick={() => onOpenNotes(item)}>
              {t("reading.notesButton")}
            </button>
          </li>
        ))}
      </ul>
      {more && <div className="reading-list__more" ref={endRef} aria-hidden="true" />}
    </>
  );
});
