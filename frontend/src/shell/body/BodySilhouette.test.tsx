// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { createElement } from "react";
import { render, type Rendered } from "../../testing/render";
import { BODY_ZONES, BodySilhouette, zoneStyle } from "./BodySilhouette";

let view: Rendered | undefined;
afterEach(async () => {
  await view?.unmount();
  view = undefined;
});

describe("body figure", () => {
  it("draws the seven zones, paired ones on both sides, in the front view's box", async () => {
    view = await render(createElement(BodySilhouette, { activeZone: "waist", activeZones: ["calf"], zoneIntensity: { chest: 0.5, waist: 1 } }));
    const svg = view.container.querySelector("svg")!;
    expect(svg.getAttribute("viewBox")).toBe("0 0 660.46 1206.46");
    expect(svg.getAttribute("aria-label")).toBe("Corpo visto di fronte");
    const zones = [...svg.querySelectorAll<SVGGElement>("[data-zone]")];
    expect(zones.map((zone) => [zone.dataset.zone, zone.querySelectorAll("path").length, zone.dataset.state])).toEqual([
      ["bicep", 2, "rest"],
      ["forearm", 2, "rest"],
      ["chest", 1, "heat"],
      ["waist", 1, "active"],
      ["hips", 1, "rest"],
      ["quadriceps", 2, "rest"],
      ["calf", 2, "active"],
    ]);
  });

  it.each([
    [0, "rest", undefined, undefined],
    [-2, "rest", undefined, undefined],
    [Number.NaN, "rest", undefined, undefined],
    [0.5, "heat", "rgba(88, 143, 255, 0.44)", "drop-shadow(0 0 9px rgba(78, 128, 255, 0.21))"],
    [1, "heat", "rgba(88, 143, 255, 0.72)", "drop-shadow(0 0 14px rgba(78, 128, 255, 0.32))"],
    [7, "heat", "rgba(88, 143, 255, 0.72)", "drop-shadow(0 0 14px rgba(78, 128, 255, 0.32))"],
  ])("paints an intensity of %s as %s", (intensity, state, fill, filter) => {
    const painted = zoneStyle("hips", { zoneIntensity: { hips: intensity } });
    expect(painted.state).toBe(state);
    expect(painted.style.fill).toBe(fill);
    expect(painted.style.filter).toBe(filter);
    if (state === "heat") expect(painted.style.opacity).toBe(0.94);
  });

  it("lets a highlight win over a heat and take a colour of its own", () => {
    expect(zoneStyle("bicep", { activeZones: ["bicep"], zoneIntensity: { bicep: 1 }, zoneColors: { bicep: "#ff0000" } })).toEqual({
      state: "active",
      style: { fill: "#ff0000" },
    });
    expect(BODY_ZONES).toEqual(["bicep", "forearm", "chest", "waist", "hips", "quadriceps", "calf"]);
  });
});
