// Importing FatSecret diary days: one day, or the week ending on a day (one after another;
// a failure stops at the failing day and the days before it stay imported).
import { addDays, dateText, parseDateText } from "../../shell/dates";
import { errorText, UNKNOWN_ERROR_TEXT } from "../../shell/errorText";
import { loadFatSecretCredentials } from "../repository/credentials";
import { fetchFatSecretFoodEntries } from "./commands";
import { importFatSecretEntries } from "./importEntries";

export type ImportOutcome =
  | { kind: "notLinked" }
  | { kind: "imported"; count: number }
  /** `message` is null when the failure carried no usable text. */
  | { kind: "failed"; message: string | null; count: number };

function failed(error: unknown, count: number): ImportOutcome {
  const message = errorText(error);
  return { kind: "failed", message: message === UNKNOWN_ERROR_TEXT || message.trim() === "" ? null : message, count };
}

async function linkedCredentials() {
  const credentials = await loadFatSecretCredentials();
  return Object.values(credentials).some((value) => value.trim() === "") ? null : credentials;
}

async function importDate(credentials: NonNullable<Awaited<ReturnType<typeof linkedCredentials>>>, date: string): Promise<number> {
  const records = await fetchFatSecretFoodEntries({
    consumerKey: credentials.consumerKey,
    consumerSecret: credentials.consumerSecret,
    oauthToken: credentials.oauthToken,
    oauthTokenSecret: credentials.oauthSecret,
    date,
  });
  return importFatSecretEntries(date, records);
}

export async function importFatSecretDay(date: string, linkEnabled: boolean): Promise<ImportOutcome> {
  if (!linkEnabled) return { kind: "notLinked" };
  try {
    const credentials = await linkedCredentials();
    if (!credentials) return { kind: "notLinked" };
    return { kind: "imported", count: await importDate(credentials, date) };
  } catch (error) {
    return failed(error, 0);
  }
}

/** The seven dates ending on `date`, by the calendar (a daylight-saving change moves none). */
export function weekEndingOn(date: string): string[] {
  const last = parseDateText(date);
  if (!last) return [];
  return Array.from({ length: 7 }, (_, index) => dateText(addDays(last, index - 6)));
}

export async function importFatSecretWeek(date: string, linkEnabled: boolean, onDay: (date: string) => void): Promise<ImportOutcome> {
  if (!linkEnabled) return { kind: "notLinked" };
  let count = 0;
  try {
    const credentials = await linkedCredentials();
    if (!credentials) return { kind: "notLinked" };
    for (const day of weekEndingOn(date)) {
      onDay(day);
      count += await importDate(credentials, day);
    }
    return { kind: "imported", count };
  } catch (error) {
    return failed(error, count);
  }
}
