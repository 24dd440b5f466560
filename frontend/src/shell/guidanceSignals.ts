// Facts the modules report for the guided layers' start checks (the shell cannot import their stores).
import { createExternalStore } from "./externalStore";

export interface GuidanceSignals {
  /** The first board load has ended (successfully or not). */
  boardsLoaded: boolean;
  /** The tracker page's sub-view, which picks its quick-guide card. */
  trackerSubView: "tracker" | "time";
}

export const guidanceSignals = createExternalStore<GuidanceSignals>(() => ({ boardsLoaded: false, trackerSubView: "tracker" }));

export const reportBoardsLoaded = () => {
  if (!guidanceSignals.get().boardsLoaded) guidanceSignals.update({ boardsLoaded: true });
};

export const reportTrackerSubView = (trackerSubView: GuidanceSignals["trackerSubView"]) => {
  if (guidanceSignals.get().trackerSubView !== trackerSubView) guidanceSignals.update({ trackerSubView });
};
