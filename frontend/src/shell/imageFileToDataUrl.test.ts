import { describe, expect, it } from "vitest";
import { fittedSize } from "./imageFileToDataUrl";

describe("fittedSize", () => {
  it.each([
    [4000, 3000, 1024, 768],
    [3000, 4000, 768, 1024],
    [500, 400, 500, 400],
    [1024, 1024, 1024, 1024],
    [5000, 1, 1024, 1],
    [1, 9000, 1, 1024],
    [2049, 1000, 1024, 500],
  ])("%i×%i fits as %i×%i", (width, height, fitWidth, fitHeight) => {
    expect(fittedSize(width, height, 1024, 1024)).toEqual({ width: fitWidth, height: fitHeight });
  });
});
