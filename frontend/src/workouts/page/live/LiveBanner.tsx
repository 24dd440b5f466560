import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { setLiveWorkout } from "../../live/liveStore";
import { completedSets, formatElapsed, type LiveWorkoutState } from "../../live/liveWorkout";

/** The minimised live workout: its clock and progress, resume and finish. */
export function LiveBanner({ state }: { state: LiveWorkoutState }) {
  const { t } = useI18n();
  return (
    <div className="workout-live-banner" role="region" aria-label={state.title || t("desktop.workout")}>
      <strong>{state.title || t("desktop.workout")}</strong>
      <span className="workout-live__elapsed">{formatElapsed(state.elapsedSeconds)}</span>
      <span className="workout-live__count">
        {completedSets(state)}/{state.sets.length}
      </span>
      <button type="button" className="btn-secondary" onClick={() => setLiveWorkout((s) => ({ ...s, view: "expanded" }))}>
        {t("desktop.resume")}
      </button>
      <button type="button" className="btn-primary" disabled={state.phase === "saving"} onClick={() => setLiveWorkout((s) => ({ ...s, view: "expanded", finishOpen: true }))}>
        {t("desktop.finish")}
      </button>
    </div>
  );
}
