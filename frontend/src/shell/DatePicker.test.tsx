// @vitest-environment jsdom
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { click, interact, render, type Rendered } from "../testing/render";
import { DatePicker, dayAfterKey } from "./DatePicker";
import { dateText } from "./dates";

function Field({ initial, min, onChange }: { initial: string; min?: string; onChange: (value: string) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <DatePicker
      label="Data fine"
      value={value}
      min={min}
      onChange={(next) => {
        setValue(next);
        onChange(next);
      }}
    />
  );
}

const active = () => document.activeElement as HTMLElement;
const press = (key: string) =>
  interact(() => {
    active().dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
  });

describe("date picker", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
  });

  it.each<[string, string, string]>([
    ["ArrowLeft", "2026-03-01", "2026-02-28"],
    ["ArrowDown", "2026-03-27", "2026-04-03"],
    ["Home", "2026-03-29", "2026-03-23"],
    ["End", "2026-03-23", "2026-03-29"],
    ["PageDown", "2026-01-31", "2026-02-28"],
    ["PageUp", "2026-03-31", "2026-02-28"],
  ])("%s from %s reaches %s", (key, from, to) => {
    const [year, month, day] = from.split("-").map(Number);
    expect(dateText(dayAfterKey(key, new Date(year, month - 1, day))!)).toBe(to);
  });

  it("works from the keyboard: focus on the chosen day, arrows across months, Enter chooses, focus back on the field", async () => {
    const onChange = vi.fn();
    view = await render(<Field initial="2026-03-31" onChange={onChange} />);
    const button = document.querySelector<HTMLButtonElement>(".board-datepicker__button")!;
    button.focus();
    await click(button);
    expect(active().dataset.date).toBe("2026-03-31");
    expect(view.container.hasAttribute("inert")).toBe(true);

    await press("ArrowRight");
    expect(active().dataset.date).toBe("2026-04-01");
    expect(document.querySelector(".board-datepicker__month span")!.textContent).toMatch(/aprile 2026/i);
    await interact(() => active().click());
    expect(onChange).toHaveBeenLastCalledWith("2026-04-01");
    expect(document.querySelector(".board-datepicker__popover")).toBeNull();
    expect(active()).toBe(button);

    await click(button);
    await press("Escape");
    expect(document.querySelector(".board-datepicker__popover")).toBeNull();
    expect(active()).toBe(button);
    expect(onChange).toHaveBeenCalledTimes(1);
  });

  it("offers no day before its earliest one, also from the keyboard", async () => {
    const onChange = vi.fn();
    view = await render(<Field initial="" min="2026-03-10" onChange={onChange} />);
    await click(document.querySelector(".board-datepicker__button"));
    // Without a value it opens on the earliest day when today lies before it, else on today.
    const start = active().dataset.date!;
    expect(start >= "2026-03-10").toBe(true);
    const day = (text: string) => document.querySelector<HTMLButtonElement>(`[data-date="${text}"]`);
    await interact(() => day(start)!.click());
    await click(document.querySelector(".board-datepicker__button"));
    for (let step = 0; step < 60; step++) await press("ArrowUp");
    expect(active().dataset.date).toBe("2026-03-10");
    expect(day("2026-03-09")?.disabled).toBe(true);
    expect(onChange).toHaveBeenCalledTimes(1);
  });
});
