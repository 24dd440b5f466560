// Loader names one module asks the shell to run for another: the tracker's month shows the
// food diary's daily totals, so the nutrition page reloads it after the diary changes.
export const RELOAD_TRACKER_MONTH = "reloadTrackerMonth";
