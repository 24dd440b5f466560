import { useRef } from "react";
import { dateWith } from "../../shell/format";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import type { TimeActivity, TimeBlock } from "../repository/timeDurnix";
import { clockText, durationText } from "./timer";
import { UNLISTED_ACTIVITY_COLOR, blockMinutes, blockSpan } from "./week";

const HOURS = Array.from({ length: 24 }, (_, hour) => `${String(hour).padStart(2, "0")}:00`);

/** Each day of the week on a 24-hour strip; every block drawn from its start to its end in its colour. */
export function DayStrip({
  dates,
  blocks,
  activities,
  dayLabel,
  onOpen,
}: {
  dates: readonly string[];
  blocks: readonly TimeBlock[];
  activities: readonly TimeActivity[];
  dayLabel: (date: string) => string;
  onOpen: (block: TimeBlock) => void;
}) {
  const { t, locale } = useI18n();
  const scroller = useRef<HTMLDivElement>(null);
  const scroll = (delta: number) => scroller.current?.scrollBy({ left: delta, behavior: "smooth" });
  const activityOf = (block: TimeBlock) => activities.find((activity) => activity.id === block.activityId);

  return (
    <div className="time-durnix__strip">
      <div className="time-durnix__strip-nav">
        <button type="button" className="tracker-period__step" aria-label="Scorri a sinistra" onClick={() => scroll(-360)}>
          ‹
        </button>
        <button type="button" className="tracker-period__step" aria-label="Scorri a destra" onClick={() => scroll(360)}>
          ›
        </button>
      </div>
      <div className="time-durnix__days">
        <ol className="time-durnix__labels">
          <li className="time-durnix__corner" aria-hidden="true" />
          {dates.map((date) => {
            const total = blocks.filter((block) => block.date === date).reduce((sum, block) => sum + blockMinutes(block), 0);
            return (
              <li key={date}>
                <strong>{dayLabel(date)}</strong>
                <span>{dateWith(locale, date, { dateStyle: "medium" })}</span>
                <span>{durationText(total)}</span>
              </li>
            );
          })}
        </ol>
        {/* Focusable, so the strip also scrolls from the keyboard when it holds no block. */}
        <div className="time-durnix__scroller" ref={scroller} role="region" aria-label={t("tracker.time.strip")} tabIndex={0}>
          <div className="time-durnix__hours" aria-hidden="true">
            {HOURS.map((hour) => (
              <span key={hour}>{hour}</span>
            ))}
          </div>
          {dates.map((date) => (
            <div key={date} className="time-durnix__row" data-date={date}>
              {blocks
                .filter((block) => block.date === date)
                .map((block) => {
                  const span = blockSpan(block);
                  const activity = activityOf(block);
                  const title = `${activity?.name ?? "Attivita"} · ${clockText(new Date(block.startedAt))} - ${clockText(new Date(block.endedAt))}`;
                  return (
                    <button
                      key={block.id}
                      type="button"
                      className="time-durnix__block"
                      style={{ left: `${span.left * 100}%`, width: `${span.width * 100}%`, background: activity?.color ?? UNLISTED_ACTIVITY_COLOR }}
                      title={title}
                      aria-label={title}
                      onClick={() => onOpen(block)}
                    />
                  );
                })}
            </div>
          ))}
        </div>
      </div>
    </div>
  );
}
