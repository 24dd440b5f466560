import { Suspense, useEffect, useState } from "react";
import { useI18n } from "../i18n/LanguageProvider";
import { lazyView } from "../lazyView";
import { onWindowReturn } from "../windowReturn";
import { formatHomeDate, greetingKeyForHour, skyPhaseForHour, type SkyPhase } from "./greeting";

const CLOCK_PERIOD_MS = 60_000;

// The first frame draws the greeting; the streak, today's form and the widgets follow with their code.
const HomeStreak = lazyView(() => import("./today/HomeStreak"));
const HomeDashboard = lazyView(() => import("./HomeDashboard"));

function useMinuteClock(): Date {
  const [now, setNow] = useState(() => new Date());
  useEffect(() => {
    const refresh = () => setNow(new Date());
    const timer = setInterval(() => {
      if (document.visibilityState !== "hidden") refresh();
    }, CLOCK_PERIOD_MS);
    const stopListening = onWindowReturn(refresh);
    return () => {
      clearInterval(timer);
      stopListening();
    };
  }, []);
  return now;
}

/** The decorative sun (or moon at night), coloured by the time of day. */
function Sky({ phase }: { phase: SkyPhase }) {
  return (
    <svg className={`home-sky home-sky--${phase}`} viewBox="0 0 120 120" aria-hidden="true" focusable="false">
      <circle className="home-sky__glow" cx="60" cy="60" r="54" />
      {phase === "night" ? (
        <path className="home-sky__body" d="M76 30a32 32 0 1 0 14 52 26 26 0 1 1-14-52z" />
      ) : (
        <>
          <g className="home-sky__rays">
            {Array.from({ length: 8 }, (_, index) => (
              <line key={index} x1="60" y1="14" x2="60" y2="24" transform={`rotate(${index * 45} 60 60)`} />
            ))}
          </g>
          <circle className="home-sky__body" cx="60" cy="60" r="26" />
        </>
      )}
    </svg>
  );
}

export function HomeView() {
  const { t, locale } = useI18n();
  const now = useMinuteClock();
  const { weekday, date } = formatHomeDate(now, locale);
  return (
    <section className="home-page" aria-labelledby="home-title">
      <header className="home-hero">
        <div className="home-hero__text">
          <p className="eyebrow home-hero__greeting">{t(greetingKeyForHour(now.getHours()))}</p>
          <h1 className="home-hero__title" id="home-title">
            {weekday}
          </h1>
          <p className="home-hero__date">{date}</p>
          <Suspense fallback={null}>
            <HomeStreak now={now} />
          </Suspense>
        </div>
        <Sky phase={skyPhaseForHour(now.getHours())} />
      </header>
      <Suspense fallback={null}>
        <HomeDashboard now={now} />
      </Suspense>
    </section>
  );
}
