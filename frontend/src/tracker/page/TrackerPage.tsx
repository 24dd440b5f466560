import { lazy, Suspense, useCallback, useEffect, useMemo, useState } from "react";
import { useShell } from "../../shell/ShellContext";
import { reportTrackerSubView } from "../../shell/guidanceSignals";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { OverflowMenu } from "../../shell/OverflowMenu";
import { todayText } from "../../shell/dates";
import type { DayForm } from "../days/dayForm";
import { CalendarView } from "../calendar/CalendarView";
import { indexPeriod } from "../calendar/periodIndex";
import { DayDialog } from "../day/DayDialog";
import { HabitsDialog } from "../settings/HabitsDialog";
import { ActivitiesDialog } from "../settings/ActivitiesDialog";
import { trackerStore, useTrackerState } from "../store/trackerStore";
import { PeriodNav } from "./PeriodNav";
import { useTrackerActions } from "./trackerActions";
import { RELOAD_TRACKER_MONTH } from "../../shell/sharedLoaderNames";
import { useDebouncedSaves } from "./useDebouncedSaves";
import "../styles/tracker.css";

const DashboardView = lazy(() => import("../dashboard/DashboardView"));
const PhotoArchive = lazy(() => import("../photos/PhotoArchive"));
const TimeTrackerView = lazy(() => import("../time/TimeTrackerView"));

type Mode = "calendar" | "dashboard" | "images" | "time";
type Editor = "habits" | "sport" | null;

/** The tracker section: the diary's calendar, the dashboard, the photo archive and the time tracker. */
export default function TrackerPage() {
  const shell = useShell();
  const { t, language } = useI18n();
  const actions = useTrackerActions();
  const state = useTrackerState();
  const { year, month, years, days, records, habits, activities, imageTags, sectionVisibility, intro } = state;
  const [mode, setMode] = useState<Mode>("calendar");
  const [openDate, setOpenDate] = useState<string | null>(null);
  const [editor, setEditor] = useState<Editor>(null);
  const scheduleSave = useDebouncedSaves();

  useEffect(() => {
    void shell.reload(RELOAD_TRACKER_MONTH);
  }, [shell, year, month]);

  // Changing the period or the mode closes any open dialog.
  useEffect(() => {
    setOpenDate(null);
    setEditor(null);
  }, [year, month, mode]);
  useEffect(() => setOpenDate(null), [intro.closeSignal]);
  useEffect(() => {
    const subView = mode === "time" ? "time" : "tracker";
    trackerStore.update({ subView });
    reportTrackerSubView(subView);
    return () => reportTrackerSubView("tracker");
  }, [mode]);

  const index = useMemo(() => indexPeriod(days.days, records), [days, records]);

  const saveDay = useCallback((date: string, form: DayForm) => actions.saveDayForm(date, form, language), [actions, language]);

  const openDay = (date: string) => {
    setOpenDate(date);
    if (date === todayText()) intro.onTodayOpened?.();
  };

  const modes: [Mode, string][] = [
    ["calendar", t("tracker.mode.entry")],
    ["dashboard", "Dashboard"],
    ["images", t("tracker.mode.images")],
    ["time", "Time Durnix"],
  ];

  return (
    <section className="tracker-page" aria-busy={state.loading}>
      <header className="tracker-page__head">
        <div className="tracker-page__modes" role="tablist" aria-label={t("tracker.modeLabel")}>
          {modes.map(([id, label]) => (
            <button key={id} type="button" role="tab" aria-selected={mode === id} className={`tracker-mode${mode === id ? " is-active" : ""}`} onClick={() => setMode(id)}>
              {label}
            </button>
          ))}
        </div>
        {mode !== "time" && <PeriodNav period={{ year, month }} years={years} />}
        <OverflowMenu
          label={t("tracker.actions.menu")}
          items={[
            { id: "habits", label: t("tracker.actions.editHabits"), onSelect: () => setEditor("habits") },
            { id: "sport", label: t("tracker.actions.editSport"), onSelect: () => setEditor("sport") },
          ]}
        />
      </header>
      <div className="tracker-page__body" role="tabpanel" tabIndex={0}>
        {mode === "calendar" && (
          <CalendarView
            year={year}
            month={month}
            index={index}
            habits={habits}
            loaded={records !== null && records.period.year === year && records.period.month === month}
            onOpenDay={openDay} onShowDashboard={() => setMode("dashboard")} />
        )}
        <Suspense fallback={null}>
          {mode === "dashboard" && <DashboardView />}
          {mode === "images" && <PhotoArchive />}
          {mode === "time" && <TimeTrackerView />}
        </Suspense>
      </div>
      {openDate !== null && (
        <DayDialog
          key={openDate}
          date={openDate}
          data={{
            day: index.day.get(openDate) ?? null,
            sessions: index.sessions.get(openDate) ?? [],
            sport: index.sport.get(openDate) ?? [],
            symptoms: index.symptoms.get(openDate) ?? [],
            sleep: index.sleep.get(openDate) ?? null,
            nutritionLocked: days.nutritionDates.has(openDate),
          }}
          habits={habits}
          activities={activities}
          imageTags={imageTags}
          visibility={sectionVisibility}
          habitsAlwaysShown={intro.active}
          actions={actions}
          onSaveDay={saveDay}
          scheduleSave={scheduleSave}
          onClose={() => setOpenDate(null)}
        />
      )}
      {editor === "habits" && <HabitsDialog onClose={() => setEditor(null)} />}
      {editor === "sport" && <ActivitiesDialog onClose={() => setEditor(null)} />}
    </section>
  );
}
