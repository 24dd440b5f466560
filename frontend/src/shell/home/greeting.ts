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
