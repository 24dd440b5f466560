import { describe, expect, it } from "vitest";
import { subscriptionAvatar, subscriptionColor } from "./avatar";
import { annualCost, isRunning, nextRenewalDate, occurrenceInMonth, renewalCharge, renewalsInRange } from "./renewal";
import { categoryKeyFromLabel, parseSubscriptionShares } from "./shares";

describe("renewal dates", () => {
  it.each([
    ["monthly from 31 January, through a leap February", "2024-01-31", "mensile" as const, "2024-02-15", "2024-02-29"],
    ["monthly keeps the first day after a short month", "2024-01-31", "mensile" as const, "2024-03-01", "2024-03-31"],
    ["yearly from 29 February", "2024-02-29", "annuale" as const, "2024-03-01", "2025-02-28"],
    ["daily", "2025-03-01", "giornaliera" as const, "2025-03-10", "2025-03-10"],
    ["a date today or later is kept", "2025-06-01", "mensile" as const, "2025-03-10", "2025-06-01"],
    ["an unreadable date gives today", "2025-13-01", "mensile" as const, "2025-03-10", "2025-03-10"],
    ["a daily one 600 days back stops after 500 steps", "2023-07-19", "giornaliera" as const, "2025-03-10", "2024-11-30"],
  ])("%s", (_case, renewal, frequency, today, expected) => {
    expect(nextRenewalDate(renewal, frequency, today)).toBe(expected);
  });

  it.each([
    ["monthly, the day clamped", "2025-01-31", "mensile" as const, 2025, 2, null, "2025-02-28"],
    ["monthly, before the renewal date", "2025-03-20", "mensile" as const, 2025, 2, null, null],
    ["daily, the first of the month", "2025-03-01", "giornaliera" as const, 2025, 4, null, "2025-04-01"],
    ["daily, a renewal date after the first", "2025-03-02", "giornaliera" as const, 2025, 3, null, null],
    ["yearly, only in its month", "2024-05-10", "annuale" as const, 2025, 6, null, null],
    ["yearly, in its month", "2024-05-10", "annuale" as const, 2025, 5, null, "2025-05-10"],
    ["on its end date", "2025-01-10", "mensile" as const, 2025, 4, "2025-04-10", null],
    ["an unreadable renewal date", "", "mensile" as const, 2025, 4, null, null],
  ])("occurrence in a month: %s", (_case, renewal, frequency, year, month, end, expected) => {
    expect(occurrenceInMonth(renewal, frequency, year, month, end)).toBe(expected);
  });

  it("lists renewals after the start of the range, up to its end and before the end date", () => {
    expect(renewalsInRange("2025-01-15", "mensile", "2025-01-15", "2025-05-31", "2025-04-15")).toEqual(["2025-02-15", "2025-03-15"]);
  });

  it.each([
    ["one on the range's first day is left out (it is today's, already charged)", "2025-01-09", "2025-03-31", ["2025-02-09", "2025-03-09"]],
    ["one on the range's last day is in", "2025-01-10", "2025-03-09", ["2025-02-09", "2025-03-09"]],
    ["one after the range's last day, in its month, is out", "2025-01-10", "2025-03-08", ["2025-02-09"]],
  ])("renewals in a range, at its edges: %s", (_case, from, to, expected) => {
    expect(renewalsInRange("2024-12-09", "mensile", from, to, null)).toEqual(expected);
  });

  it.each([
    ["no end date", null, true],
    ["a blank end date", "", true],
    ["an end date after today", "2025-03-02", true],
    ["an end date today", "2025-03-01", false],
  ])("running with %s", (_case, endDate, running) => {
    expect(isRunning({ status: "attivo", endDate }, "2025-03-01")).toBe(running);
  });
});

describe("costs", () => {
  it.each([
    [2, "giornaliera" as const, "attivo" as const, 730],
    [9.99, "mensile" as const, "non-so" as const, 119.88],
    [50, "annuale" as const, "da-disattivare" as const, 50],
    [9.99, "mensile" as const, "disattivato" as const, 0],
  ])("%s %s %s costs %s a year", (price, frequency, status, expected) => {
    expect(annualCost(price, frequency, status)).toBeCloseTo(expected, 10);
  });

  it.each([
    ["a monthly renewal: the share", { frequency: "mensile" as const, endDate: null }, "2025-03-01", 4],
    ["a daily one: the share for each day of the month", { frequency: "giornaliera" as const, endDate: null }, "2024-02-01", 116],
    ["a daily one ending on 10 March: nine days", { frequency: "giornaliera" as const, endDate: "2025-03-10" }, "2025-03-01", 36],
    ["a daily one ending in March of the next year: every day", { frequency: "giornaliera" as const, endDate: "2026-03-10" }, "2025-03-01", 124],
    ["a daily one ending in April: every day of March", { frequency: "giornaliera" as const, endDate: "2025-04-10" }, "2025-03-01", 124],
  ])("charge of %s", (_case, fields, date, expected) => {
    expect(renewalCharge({ mySharePrice: 4, ...fields }, date)).toBe(expected);
  });
});

describe("shares and keys", () => {
  it("reads older text lists and objects, dropping what has no name", () => {
    const shares = parseSubscriptionShares(
      JSON.stringify(["  Anna  Rossi ", "", { name: " Marco ", sharePrice: "4,50", paid: true }, { name: "Sara", sharePrice: -1, id: " s1 " }, { sharePrice: 3 }, 7]),
    );
    expect(shares).toEqual([
      { id: "legacy-0-anna-rossi", name: "Anna  Rossi", sharePrice: null, paid: false },
      { id: "legacy-2-marco", name: "Marco", sharePrice: 4.5, paid: true },
      { id: "s1", name: "Sara", sharePrice: null, paid: false },
    ]);
    expect(parseSubscriptionShares("{broken")).toEqual([]);
  });

  it("takes a list already read, and nothing from a value that is not a list", () => {
    expect(parseSubscriptionShares([null, "Anna", { name: "Marco", id: "  " }])).toEqual([
      { id: "legacy-1-anna", name: "Anna", sharePrice: null, paid: false },
      { id: "legacy-2-marco", name: "Marco", sharePrice: null, paid: false },
    ]);
    for (const value of ['{"name":"Anna"}', "7", "null", { name: "Anna" }, 7, null]) expect(parseSubscriptionShares(value)).toEqual([]);
  });

  it.each([
    ["a number", 4.5, 4.5],
    ["zero", 0, 0],
    ["a text with a comma", " 4,5 ", 4.5],
    ["a blank text", "  ", null],
    ["a text that is no number", "quattro", null],
    ["a text beyond any number", "1e999", null],
    ["a negative number", -1, null],
    ["a truth value", true, null],
    ["no price", undefined, null],
  ])("a share price given as %s", (_case, sharePrice, expected) => {
    expect(parseSubscriptionShares([{ id: "p", name: "Anna", sharePrice }])[0]?.sharePrice).toBe(expected);
  });

  it.each([
    ["Più Lavoro!", "piu-lavoro"],
    ["  Clienti & Co.  ", "clienti-co"],
    ["!!!", ""],
    ["a".repeat(60), "a".repeat(48)],
  ])("keys %j as %j", (label, key) => {
    expect(categoryKeyFromLabel(label)).toBe(key);
  });
});

describe("avatar", () => {
  it.each([
    ["Netflix Premium", "#E50914"],
    ["YouTube   Music", "#FF0000"],
    ["TIMVISION", "#0033A0"],
    ["Sky WiFi casa", "#00A2E5"],
    ["Disney+", "#113CCF"],
    ["Café Crème tim", "#004B93"],
  ])("%s takes its brand colour", (name, colour) => {
    expect(subscriptionColor(name)).toBe(colour);
  });

  it("picks a palette colour by a hash of the name when no alias is a whole word of it", () => {
    const colour = subscriptionColor("Skyline palestra");
    expect(colour).not.toBe("#0072C9");
    expect(subscriptionColor("skyline   PALESTRA")).toBe(colour);
  });

  it.each([
    ["Mailchimp", "M", "#14121a", false],
    ["vercel", "V", "#ffffff", true],
    ["  ", "?", expect.any(String), expect.any(Boolean)],
  ])("%j shows %s", (name, letter, foreground, dark) => {
    expect(subscriptionAvatar(name)).toMatchObject({ letter, foreground, dark });
  });
});
