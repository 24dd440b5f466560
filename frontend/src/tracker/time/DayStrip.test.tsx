// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { LanguageProvider } from "../../shell/i18n/LanguageProvider";
import { render, type Rendered } from "../../testing/render";
import { DayStrip } from "./DayStrip";

describe("time tracker day strip", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
  });

  it.each([
    ["it", "14 dic 2026"],
    ["en", "Dec 14, 2026"],
  ] as const)("heads a day with its date in the language (%s)", async (language, shown) => {
    view = await render(
      <LanguageProvider language={language}>
        <DayStrip dates={["2026-12-14"]} blocks={[]} activities={[]} dayLabel={() => "Lun 14"} onOpen={() => {}} />
      </LanguageProvider>,
    );
    const label = [...view.container.querySelectorAll(".time-durnix__labels li:not(.time-durnix__corner) span")].map((el) => el.textContent);
    expect(label).toContain(shown);
    expect(label).not.toContain("2026-12-14");
  });
});
