// @vitest-environment jsdom
import { createElement } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { click, interact, render, typeInto, type Rendered } from "../../testing/render";
import { emptyTrackerEntry } from "../days/buildTrackerDays";
import { formFromEntry } from "../days/dayForm";
import type { SportEntry } from "../model/types";
import type { TrackerActions } from "../page/trackerActions";
import { SportSection } from "./SportSection";

const DATE = "2026-03-04";
const ACTIVITIES = [
  { id: "a-run", name: "Corsa", position: 0 },
  { id: "a-yoga", name: "Yoga", position: 1 },
];

let view: Rendered | undefined;
afterEach(async () => {
  await view?.unmount();
  view = undefined;
});

function mount(entries: SportEntry[]) {
  const actions = { saveSport: vi.fn(() => Promise.resolve(undefined)), deleteSport: vi.fn(() => Promise.resolve(undefined)) };
  const form = { ...formFromEntry({ ...emptyTrackerEntry(DATE), didWorkout: true, workoutType: "Corsa", workoutMinutes: 40 }, "it"), workoutMinutes: "40" };
  const props = {
    date: DATE,
    form,
    change: () => {},
    sessions: [],
    entries,
    activities: ACTIVITIES,
    actions: actions as unknown as TrackerActions,
    scheduleSave: (_key: string, run: () => void) => run(),
  };
  return { actions, props };
}

const lines = () => [...view!.container.querySelectorAll(".tracker-day__sport-entry")];
const addButton = () => [...view!.container.querySelectorAll("button")].find((button) => button.textContent === "Aggiungi sport") ?? null;

describe("the day's sport lines", () => {
  it("keeps a line added after the day's own activity to itself until it has an activity or minutes", async () => {
    const { actions, props } = mount([]);
    view = await render(createElement(SportSection, props));
    expect(lines()).toHaveLength(1);
    await click(addButton());
    expect(lines()).toHaveLength(2);
    expect(actions.saveSport).not.toHaveBeenCalled();

    const added = lines()[1];
    await typeInto(added.querySelector("input"), "30");
    expect(actions.saveSport).toHaveBeenCalledTimes(1);
    const [id, date, change] = actions.saveSport.mock.calls[0] as unknown as [string, string, unknown];
    expect(date).toBe(DATE);
    expect(change).toEqual({ activityType: "", minutes: 30 });

    // Stored, the line comes back under the same id and keeps what was typed.
    await view.rerender(createElement(SportSection, { ...props, entries: [{ id, date: DATE, activityType: "", minutes: 30, createdAt: "x", updatedAt: "x" }] }));
    expect(lines()).toHaveLength(2);
    expect(lines()[1].querySelector("input")?.value).toBe("30");
  });

  it("drops an added line that never got anything without storing or deleting a row", async () => {
    const { actions, props } = mount([]);
    view = await render(createElement(SportSection, props));
    await click(addButton());
    await click(lines()[1].querySelector(".tracker-icon-button"));
    expect(lines()).toHaveLength(1);
    expect(actions.saveSport).not.toHaveBeenCalled();
    expect(actions.deleteSport).not.toHaveBeenCalled();
  });

  it("stores no change of a removed line that was still waiting to be saved", async () => {
    const { actions, props } = mount([{ id: "s1", date: DATE, activityType: "Yoga", minutes: 20, createdAt: "x", updatedAt: "x" }]);
    let pending: (() => void) | null = null;
    view = await render(createElement(SportSection, { ...props, scheduleSave: (_key: string, run: () => void) => (pending = run) }));
    const stored = lines().find((line) => line.querySelector("input")?.value === "20")!;
    await typeInto(stored.querySelector("input"), "25");
    await click(stored.querySelector(".tracker-icon-button"));
    expect(actions.deleteSport).toHaveBeenCalledWith("s1");
    await interact(() => pending?.());
    expect(actions.saveSport).not.toHaveBeenCalled();
  });
});
