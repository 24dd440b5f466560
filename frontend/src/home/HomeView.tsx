import { Suspense, useEffect, useLayoutEffect, useRef, useState } from "react";
import { takeOverFirstFrame } from "../shell/firstFrame/firstFrame";
import { useI18n } from "../shell/i18n/LanguageProvider";
import { lazyView } from "../shell/lazyView";
import { onWindowReturn } from "../shell/windowReturn";
import { formatHomeDate, greetingKeyForHour, skyPhaseForHour } from "./greeting";
import { Sky } from "./Sky";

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

export function HomeView() {
  const { t, locale } = useI18n();
  const now = useMinuteClock();
  const { weekday, date } = formatHomeDate(now, locale);
  const heroRef = useRef<HTMLElement>(null);
  useLayoutEffect(() => takeOverFirstFrame(heroRef.current), []);
  return (
    <section className="home-page" aria-labelledby="home-title">
      <header className="home-hero" ref={heroRef}>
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
