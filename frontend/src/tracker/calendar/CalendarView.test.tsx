// @vitest-environment jsdom
import { createElement } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../testing/render";
import { CalendarView } from "./CalendarView";
import { indexPeriod } from "./periodIndex";

let view: Rendered | undefined;
afterEach(async () => {
  await view?.unmount();
  view = undefined;
});

describe("calendar", () => {
  it("lets no day open until the month's records are in, so that no empty form is saved over a stored day", async () => {
    const props = { year: 2026, month: 2, index: indexPeriod([], null), habits: [], onOpenDay: () => {}, onShowDashboard: () => {} };
    view = await render(createElement(CalendarView, { ...props, loaded: false }));
    const buttons = () => [...view!.container.querySelectorAll<HTMLButtonElement>(".tracker-row button")];
    expect(buttons()).toHaveLength(28);
    expect(buttons().every((button) => button.disabled)).toBe(true);
    await view.rerender(createElement(CalendarView, { ...props, loaded: true }));
    expect(buttons().every((button) => !button.disabled)).toBe(true);
  });
});
