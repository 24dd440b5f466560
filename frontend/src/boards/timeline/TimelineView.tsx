import { useLayoutEffect, useMemo, useRef } from "react";
import { createTranslator } from "../../shell/i18n/translator";
import { localeForLanguage } from "../../shell/i18n/language";
import { useScrollEdges } from "../../shell/useScrollEdges";
import { hexToRgba } from "../colors";
import { addDays, daysBetween, parseDateText, todayText } from "../../shell/dates";
import type { Project, Task } from "../types";
import {
  TIMELINE_DAY_WIDTH,
  TIMELINE_LANE_HEIGHT,
  assignTimelineLanes,
  barColor,
  barGeometry,
  timelineRange,
} from "./timelineLayout";

export interface TimelineViewProps {
  project: Project | null;
  tasks: readonly Task[];
  projectAccentsById: Readonly<Record<string, string>>;
  language: string;
  selectedTaskId: string | null;
  onSelectTask: (taskId: string) => void;
}

const SCROLL_STEP_PX = 360;

/** The dates of a bar: one day, a span, or only a start or an end. */
function barDates(task: Task, format: (text: string) => string, t: ReturnType<typeof createTranslator>): string {
  const { startDate, dueDate } = task;
  if (startDate && dueDate) return startDate === dueDate ? format(startDate) : `${format(startDate)} - ${format(dueDate)}`;
  if (startDate) return t("board.timeline.from", { date: format(startDate) });
  if (dueDate) return t("board.timeline.by", { date: format(dueDate) });
  return "";
}

/** A day-by-day view of the dated tasks in lanes. */
export function TimelineView({ project, tasks, projectAccentsById, language, selectedTaskId, onSelectTask }: TimelineViewProps) {
  const t = useMemo(() => createTranslator(language), [language]);
  const locale = localeForLanguage(language);
  const scrollRef = useRef<HTMLDivElement>(null);
  const edges = useScrollEdges(scrollRef);
  const todayKey = todayText();
  const today = useMemo(() => parseDateText(todayKey) ?? new Date(), [todayKey]);
  const { placed, laneCount } = useMemo(() => assignTimelineLanes(tasks), [tasks]);
  const range = useMemo(() => timelineRange(placed.map((entry) => entry.interval), today), [placed, today]);
  const todayIndex = daysBetween(range.first, today);
  const firstDay = range.first.getTime();

  const scrollToToday = (behavior: ScrollBehavior) => {
    const element = scrollRef.current;
    if (!element) return;
    element.scrollTo({ left: todayIndex * TIMELINE_DAY_WIDTH + TIMELINE_DAY_WIDTH / 2 - element.clientWidth / 2, behavior });
  };
  const scrollToTodayRef = useRef(scrollToToday);
  scrollToTodayRef.current = scrollToToday;
  useLayoutEffect(() => scrollToTodayRef.current("auto"), [firstDay]);

  if (placed.length === 0) {
    return (
      <div className="timeline-empty empty-panel">
        <h3>{t("board.timeline.emptyTitle")}</h3>
        <p>{t("board.timeline.emptyDescription")}</p>
      </div>
    );
  }

  const formatDay = (date: Date) => date.toLocaleDateString(locale, { day: "numeric", month: "short", year: "numeric" });
  const formatText = (text: string) => {
    const date = parseDateText(text);
    return date ? formatDay(date) : text;
  };
  const days = Array.from({ length: range.days }, (_, index) => addDays(range.first, index));
  const width = range.days * TIMELINE_DAY_WIDTH;

  return (
    <section className="timeline-view">
      <header className="timeline-view__header">
        <div>
          <p className="eyebrow">{t("board.timeline.eyebrow")}</p>
          <h2 className="timeline-view__title">{project ? project.name : t("board.allWorkspaces")}</h2>
          <p className="timeline-view__range">
            {formatDay(range.first)} – {formatDay(range.last)}
          </p>
        </div>
        <div className="timeline-view__actions">
          <button
            type="button"
            aria-label={t("board.scrollLeft")}
            aria-disabled={edges.atStart}
            onClick={() => !edges.atStart && scrollRef.current?.scrollBy({ left: -SCROLL_STEP_PX, behavior: "smooth" })}
          >
            ‹
          </button>
          <button type="button" className="timeline-view__today" onClick={() => scrollToToday("smooth")}>
            {t("board.timeline.today")}
          </button>
          <button
            type="button"
            aria-label={t("board.scrollRight")}
            aria-disabled={edges.atEnd}
            onClick={() => !edges.atEnd && scrollRef.current?.scrollBy({ left: SCROLL_STEP_PX, behavior: "smooth" })}
          >
            ›
          </button>
        </div>
      </header>
      <div className="timeline-view__scroll" ref={scrollRef}>
        <div className="timeline-view__days" style={{ width }}>
          {days.map((day, index) => (
            <div key={index} className="timeline-day" style={{ width: TIMELINE_DAY_WIDTH }}>
              <span className="timeline-day__month">
                {index === 0 || day.getDate() === 1 ? day.toLocaleDateString(locale, { month: "short" }) : ""}
              </span>
              <span className="timeline-day__number">{String(day.getDate()).padStart(2, "0")}</span>
              <span className="timeline-day__weekday">{day.toLocaleDateString(locale, { weekday: "short" }).replace(/\./g, "")}</span>
            </div>
          ))}
        </div>
        <div className="timeline-view__lanes" style={{ width, height: laneCount * TIMELINE_LANE_HEIGHT + 24 }}>
          {todayIndex >= 0 && todayIndex < range.days && (
            <div className="timeline-view__today-line" style={{ left: todayIndex * TIMELINE_DAY_WIDTH + TIMELINE_DAY_WIDTH / 2 }} />
          )}
          {placed.map(({ task, interval, lane }) => {
            const geometry = barGeometry(interval, lane, range);
            const color = barColor(task.timelineColor, projectAccentsById[task.projectId]);
            return (
              <button
                key={task.id}
                type="button"
                className={`timeline-bar${task.id === selectedTaskId ? " timeline-bar--selected" : ""}`}
                data-task-id={task.id}
                style={{
                  left: geometry.left,
                  top: geometry.top,
                  width: geometry.width,
                  background: `linear-gradient(135deg, ${hexToRgba(color, 0.96)}, ${hexToRgba(color, 0.68)})`,
                  borderColor: hexToRgba(color, 0.42),
                  boxShadow: `0 12px 28px ${hexToRgba(color, 0.28)}`,
                }}
                onClick={() => onSelectTask(task.id)}
              >
                <span className="timeline-bar__title">{task.title}</span>
                <span className="timeline-bar__dates">{barDates(task, formatText, t)}</span>
              </button>
            );
          })}
        </div>
      </div>
    </section>
  );
}
