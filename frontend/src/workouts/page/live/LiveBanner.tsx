import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { setLiveWorkout } from "../../live/liveStore";
import { completedSets, formatElapsed, type LiveWorkoutState } from "../../live/liveWorkout";
import { RestCountdown } from "./RestCountdown";

/** The minimised live workout, above every section: its clock, progress and rest, resume and finish. */
export function LiveBanner({ state }: { state: LiveWorkoutState }) {
  const { t } = useI18n();
  const title = state.title || t("desktop.workout");
  return (
    <div className="workout-live-banner" role="region" aria-label={title}>
      <div className="workout-live-banner__main">
        <span className="workout-live-banner__pulse" aria-hidden="true" />
        <strong className="workout-live-banner__title">{title}</strong>
        <span className="workout-live__elapsed">{formatElapsed(state.elapsedSeconds)}</span>
        <span className="workout-live__count">
          {completedSets(state)}/{state.sets.length}
        </span>
        <button type="button" className="btn-secondary" onClick={() => setLiveWorkout((s) => ({ ...s, view: "expanded" }))}>
          {t("desktop.resume")}
        </button>
        <button
          type="button"
          className="btn-primary"
          disabled={state.phase === "saving"}
          onClick={() => setLiveWorkout((s) => ({ ...s, view: "expanded", finishOpen: true }))}
        >
          {t("desktop.finish")}
        </button>
      </div>
      {state.restTimer && <RestCountdown timer={state.restTimer} compact />}
    </div>
  );
}
