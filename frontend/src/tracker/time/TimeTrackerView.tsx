import { useCallback, useEffect, useRef, useState } from "react";
import { useShell } from "../../shell/ShellContext";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { addDays } from "../../shell/dates";
import { createTimeDurnixBlock, BLOCK_NOTE_MAX_LENGTH, type TimeBlock } from "../repository/timeDurnix";
import { RELOAD_TIME_DURNIX, TRACKER_MESSAGES } from "../page/trackerMessages";
import { capitalize, dateWith } from "../../shell/format";
import { autoStopEnd, clearStoredTimer, clockText, durationText, elapsedText, storeTimer } from "./timer";
import { activeActivities, chosenActivity, timeStore, useTimeState } from "./timeStore";
import { activityShares, blockMinutes, currentWeekStart, weekDates } from "./week";
import { ActivityList } from "./ActivityList";
import { BlockDialog } from "./BlockDialog";
import { DayStrip } from "./DayStrip";
import "../styles/time-durnix.css";

/** The time tracker: the timer, the week's totals and shares, the categories and the week's day strips. */
export default function TimeTrackerView() {
  const shell = useShell();
  const { locale } = useI18n();
  const state = useTimeState();
  const { timer, activities, blocks, weekStart, note, notice } = state;
  const [now, setNow] = useState(() => new Date());
  const [openBlock, setOpenBlock] = useState<TimeBlock | null>(null);
  const stopping = useRef(false);
  const activity = chosenActivity(state);

  useEffect(() => {
    void shell.reload(RELOAD_TIME_DURNIX);
  }, [shell, weekStart]);

  const stop = useCallback(
    async (end: Date) => {
      const running = timeStore.get().timer;
      if (!running || stopping.current) return;
      const target = chosenActivity(timeStore.get());
      if (!target) {
        timeStore.update({ notice: "Nessuna categoria attiva: crea una categoria per salvare il blocco." });
        return;
      }
      stopping.current = true;
      const stored = await shell.runWrite({
        write: () => createTimeDurnixBlock({ activityId: target.id, startedAt: running.startedAt, endedAt: end, note: timeStore.get().note }),
        syncModule: "tracker",
        failureMessage: TRACKER_MESSAGES.saveTimeBlock,
      });
      stopping.current = false;
      if (stored === undefined) return; // not written: the timer keeps running so that no time is lost
      clearStoredTimer();
      const week = currentWeekStart(running.startedAt);
      timeStore.update({
        timer: null,
        note: "",
        weekStart: week,
        notice: stored === null ? "Blocco non salvato: la fine non è dopo l'inizio." : null,
      });
      if (week.getTime() === weekStart.getTime()) void shell.reload(RELOAD_TIME_DURNIX);
    },
    [shell, weekStart],
  );

  // The elapsed time follows the clock; after 23 hours the timer stops by itself.
  useEffect(() => {
    if (!timer) return undefined;
    const tick = () => {
      const current = new Date();
      setNow(current);
      const end = autoStopEnd(timer.startedAt, current);
      if (end) void stop(end);
    };
    tick();
    const interval = setInterval(tick, 1000);
    return () => clearInterval(interval);
  }, [timer, stop]);

  const start = () => {
    if (!activity) return;
    const running = { activityId: activity.id, startedAt: new Date() };
    storeTimer(running);
    timeStore.update({ timer: running, selectedActivityId: activity.id, notice: null });
  };

  const dates = weekDates(weekStart);
  const total = blocks.reduce((sum, block) => sum + blockMinutes(block), 0);
  const shares = activityShares(blocks, activities);
  const longDate = (date: string) => dateWith(locale, date, { day: "numeric", month: "long", year: "numeric" });

  return (
    <div className="time-durnix">
      <section className={`time-durnix__timer${timer ? " is-live" : ""}`} aria-live="polite">
        <div className="time-durnix__status">
          <span className="time-durnix__badge">{timer ? "LIVE" : "READY"}</span>
          <h2>{timer ? "Sessione in corso" : "Traccia come spendi il tuo tempo"}</h2>
          {!timer && <p>Scegli una categoria e avvia</p>}
        </div>
        {notice && (
          <p className="time-durnix__notice" role="alert">
            {notice}
            <button type="button" className="tracker-icon-button" aria-label="Chiudi avviso" onClick={() => timeStore.update({ notice: null })}>
              ×
            </button>
          </p>
        )}
        <div className="time-durnix__controls">
          <label className="tracker-field">
            <span className="tracker-field__label">Categoria</span>
            <select value={activity?.id ?? ""} disabled={timer !== null} onChange={(event) => timeStore.update({ selectedActivityId: event.target.value })}>
              {activeActivities(activities).map((candidate) => (
                <option key={candidate.id} value={candidate.id}>
                  {candidate.name}
                </option>
              ))}
            </select>
          </label>
          <label className="tracker-field time-durnix__note">
            <span className="tracker-field__label">Nota</span>
            <input
              type="text"
              value={note}
              maxLength={BLOCK_NOTE_MAX_LENGTH}
              placeholder="Es. deep work, call, bugfix..."
              onChange={(event) => timeStore.update({ note: event.target.value })}
            />
          </label>
          {timer ? (
            <>
              <p className="time-durnix__elapsed">
                <strong>{elapsedText(timer.startedAt, now)}</strong>
                <span>Start {clockText(timer.startedAt)}</span>
              </p>
              <button type="button" className="btn-danger time-durnix__stop" onClick={() => void stop(autoStopEnd(timer.startedAt, new Date()) ?? new Date())}>
                Stop
              </button>
            </>
          ) : (
            <button type="button" className="btn-primary time-durnix__start" disabled={!activity} onClick={start}>
              Avvia
            </button>
          )}
        </div>
      </section>

      <section className="time-durnix__week">
        <header className="time-durnix__week-head">
          <button type="button" className="tracker-period__step" aria-label="Settimana precedente" onClick={() => timeStore.update({ weekStart: addDays(weekStart, -7) })}>
            ‹
          </button>
          <p>
            <span>Settimana</span> <strong>{`${longDate(dates[0])} - ${longDate(dates[6])}`}</strong>
          </p>
          <button type="button" className="tracker-period__step" aria-label="Settimana successiva" onClick={() => timeStore.update({ weekStart: addDays(weekStart, 7) })}>
            ›
          </button>
          <button type="button" className="btn-secondary" onClick={() => timeStore.update({ weekStart: currentWeekStart() })}>
            Oggi
          </button>
        </header>
        <div className="time-durnix__cards">
          <article className="tracker-card">
            <h3>Totale settimana</h3>
            <strong className="time-durnix__total">{durationText(total)}</strong>
            <p>{`${blocks.length} blocchi registrati`}</p>
          </article>
          <article className="tracker-card">
            <p className="eyebrow">Distribuzione</p>
            <h3>Top categorie</h3>
            {shares.length === 0 ? (
              <p className="tracker-chart__empty">Nessun blocco in questa settimana.</p>
            ) : (
              <ul className="time-durnix__shares">
                {shares.map((share) => (
                  <li key={share.activity.id}>
                    <span className="time-durnix__swatch" style={{ background: share.activity.color }} />
                    <span>{share.activity.name}</span>
                    <span>{durationText(share.minutes)}</span>
                    <span className="tracker-completion__bar">
                      <span style={{ width: `${share.width}%`, background: share.activity.color }} />
                    </span>
                  </li>
                ))}
              </ul>
            )}
          </article>
          <ActivityList activities={activeActivities(activities)} />
        </div>
        <DayStrip
          dates={dates}
          blocks={blocks}
          activities={activities}
          dayLabel={(date) => capitalize(dateWith(locale, date, { weekday: "short", day: "numeric" }))}
          onOpen={setOpenBlock}
        />
      </section>
      {openBlock && <BlockDialog block={openBlock} activities={activities} longDate={longDate} onClose={() => setOpenBlock(null)} />}
    </div>
  );
}

