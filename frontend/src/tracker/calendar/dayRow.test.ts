import { describe, expect, it } from "vitest";
import { emptyTrackerEntry } from "../days/buildTrackerDays";
import type { SportEntry } from "../model/types";
import { daySportMinutes, type DayRecords } from "./dayRow";

const DATE = "2026-03-04";
const sport = (activityType: string, minutes: number | null): SportEntry => ({ id: `${activityType}-${minutes}`, date: DATE, activityType, minutes, createdAt: "x", updatedAt: "x" });
const records = (own: number | null, entries: SportEntry[], sessions: number[] = []): DayRecords => ({
  day: { ...emptyTrackerEntry(DATE), didWorkout: own !== null, workoutMinutes: own },
  sessions: sessions.map((minutes, index) => ({ id: `s${index}`, date: DATE, title: "Push", minutes })),
  sport: entries,
  symptoms: 0,
  sleep: null,
  photos: 0,
});

describe("a calendar day's sport minutes", () => {
  it.each<[string, DayRecords, number]>([
    ["the day's own minutes alone", records(40, []), 40],
    ["the own minutes beside an empty sport line", records(40, [sport("", null)]), 40],
    ["the own minutes and a sport line's", records(40, [sport("Yoga", 30)]), 70],
    ["sport lines without own minutes", records(null, [sport("Yoga", 30), sport("Corsa", 15)]), 45],
    ["sessions in place of the own minutes they were taken from", records(60, [sport("Yoga", 30)], [60]), 90],
    ["nothing", records(null, []), 0],
  ])("counts %s", (_case, day, minutes) => {
    expect(daySportMinutes(day)).toBe(minutes);
  });
});
