import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { Popover } from "./Popover";
import { createTranslator } from "./i18n/translator";
import { localeForLanguage } from "./i18n/language";
import { addDays, dateText, parseDateText, todayText } from "./dates";
import "./datepicker.css";

export interface DatePickerProps {
  label?: string;
  /** YYYY-MM-DD, or empty. */
  value: string;
  /** A date text, or "" when the date is removed. */
  onChange: (value: string) => void;
  compact?: boolean;
  placeholder?: string;
  className?: string;
  language?: string;
  /** Earliest and latest day that can be chosen (YYYY-MM-DD); days outside are disabled. */
  min?: string;
  max?: string;
}

const WEEKDAY_INITIALS: Readonly<Record<string, readonly string[]>> = {
  it: ["L", "M", "M", "G", "V", "S", "D"],
  en: ["M", "T", "W", "T", "F", "S", "S"],
};

/** The 42 days shown for a month: from the Monday on or before its first day. */
export function monthGrid(year: number, month: number): Date[] {
  const first = new Date(year, month, 1);
  const start = addDays(first, -((first.getDay() + 6) % 7));
  return Array.from({ length: 42 }, (_, index) => addDays(start, index));
}

function monthOf(value: string): { year: number; month: number } {
  const date = parseDateText(value) ?? new Date();
  return { year: date.getFullYear(), month: date.getMonth() };
}

/** The same day of another month, kept within that month's length. */
function shiftMonths(date: Date, months: number): Date {
  const last = new Date(date.getFullYear(), date.getMonth() + months + 1, 0).getDate();
  return new Date(date.getFullYear(), date.getMonth() + months, Math.min(date.getDate(), last));
}

/** Where a key moves the focused day of the grid; null for other keys. */
export function dayAfterKey(key: string, day: Date): Date | null {
  const weekday = (day.getDay() + 6) % 7;
  switch (key) {
    case "ArrowLeft":
      return addDays(day, -1);
    case "ArrowRight":
      return addDays(day, 1);
    case "ArrowUp":
      return addDays(day, -7);
    case "ArrowDown":
      return addDays(day, 7);
    case "Home":
      return addDays(day, -weekday);
    case "End":
      return addDays(day, 6 - weekday);
    case "PageUp":
      return shiftMonths(day, -1);
    case "PageDown":
      return shiftMonths(day, 1);
    default:
      return null;
  }
}

const clampText = (text: string, min?: string, max?: string) => (min && text < min ? min : max && text > max ? max : text);

/** The shared date field: a button that opens a month grid. */
export function DatePicker({
  label,
  value,
  onChange,
  compact = false,
  placeholder,
  className,
  language = "it",
  min,
  max,
}: DatePickerProps) {
  const t = useMemo(() => createTranslator(language), [language]);
  const locale = localeForLanguage(language);
  const [open, setOpen] = useState(false);
  const [shown, setShown] = useState(() => monthOf(value));
  const [cursor, setCursor] = useState("");
  const buttonRef = useRef<HTMLButtonElement>(null);
  const gridRef = useRef<HTMLDivElement>(null);
  const moved = useRef(false);
  const today = todayText();

  useEffect(() => {
    if (open) return;
    const start = clampText(parseDateText(value) ? value : today, min, max);
    setShown(monthOf(start));
    setCursor(start);
  }, [open, value, today, min, max]);

  // A day reached with the keyboard takes focus.
  useEffect(() => {
    if (!moved.current) return;
    moved.current = false;
    gridRef.current?.querySelector<HTMLElement>(`[data-date="${cursor}"]`)?.focus();
  }, [cursor, shown]);

  const selected = parseDateText(value);
  const buttonText = selected
    ? selected.toLocaleDateString(
        locale,
        compact ? { day: "2-digit", month: "2-digit" } : { weekday: "short", day: "numeric", month: "long", year: "numeric" },
      )
    : (placeholder ?? t("datepicker.chooseDay"));
  const choose = (next: string) => {
    onChange(next);
    setOpen(false);
  };
  const inRange = (text: string) => !(min && text < min) && !(max && text > max);
  const monthTitle = new Date(shown.year, shown.month, 1).toLocaleDateString(locale, { month: "long", year: "numeric" });
  const days = monthGrid(shown.year, shown.month);
  const inShownMonth = (text: string) => {
    const date = parseDateText(text);
    return date !== null && date.getFullYear() === shown.year && date.getMonth() === shown.month;
  };
  // The one day Tab stops at: the cursor when this month shows it, else the month's first day that can be chosen.
  const tabDay =
    inShownMonth(cursor) && inRange(cursor)
      ? cursor
      : days.map(dateText).find((text) => inShownMonth(text) && inRange(text));

  const step = (delta: number) => {
    const date = new Date(shown.year, shown.month + delta, 1);
    setShown({ year: date.getFullYear(), month: date.getMonth() });
  };

  const onGridKey = (event: KeyboardEvent<HTMLDivElement>) => {
    const from = parseDateText(tabDay ?? cursor);
    const next = from && dayAfterKey(event.key, from);
    if (!next) return;
    event.preventDefault();
    const text = clampText(dateText(next), min, max);
    moved.current = true;
    setCursor(text);
    setShown(monthOf(text));
  };

  return (
    <div className={`board-datepicker${compact ? " board-datepicker--compact" : ""}${className ? ` ${className}` : ""}`}>
      {label && <span className="board-datepicker__label">{label}</span>}
      <button
        type="button"
        ref={buttonRef}
        className="board-datepicker__button"
        aria-haspopup="dialog"
        aria-expanded={open}
        aria-label={label ? `${label}: ${buttonText}` : buttonText}
        onClick={() => setOpen((current) => !current)}
      >
        {compact && (
          <span className="board-datepicker__icon" aria-hidden="true">
            🗓
          </span>
        )}
        <span className={selected ? "board-datepicker__value" : "board-datepicker__placeholder"}>{buttonText}</span>
        {!compact && <span aria-hidden="true">▾</span>}
      </button>
      {open && (
        <Popover
          anchor={buttonRef}
          onClose={() => setOpen(false)}
          placement="beside"
          className="board-datepicker__popover"
          role="dialog"
          aria-label={label ?? t("datepicker.chooseDay")}
        >
          <div className="board-datepicker__month">
            <button type="button" aria-label={t("datepicker.previousMonth")} onClick={() => step(-1)}>
              ‹
            </button>
            <span aria-live="polite">{monthTitle}</span>
            <button type="button" aria-label={t("datepicker.nextMonth")} onClick={() => step(1)}>
              ›
            </button>
          </div>
          <div className="board-datepicker__grid" role="group" aria-label={monthTitle} ref={gridRef} onKeyDown={onGridKey}>
            {(WEEKDAY_INITIALS[language] ?? WEEKDAY_INITIALS.it).map((initial, index) => (
              <span key={index} className="board-datepicker__weekday" aria-hidden="true">
                {initial}
              </span>
            ))}
            {days.map((day) => {
              const text = dateText(day);
              const classes = ["board-datepicker__day"];
              if (day.getMonth() !== shown.month) classes.push("board-datepicker__day--outside");
              if (text === today) classes.push("board-datepicker__day--today");
              if (text === value) classes.push("board-datepicker__day--selected");
              return (
                <button
                  key={text}
                  type="button"
                  className={classes.join(" ")}
                  tabIndex={text === tabDay ? 0 : -1}
                  disabled={!inRange(text)}
                  aria-pressed={text === value}
                  aria-current={text === today ? "date" : undefined}
                  aria-label={day.toLocaleDateString(locale, { weekday: "long", day: "numeric", month: "long", year: "numeric" })}
                  data-date={text}
                  data-autofocus={text === tabDay ? "" : undefined}
                  onFocus={() => setCursor(text)}
                  onClick={() => choose(text)}
                >
                  {day.getDate()}
                </button>
              );
            })}
          </div>
          <div className="board-datepicker__actions">
            <button type="button" disabled={!inRange(today)} onClick={() => choose(today)}>
              {t("common.today")}
            </button>
            <button type="button" onClick={() => choose("")}>
              {t("datepicker.remove")}
            </button>
          </div>
        </Popover>
      )}
    </div>
  );
}
