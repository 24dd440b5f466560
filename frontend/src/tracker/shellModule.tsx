import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { RELOAD_TRACKER_MONTH } from "../shell/sharedLoaderNames";
import {
  RELOAD_HABIT_PREFERENCES,
  RELOAD_IMAGE_TAGS,
  RELOAD_RECENT_DAYS,
  RELOAD_TIME_DURNIX,
  RELOAD_TRACKER_ACTIVITIES,
  TRACKER_MESSAGES,
} from "./page/trackerMessages";

const trackerStore = () => import("./store/trackerStore");

export default defineShellModule({
  id: "tracker",
  sections: ["tracker"],
  headerEntry: "tracker",
  View: lazyView(() => import("./page/TrackerPage")),
  fillsWindow: ["tracker"],
  settingsSections: [{ id: "tracker", View: lazyView(() => import("./settings/TrackerSettingsSection")) }],
  loaders: [
    { name: RELOAD_TRACKER_ACTIVITIES, order: 3, load: () => trackerStore().then((store) => store.reloadTrackerActivities()), failureMessage: (t) => t("tracker.activities.error.load"), reloadOnSync: ["tracker"], reloadAfterImport: ["tracker"] },
    { name: RELOAD_HABIT_PREFERENCES, order: 4, load: () => trackerStore().then((store) => store.reloadHabitPreferences()), failureMessage: TRACKER_MESSAGES.loadHabits, reloadOnSync: ["tracker"], reloadAfterImport: ["tracker"] },
    { name: RELOAD_IMAGE_TAGS, order: 5, load: () => trackerStore().then((store) => store.reloadImageTags()), failureMessage: TRACKER_MESSAGES.loadTags, reloadAfterImport: ["tracker"] },
    {
      name: RELOAD_TRACKER_MONTH,
      order: 17,
      load: () => trackerStore().then((store) => store.reloadTrackerPeriod()),
      failureMessage: TRACKER_MESSAGES.loadMonth,
      atStart: false,
      reloadOnSync: ["tracker", "workout", "nutrition"],
      reloadAfterImport: ["tracker", "workout", "nutrition"],
    },
    // The days the home page reads; it runs the load when it shows.
    {
      name: RELOAD_RECENT_DAYS,
      order: 17.5,
      load: () => trackerStore().then((store) => store.reloadRecentDays()),
      failureMessage: TRACKER_MESSAGES.loadMonth,
      atStart: false,
      reloadOnSync: ["tracker", "workout", "nutrition"],
      reloadAfterImport: ["tracker", "workout", "nutrition"],
      reloadOnDayChange: true,
    },
    { name: RELOAD_TIME_DURNIX, order: 18, load: () => import("./time/timeStore").then((store) => store.reloadTimeData()), failureMessage: TRACKER_MESSAGES.loadTime, atStart: false, reloadOnSync: ["tracker"], reloadAfterImport: ["tracker"] },
  ],
});
