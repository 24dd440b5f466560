import { useLayoutEffect, useRef } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { todayText } from "../../shell/dates";
import { habitLabel } from "../model/habits";
import type { Habit } from "../model/types";
import { HabitIcon } from "../icons/HabitIcon";
import { durationText } from "../time/timer";
import { dateWith, formatUpTo } from "../../shell/format";
import { periodDates } from "../dashboard/periodDays";
import { dayChips, daySportMinutes, type DayRecords } from "./dayRow";
import { dayRecords, type PeriodIndex } from "./periodIndex";

function DayDetails({ records }: { records: DayRecords }) {
  const { t, locale } = useI18n();
  const parts: string[] = [];
  const minutes = daySportMinutes(records);
  if (minutes > 0) parts.push(`${minutes} min`);
  const day = records.day;
  if (day?.kcalTotal != null) parts.push(`${formatUpTo(locale, day.kcalTotal, 0)} kcal`);
  else if (day?.proteinG != null) parts.push(`${formatUpTo(locale, day.proteinG)} g · ${t("home.tracker.protein")}`);
  if (day && day.notes.trim() !== "") parts.push(t("tracker.day.note"));
  if (records.symptoms === 1) parts.push(t("tracker.day.symptomOne"));
  else if (records.symptoms > 1) parts.push(t("tracker.day.symptoms", { count: records.symptoms }));
  if (records.sleep?.durationMinutes != null) parts.push(`${durationText(records.sleep.durationMinutes)} · ${t("tracker.sleep.title")}`);
  if (records.photos > 0) parts.push(t("tracker.day.photos", { count: records.photos }));
  if (parts.length === 0) return null;
  return (
    <span className="tracker-row__details" aria-label={t("tracker.day.details")}>
      {parts.map((part) => (
        <span key={part}>{part}</span>
      ))}
    </span>
  );
}

function DayChips({ records, habits }: { records: DayRecords; habits: readonly Habit[] }) {
  const { t } = useI18n();
  const { shown, more } = dayChips(records, habits);
  if (shown.length === 0) return <span className="tracker-row__empty">{t("tracker.day.noData")}</span>;
  return (
    <span className="tracker-row__chips">
      {shown.map((habit) => (
        <span key={habit.key} className="tracker-chip" style={{ borderColor: habit.color }} title={habitLabel(t, habit)}>
          <HabitIcon iconKey={habit.iconKey} color={habit.color} size={15} />
          <span className="sr-only">{habitLabel(t, habit)}</span>
        </span>
      ))}
      {more > 0 && <span className="tracker-chip tracker-chip--more">+{more}</span>}
    </span>
  );
}

/** One row per day of the month; today's row is marked and brought to the middle when the month opens. */
export function CalendarView({
  year,
  month,
  index,
  habits,
  loaded,
  onOpenDay,
  onShowDashboard,
}: {
  year: number;
  month: number;
  index: PeriodIndex;
  habits: readonly Habit[];
  /** False until the month's records are in: a day opened before would start from an empty form. */
  loaded: boolean;
  onOpenDay: (date: string) => void;
  onShowDashboard: () => void;
}) {
  const { t, locale } = useI18n();
  const listRef = useRef<HTMLOListElement>(null);
  const today = todayText();

  useLayoutEffect(() => {
    const list = listRef.current;
    const row = list?.querySelector<HTMLElement>("[data-today]");
    if (list && row) list.scrollTop = row.offsetTop - list.clientHeight / 2 + row.offsetHeight / 2;
  }, [year, month]);

  if (month === 0) {
    return (
      <div className="tracker-year-entry empty-panel">
        <h2>{t("tracker.yearEntryTitle")}</h2>
        <p>{t("tracker.yearEntryDescription")}</p>
        <button type="button" className="btn-primary" onClick={onShowDashboard}>
          {t("tracker.goToDashboard")}
        </button>
      </div>
    );
  }

  return (
    <ol className="tracker-calendar" ref={listRef} aria-busy={!loaded}>
      {periodDates(year, month).map((date) => {
        const records = dayRecords(index, date);
        const weight = records.day?.weightKg;
        const isToday = date === today;
        const label = dateWith(locale, date, { weekday: "long", day: "numeric", month: "long" });
        return (
          <li key={date} className={`tracker-row${isToday ? " is-today" : ""}${date < today ? " is-past" : ""}`} data-date={date} data-today={isToday ? "" : undefined}>
            <button type="button" className="tracker-row__open" disabled={!loaded} onClick={() => onOpenDay(date)}>
              <span className="sr-only">{t("tracker.day.open", { date: label })}</span>
              <span className="tracker-row__day">
                <strong>{Number(date.slice(8))}</strong>
                <span>{dateWith(locale, date, { weekday: "short" })}</span>
              </span>
              <span className="tracker-row__weight">{weight == null ? "--" : `${formatUpTo(locale, weight)} kg`}</span>
              <DayChips records={records} habits={habits} />
              <DayDetails records={records} />
              {isToday && <span className="tracker-row__today">{t("tracker.day.today")}</span>}
            </button>
          </li>
        );
      })}
    </ol>
  );
}
