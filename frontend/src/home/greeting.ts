export type GreetingKey = "home.greeting.night" | "home.greeting.morning" | "home.greeting.afternoon" | "home.greeting.evening";

/** The greeting by the local hour: night before 5 and from 23, then morning, afternoon, evening. */
export function greetingKeyForHour(hour: number): GreetingKey {
  if (hour < 5) return "home.greeting.night";
  if (hour < 12) return "home.greeting.morning";
  if (hour < 18) return "home.greeting.afternoon";
  if (hour < 23) return "home.greeting.evening";
  return "home.greeting.night";
}

function capitalize(text: string, locale: string): string {
  return text.charAt(0).toLocaleUpperCase(locale) + text.slice(1);
}

/** The weekday in long form and the date as day, month name and year, both capitalised. */
export function formatHomeDate(date: Date, locale: string): { weekday: string; date: string } {
  return {
    weekday: capitalize(new Intl.DateTimeFormat(locale, { weekday: "long" }).format(date), locale),
    date: capitalize(new Intl.DateTimeFormat(locale, { day: "numeric", month: "long", year: "numeric" }).format(date), locale),
  };
}

export type SkyPhase = "dawn" | "day" | "dusk" | "night";

/** The colours of the hero's sun or moon: dawn from 5, day from 8, dusk from 17, night from 20. */
export function skyPhaseForHour(hour: number): SkyPhase {
  if (hour >= 5 && hour < 8) return "dawn";
  if (hour >= 8 && hour < 17) return "day";
  if (hour >= 17 && hour < 20) return "dusk";
  return "night";
}
