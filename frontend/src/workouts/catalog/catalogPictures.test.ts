// Every picture the catalogue names exists among the pictures the build drew (the folder the
// window embeds under "/repdb"), and nothing else is there.
import { readdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { EXERCISE_CATALOG } from "./catalog";
import { catalogImageUrl } from "./lookup";

function picturesRoot(): string {
  if (process.env.KELVARA_PICTURES_DIR) return join(process.env.KELVARA_PICTURES_DIR, "repdb");
  const harness = process.env.KELVARA_HARNESS;
  if (!harness) throw new Error("KELVARA_HARNESS is not set (run through scripts/test-frontend)");
  // The harness is <build>/host/kelvara-harness; the pictures are drawn into <build>/pictures.
  return resolve(dirname(harness), "..", "pictures", "repdb");
}

function drawn(folder: string): string[] {
  return readdirSync(join(picturesRoot(), folder)).map((file) => catalogImageUrl(folder, file)).sort();
}

function named(folder: string, files: Iterable<string>): string[] {
  return [...new Set([...files].map((file) => catalogImageUrl(folder, file)))].sort();
}

describe("catalogue pictures", () => {
  it("has every exercise picture, 1056 files", () => {
    const names = named("flat", EXERCISE_CATALOG.exercises.flatMap((exercise) => exercise.images));
    expect(names).toHaveLength(1056);
    expect(drawn("flat")).toEqual(names);
  });

  it("has every muscle picture, 27 files", () => {
    const names = named("muscles", Object.values(EXERCISE_CATALOG.muscles).map((muscle) => muscle.image));
    expect(names).toHaveLength(27);
    expect(drawn("muscles")).toEqual(names);
  });

  it("has every equipment picture, 60 files", () => {
    const names = named("equipment", Object.values(EXERCISE_CATALOG.equipment).map((item) => item.image));
    expect(names).toHaveLength(60);
    expect(drawn("equipment")).toEqual(names);
  });
});
