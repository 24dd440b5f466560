// The routine editor's form over the stored routine, and the routine a save stores. The name,
// the colour and the list of exercises with their sets are one field each; every number of a
// set is a field of its own (its text), so a target changed elsewhere shows beside what is typed.
import { DEFAULT_REST_SECONDS, type RoutineExerciseInput, type RoutineSetInput } from "../../repository";

export interface RoutineDraft {
  id: string;
  name: string;
  color: string;
  exercises: RoutineExerciseInput[];
}

/** An exercise of the form: what it is and its sets' ids, in order. */
export interface ExerciseShape {
  id: string;
  catalogKey: string;
  exerciseTitle: string;
  sets: string[];
}

export type RoutineForm = Record<string, string | ExerciseShape[]>;

export const SET_NUMBERS = ["weight", "reps", "duration", "rest"] as const;
export type SetNumber = (typeof SET_NUMBERS)[number];

const STORED_KEY: Record<SetNumber, "targetWeightKg" | "targetReps" | "targetDurationSeconds" | "restSeconds"> = {
  weight: "targetWeightKg",
  reps: "targetReps",
  duration: "targetDurationSeconds",
  rest: "restSeconds",
};

const EXERCISES = "exercises";
export const setField = (setId: string, kind: SetNumber) => `set:${setId}:${kind}`;
export const isSetField = (field: string) => field.startsWith("set:");

export const textIn = (form: RoutineForm, field: string): string => {
  const value = form[field];
  return typeof value === "string" ? value : "";
};

export const exercisesIn = (form: RoutineForm): ExerciseShape[] => {
  const value = form[EXERCISES];
  return Array.isArray(value) ? value : [];
};

/** Reads and writes the texts of numbers in the interface language. */
export interface NumberTexts {
  text: (value: number | null) => string;
  value: (text: string) => number | null;
  unreadable: (text: string) => boolean;
}

function setTexts(set: Omit<RoutineSetInput, "id" | "setIndex">, id: string, numbers: NumberTexts): RoutineForm {
  const form: RoutineForm = {};
  for (const kind of SET_NUMBERS) form[setField(id, kind)] = numbers.text(set[STORED_KEY[kind]]);
  return form;
}

/** The form as the stored routine describes it. */
export function routineForm(routine: RoutineDraft, numbers: NumberTexts): RoutineForm {
  const form: RoutineForm = {
    name: routine.name,
    color: routine.color,
    [EXERCISES]: routine.exercises.map((exercise) => ({ id: exercise.id, catalogKey: exercise.catalogKey, exerciseTitle: exercise.exerciseTitle, sets: exercise.sets.map((set) => set.id) })),
  };
  for (const exercise of routine.exercises) for (const set of exercise.sets) Object.assign(form, setTexts(set, set.id, numbers));
  return form;
}

const FIRST_SET = { targetReps: 10, targetWeightKg: null, targetDurationSeconds: null, restSeconds: DEFAULT_REST_SECONDS };

/** The change that adds an exercise with one set at the end of the list. */
export function addExercise(form: RoutineForm, exercise: { catalogKey: string; exerciseTitle: string }, numbers: NumberTexts): RoutineForm {
  const setId = crypto.randomUUID();
  return { [EXERCISES]: [...exercisesIn(form), { id: crypto.randomUUID(), ...exercise, sets: [setId] }], ...setTexts(FIRST_SET, setId, numbers) };
}

export const removeExercise = (form: RoutineForm, exerciseId: string): RoutineForm => ({ [EXERCISES]: exercisesIn(form).filter((exercise) => exercise.id !== exerciseId) });

const changeSets = (form: RoutineForm, exerciseId: string, change: (sets: string[]) => string[]): ExerciseShape[] =>
  exercisesIn(form).map((exercise) => (exercise.id === exerciseId ? { ...exercise, sets: change(exercise.sets) } : exercise));

/** The change that adds a set after the exercise's last one, with the same targets. */
export function addSet(form: RoutineForm, exerciseId: string, numbers: NumberTexts): RoutineForm {
  const setId = crypto.randomUUID();
  const last = exercisesIn(form)
    .find((exercise) => exercise.id === exerciseId)
    ?.sets.at(-1);
  const texts = last ? Object.fromEntries(SET_NUMBERS.map((kind) => [setField(setId, kind), textIn(form, setField(last, kind))])) : setTexts(FIRST_SET, setId, numbers);
  return { [EXERCISES]: changeSets(form, exerciseId, (sets) => [...sets, setId]), ...texts };
}

export const removeSet = (form: RoutineForm, exerciseId: string, setId: string): RoutineForm => ({
  [EXERCISES]: changeSets(form, exerciseId, (sets) => sets.filter((other) => other !== setId)),
});

const whole = (value: number | null, least: number) => (value === null ? null : Math.max(least, Math.round(value)));

/** A set's number as stored: targets never below their least value, a rest of none or zero is the default. */
function storedNumber(kind: SetNumber, value: number | null): number | null {
  if (kind === "weight") return value === null ? null : Math.max(0, value);
  if (kind === "rest") return value === null || value <= 0 ? DEFAULT_REST_SECONDS : Math.round(value);
  return whole(value, 1);
}

export type RoutineProblem = "name" | "number";

/** The routine the form describes, or what keeps it from being saved. */
export function routineToSave(id: string, form: RoutineForm, numbers: NumberTexts): { routine: RoutineDraft } | { problem: RoutineProblem } {
  const name = textIn(form, "name");
  if (name.trim() === "") return { problem: "name" };
  const exercises = exercisesIn(form);
  const texts = exercises.flatMap((exercise) => exercise.sets.flatMap((setId) => SET_NUMBERS.map((kind) => textIn(form, setField(setId, kind)))));
  if (texts.some((text) => numbers.unreadable(text))) return { problem: "number" };
  const number = (setId: string, kind: SetNumber) => storedNumber(kind, numbers.value(textIn(form, setField(setId, kind))));
  return {
    routine: {
      id,
      name,
      color: textIn(form, "color"),
      exercises: exercises.map((exercise, position) => ({
        id: exercise.id,
        catalogKey: exercise.catalogKey,
        exerciseTitle: exercise.exerciseTitle,
        position,
        sets: exercise.sets.map((setId, setIndex) => ({
          id: setId,
          setIndex,
          targetWeightKg: number(setId, "weight"),
          targetReps: number(setId, "reps"),
          targetDurationSeconds: number(setId, "duration"),
          restSeconds: number(setId, "rest") ?? DEFAULT_REST_SECONDS,
        })),
      })),
    },
  };
}
