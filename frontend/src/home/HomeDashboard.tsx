import { useEffect } from "react";
import { useShell } from "../shell/ShellContext";
import { dateText } from "../shell/dates";
import { RELOAD_RECENT_DAYS } from "../tracker";
import { TodayTracker } from "./today/TodayTracker";
import { HomeWidgets } from "./widgets/HomeWidgets";
import "../tracker/styles/tracker.css";

/** Home below the greeting: today's tracker form and the other sections' widgets. */
export default function HomeDashboard({ now }: { now: Date }) {
  const { reload } = useShell();
  // The recent days are read again whenever home shows (workouts or the diary may have changed).
  useEffect(() => {
    void reload(RELOAD_RECENT_DAYS);
  }, [reload]);
  return (
    <div className="home-layout">
      <TodayTracker key={dateText(now)} today={dateText(now)} />
      <HomeWidgets now={now} />
    </div>
  );
}
