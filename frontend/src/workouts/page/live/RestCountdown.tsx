import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { setLiveWorkout } from "../../live/liveStore";
import { changeRest, formatElapsed, REST_STEP, skipRest, type RestTimer } from "../../live/liveWorkout";

const RADIUS = 20;
const CIRCUMFERENCE = 2 * Math.PI * RADIUS;

/** The running rest: a ring filled by what is left, the time left, −15s, +15s and skip. */
export function RestCountdown({ timer, compact = false }: { timer: RestTimer; compact?: boolean }) {
  const { t } = useI18n();
  const share = timer.total > 0 ? timer.remaining / timer.total : 0;
  return (
    <div className={compact ? "workout-rest workout-rest--compact" : "workout-rest"} role="timer" aria-label={t("desktop.rest")}>
      <svg viewBox="0 0 48 48" className="workout-rest__ring" aria-hidden="true">
        <circle cx="24" cy="24" r={RADIUS} className="workout-rest__track" />
        <circle
          cx="24"
          cy="24"
          r={RADIUS}
          className="workout-rest__fill"
          strokeDasharray={`${CIRCUMFERENCE * share} ${CIRCUMFERENCE}`}
          transform="rotate(-90 24 24)"
        />
      </svg>
      <div className="workout-rest__text">
        <span>{t("desktop.rest")}</span>
        <strong className="workout-rest__remaining">{formatElapsed(timer.remaining)}</strong>
      </div>
      <button type="button" className="btn-secondary" onClick={() => setLiveWorkout((s) => changeRest(s, -REST_STEP))}>
        −15s
      </button>
      <button type="button" className="btn-secondary" onClick={() => setLiveWorkout((s) => changeRest(s, REST_STEP))}>
        +15s
      </button>
      <button type="button" className="btn-secondary" onClick={() => setLiveWorkout(skipRest)}>
        {t("desktop.skip")}
      </button>
    </div>
  );
}
