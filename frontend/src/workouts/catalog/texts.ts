// The written texts of every catalogue slice, keyed by exercise key.
import type { CatalogSlice } from "./plan";
import { TEXTS as arms } from "./texts/arms";
import { TEXTS as back } from "./texts/back";
import { TEXTS as chest } from "./texts/chest";
import { TEXTS as core } from "./texts/core";
import { TEXTS as fullBody } from "./texts/full-body";
import { TEXTS as hips } from "./texts/hips";
import { TEXTS as legs } from "./texts/legs";
import { TEXTS as shoulders } from "./texts/shoulders";
import type { ExerciseTexts } from "./types";

export const SLICE_TEXTS: Readonly<Record<CatalogSlice, Readonly<Record<string, ExerciseTexts>>>> = {
  chest,
  shoulders,
  back,
  arms,
  core,
  legs,
  hips,
  "full-body": fullBody,
};
