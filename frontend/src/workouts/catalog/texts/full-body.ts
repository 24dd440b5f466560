// Texts of the full-body exercises; see chest.ts for how to write them.
import type { ExerciseTexts } from "../types";

export const TEXTS: Readonly<Record<string, ExerciseTexts>> = {};
