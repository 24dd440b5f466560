import { useEffect, useLayoutEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import { createPortal } from "react-dom";
import { createTranslator } from "../shell/i18n/translator";
import { localeForLanguage } from "../shell/i18n/language";
import { addDays, dateText, parseDateText, todayText } from "../shell/dates";
import "./styles/datepicker.css";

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
}

const POPOVER_WIDTH = 280;
const POPOVER_HEIGHT = 340;
const GAP = 6;

/** Where the popover stands: under the button, or above it when the window has no room below. */
function popoverPlace(button: HTMLElement): CSSProperties {
  const rect = button.getBoundingClientRect();
  const left = Math.max(8, Math.min(rect.left, window.innerWidth - POPOVER_WIDTH - 8));
  const below = window.innerHeight - rect.bottom;
  if (below < POPOVER_HEIGHT + GAP && rect.top > below) return { left, bottom: window.innerHeight - rect.top + GAP };
  return { left, top: rect.bottom + GAP };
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

/** The shared date field: a button that opens a month grid. */
export function DatePicker({
  label,
  value,
  onChange,
  compact = false,
  placeholder,
  className,
  language = "it",
}: DatePickerProps) {
  const t = useMemo(() => createTranslator(language), [language]);
  const locale = localeForLanguage(language);
  const [open, setOpen] = useState(false);
  const [shown, setShown] = useState(() => monthOf(value));
  const [place, setPlace] = useState<CSSProperties>({});
  const rootRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const popoverRef = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!open) setShown(monthOf(value));
  }, [open, value]);

  // The popover lives in the page's body, above modals and outside scrolling panels.
  useLayoutEffect(() => {
    if (!open) return undefined;
    const follow = () => buttonRef.current && setPlace(popoverPlace(buttonRef.current));
    follow();
    window.addEventListener("resize", follow);
    window.addEventListener("scroll", follow, true);
    return () => {
      window.removeEventListener("resize", follow);
      window.removeEventListener("scroll", follow, true);
    };
  }, [open]);

  useEffect(() => {
    if (!open) return undefined;
    const onPointerDown = (event: MouseEvent) => {
      const target = event.target instanceof Node ? event.target : null;
      if (target && !rootRef.current?.contains(target) && !popoverRef.current?.contains(target)) setOpen(false);
    };
    document.addEventListener("mousedown", onPointerDown);
    return () => document.removeEventListener("mousedown", onPointerDown);
  }, [open]);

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
  const today = todayText();
  const monthTitle = new Date(shown.year, shown.month, 1).toLocaleDateString(locale, { month: "long", year: "numeric" });
  const step = (delta: number) => {
    const date = new Date(shown.year, shown.month + delta, 1);
    setShown({ year: date.getFullYear(), month: date.getMonth() });
  };

  return (
    <div className={`board-datepicker${compact ? " board-datepicker--compact" : ""}${className ? ` ${className}` : ""}`} ref={rootRef}>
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
        {compact && <span aria-hidden="true">🗓</span>}
        <span className={selected ? "board-datepicker__value" : "board-datepicker__placeholder"}>{buttonText}</span>
        {!compact && <span aria-hidden="true">▾</span>}
      </button>
      {open &&
        createPortal(
        <div className="board-datepicker__popover" role="dialog" aria-label={label ?? t("datepicker.chooseDay")} ref={popoverRef} style={place}>
          <div className="board-datepicker__month">
            <button type="button" aria-label={t("datepicker.previousMonth")} onClick={() => step(-1)}>
              ‹
            </button>
            <span>{monthTitle}</span>
            <button type="button" aria-label={t("datepicker.nextMonth")} onClick={() => step(1)}>
              ›
            </button>
          </div>
          <div className="board-datepicker__grid" role="grid">
            {(WEEKDAY_INITIALS[language] ?? WEEKDAY_INITIALS.it).map((initial, index) => (
              <span key={index} className="board-datepicker__weekday" aria-hidden="true">
                {initial}
              </span>
            ))}
            {monthGrid(shown.year, shown.month).map((day) => {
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
                  aria-pressed={text === value}
                  aria-label={day.toLocaleDateString(locale, { day: "numeric", month: "long", year: "numeric" })}
                  data-date={text}
                  onClick={() => choose(text)}
                >
                  {day.getDate()}
                </button>
              );
            })}
          </div>
          <div className="board-datepicker__actions">
            <button type="button" onClick={() => choose(today)}>
              {t("common.today")}
            </button>
            <button type="button" onClick={() => choose("")}>
              {t("datepicker.remove")}
            </button>
          </div>
        </div>,
          document.body,
        )}
    </div>
  );
}
