import { useEffect, useState } from "react";
import { useI18n } from "../i18n/LanguageProvider";
import { onWindowReturn } from "../windowReturn";
import { formatHomeDate, greetingKeyForHour } from "./greeting";

const CLOCK_PERIOD_MS = 60_000;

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
  return (
    <section className="home-page" aria-labelledby="home-title">
      <header className="home-hero">
        <p className="eyebrow home-hero__greeting">{t(greetingKeyForHour(now.getHours()))}</p>
        <h1 className="home-hero__title" id="home-title">
          {weekday}
        </h1>
        <p className="home-hero__date">{date}</p>
      </header>
    </section>
  );
}
